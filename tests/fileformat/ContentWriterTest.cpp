// content.xml is written as libxml2's formatted save writes the same tree.

#include "fileformat/QLContentWriter.h"

#include "model/QLConcurrentIndices.h"

#include "ReaderTestSupport.h"
#include "support/TempDir.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Builds XML trees, has both our writer and libxml2's xmlSaveFormatFile write them, and expects
// equal text. The trees are a small one full of awkward content, a wide one made of forty copies
// of it, and the trees of real lessons with their pages repeated. formattedContentText gives the
// text in memory and writeContentTree gives the file. A Tree owns its document with all nodes
// linked into it, so nodes need no freeing of their own once they hang below the root.
struct TreeFree {
    void operator()(xmlDoc* tree) const { xmlFreeDoc(tree); }
};
using Tree = std::unique_ptr<xmlDoc, TreeFree>;

const xmlChar* xml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

std::string libxmlSaved(xmlDoc* tree)
{
    testsupport::TempDir folder;
    // The 1 turns on indentation. With no encoding argument, libxml2 takes the one stored in the
    // tree, so tree->encoding decides both how characters are written and what the declaration
    // says.
    EXPECT_GT(xmlSaveFormatFile((folder / "libxml.xml").c_str(), tree, 1), 0);
    return testsupport::readFile(folder / "libxml.xml");
}

std::string written(xmlDoc* tree)
{
    testsupport::TempDir folder;
    EXPECT_TRUE(writeContentTree(tree, (folder / "content.xml").string()));
    return testsupport::readFile(folder / "content.xml");
}

// Every escape of attributes, text and CDATA, mixed content, empty values and nodes, and
// nesting past libxml2's deepest indentation. The lessons of the corpus are compared
// through their round trips.
Tree trickyTree(const char* encoding)
{
    Tree tree(xmlNewDoc(xml("1.0")));
    // xmlFreeDoc also frees this string, so it must be a copy from libxml2's own allocator and not
    // the caller's literal.
    tree->encoding = xmlStrdup(xml(encoding));
    xmlNode* root = xmlNewNode(nullptr, xml("root"));
    // As the model writes namespace declarations: plain attributes.
    xmlSetProp(root, xml("xmlns:xsi"), xml("http://www.w3.org/2001/XMLSchema-instance"));
    xmlSetProp(root, xml("all"), xml("a\"b<c>d&e\nf\rg\th'i \xc3\xa9\xe2\x82\xac"));
    xmlSetProp(root, xml("empty"), xml(""));
    xmlAddChild(root, xmlNewNode(nullptr, xml("leaf")));
    xmlNode* mixed = xmlAddChild(root, xmlNewNode(nullptr, xml("mixed")));
    // Text among the children makes libxml2 stop indenting for the whole subtree, so inner and
    // deeper get no added line breaks although they hold no text themselves.
    xmlAddChild(mixed, xmlNewText(xml("one < two & \"three\" > \r\n\tf\xc3\xbcnf")));
    xmlNode* inner = xmlAddChild(mixed, xmlNewNode(nullptr, xml("inner")));
    xmlAddChild(inner, xmlNewNode(nullptr, xml("deeper")));
    // The 8 counts all bytes of a]]>b]]>. A CDATA section cannot contain its own end mark, so the
    // writer has to split it, here once in the middle and once at the very end.
    xmlAddChild(mixed, xmlNewCDataBlock(nullptr, xml("a]]>b]]>"), 8));
    xmlAddChild(mixed, xmlNewCDataBlock(nullptr, xml(""), 0));
    xmlNode* deep = root;
    // libxml2 indents by two blanks a level and stops growing at 60, which is 30 levels. These
    // elements lie at depths 1 to 35, so the last five share the capped indentation.
    for (int level = 0; level < 35; ++level) {
        deep = xmlAddChild(deep, xmlNewNode(nullptr, xml("level")));
        xmlSetProp(deep, xml("n"), xml(std::to_string(level).c_str()));
    }
    xmlAddChild(deep, xmlNewCDataBlock(nullptr, xml("x"), 1));
    xmlAddChild(root, xmlNewNode(nullptr, xml("last")));
    // The nodes were made without a document. This call enters the document in the whole subtree
    // and hands it to the Tree to free.
    xmlDocSetRootElement(tree.get(), root);
    return tree;
}

TEST(ContentWriter, WritesWhatLibxmlWrites)
{
    // The declaration repeats the encoding's name as it is spelled, so the two spellings give
    // different texts and both have to match.
    for (const char* encoding : {"utf-8", "UTF-8"}) {
        Tree tree = trickyTree(encoding);
        std::string text;
        ASSERT_TRUE(formattedContentText(tree.get(), text));
        EXPECT_EQ(text, libxmlSaved(tree.get())) << encoding;
        EXPECT_EQ(written(tree.get()), text);
    }
}

// A root holding a wide list of small trees (each written on a thread of its own) beside a
// wide list that holds text (written in one walk).
Tree wideTree()
{
    Tree tree(xmlNewDoc(xml("1.0")));
    tree->encoding = xmlStrdup(xml("UTF-8"));
    xmlNode* root = xmlNewNode(nullptr, xml("root"));
    xmlNode* wide = xmlAddChild(root, xmlNewNode(nullptr, xml("wide")));
    xmlNode* withText = xmlAddChild(root, xmlNewNode(nullptr, xml("withText")));
    for (int index = 0; index < 40; ++index) {
        Tree small = trickyTree("UTF-8");
        // The 1 asks for a deep copy, which lives on when small is freed at the end of this pass.
        xmlNode* copied = xmlDocCopyNode(xmlDocGetRootElement(small.get()), nullptr, 1);
        // The number sets otherwise equal subtrees apart, so pieces joined in the wrong order show
        // up in the comparison.
        xmlSetProp(copied, xml("n"), xml(std::to_string(index).c_str()));
        xmlAddChild(wide, copied);
        xmlAddChild(withText, xmlNewNode(nullptr, xml("item")));
    }
    // The text comes after all forty items, yet it takes the indentation from the first one too.
    // The writer must know the whole list before it writes any of it.
    xmlAddChild(withText, xmlNewText(xml("text")));
    xmlAddChild(root, xmlNewNode(nullptr, xml("empty")));
    xmlDocSetRootElement(tree.get(), root);
    return tree;
}

TEST(ContentWriter, WritesWideTreesAsLibxmlDoesOnAnyNumberOfThreads)
{
    Tree tree = wideTree();
    const std::string expected = libxmlSaved(tree.get());
    for (unsigned threads : {1u, 3u, 0u}) {
        setConcurrentThreadLimit(threads);
        std::string text;
        ASSERT_TRUE(formattedContentText(tree.get(), text));
        EXPECT_EQ(text, expected) << threads;
    }
}

// The lesson with its pages repeated, so that they are many.
std::string withPagesRepeated(const std::string& lesson, int times)
{
    // The blank after the name keeps longer names that begin with Page from matching.
    const std::size_t first = lesson.find("<Page ");
    const std::size_t last = lesson.rfind("</Page>");
    if (first == std::string::npos || last == std::string::npos)
        return lesson;
    // The cut includes the line break after the last closing tag, so copies join without running
    // together. Pages a and b taken twice become a, b, a, b.
    const std::size_t end = last + std::string("</Page>\n").size();
    std::string pages;
    for (int time = 0; time < times; ++time)
        pages += lesson.substr(first, end - first);
    return lesson.substr(0, first) + pages + lesson.substr(end);
}

TEST(ContentWriter, WritesTheCorpusWithManyPagesAsLibxmlDoes)
{
    int lessons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QL_TEST_DATA_DIR) / "lessons")) {
        testsupport::TempDir unpacked;
        QLDocument document;
        document.setDocumentPath(unpacked.str());
        ASSERT_EQ(fileformattest::parseText(document, withPagesRepeated(testsupport::readFile(entry.path()), 20)),
                  QLParseOutcome::read)
            << entry.path();
        Tree tree(document.createXMLDocument());
        std::string text;
        ASSERT_TRUE(formattedContentText(tree.get(), text)) << entry.path();
        EXPECT_EQ(text, libxmlSaved(tree.get())) << entry.path();
        ++lessons;
    }
    // An empty or nearly empty folder would otherwise pass with hardly anything compared.
    EXPECT_GE(lessons, 10);
}

TEST(ContentWriter, LeavesOtherEncodingsToLibxml)
{
    Tree tree = trickyTree("ISO-8859-1");
    std::string text;
    // False with the text left empty means the encoding is not handled here. writeContentTree must
    // still produce the file, and it must equal libxml2's.
    EXPECT_FALSE(formattedContentText(tree.get(), text));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(written(tree.get()), libxmlSaved(tree.get()));
}

TEST(ContentWriter, FailsWhenTheFileCannotBeWritten)
{
    Tree tree = trickyTree("utf-8");
    testsupport::TempDir folder;
    // The parent folder does not exist, so the file cannot be opened. The null tree below must
    // fail in the same way, with false and no crash.
    EXPECT_FALSE(writeContentTree(tree.get(), (folder / "missing" / "content.xml").string()));
    EXPECT_FALSE(writeContentTree(nullptr, (folder / "content.xml").string()));
}

}  // namespace
