// Texts that pass through the writer twice (a run inside the flow document's CDATA section)
// or once (label texts, widget states, card texts) must come back from libxml2 exactly.

#include "model/QLCard.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLText.h"
#include "model/QLWidget.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Lets a unique_ptr free a whole libxml2 tree, so the early returns of the ASSERT macros leak no
// document.
struct WrittenDocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, WrittenDocumentFree>;

// `node` as the root of a document, dumped the way lesson files are saved, and parsed again.
Document writtenAndParsed(xmlNodePtr node)
{
    Document written(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    // The document takes over the node, so the caller must not free it; it goes when `written`
    // does.
    xmlDocSetRootElement(written.get(), node);
    xmlChar* memory = nullptr;
    int size = 0;
    // libxml2 allocates the buffer. It has to live until the parse below is done and be released
    // with xmlFree.
    xmlDocDumpFormatMemoryEnc(written.get(), &memory, &size, "UTF-8", 1);
    Document parsed(
        xmlReadMemory(reinterpret_cast<const char*>(memory), size, nullptr, nullptr, 0));
    xmlFree(memory);
    return parsed;
}

// Searches depth first through the node, its descendants and its later siblings, and so returns
// the first match in document order. A null node ends the loop at once, which is also what stops
// the recursion at leaves.
xmlNodePtr findElement(xmlNodePtr node, const char* name)
{
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST name))
            return node;
        if (xmlNodePtr found = findElement(node->children, name))
            return found;
    }
    return nullptr;
}

// Copies the text out so that the buffer allocated by libxml2 can be freed here; no content reads
// as an empty string.
std::string contentOf(xmlNodePtr node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

std::string attributeOf(xmlNodePtr node, const char* name)
{
    xmlChar* value = xmlGetProp(node, BAD_CAST name);
    // The marker keeps a missing attribute apart from one that is present but empty.
    std::string text = value ? reinterpret_cast<const char*>(value) : "<absent>";
    xmlFree(value);
    return text;
}

std::string tenKilobytes()
{
    // Mixes markup, both quotes, a carriage return, a newline, a tab, multi-byte characters and
    // the end mark of a CDATA section. Whole pieces are appended, so the result may pass 10240
    // bytes a little but never cuts a character in half.
    const std::string piece = "a<b>c&d\"e'f\rg\nh\té€ ]]> ";
    std::string text;
    while (text.size() < 10 * 1024)
        text += piece;
    return text;
}

struct TextCase {
    // Also serves as the test name, so it may hold letters, digits and underscores only.
    const char* label;
    std::string text;
};

// gtest finds this by argument lookup and prints the label for a parameter instead of its raw
// content.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.label;
}

class WrittenText : public testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(WrittenText, SurvivesARunInsideTheFlowDocument)
{
    const std::string& text = GetParam().text;
    QLText box;
    auto* paragraph = new QLParagraph;
    auto* run = new QLRun;
    run->setCharacters(text);
    QLFontFamily family(text);
    run->setFontFamily(&family);
    paragraph->addElement(run);
    box.content()->flowDocument()->addElement(paragraph);

    Document outer = writtenAndParsed(box.createNode());
    ASSERT_TRUE(outer);
    xmlNodePtr cdata = findElement(xmlDocGetRootElement(outer.get()), "Content")->children;
    // Parsing with options 0 keeps a CDATA section as a node of its own; XML_PARSE_NOCDATA would
    // turn it into plain text and fail here.
    ASSERT_TRUE(cdata && cdata->type == XML_CDATA_SECTION_NODE);
    std::string flow = contentOf(cdata);
    // The section's content is a complete XML document again, hence the second parse.
    Document inner(xmlReadMemory(flow.data(), int(flow.size()), nullptr, nullptr, 0));
    ASSERT_TRUE(inner) << flow;
    xmlNodePtr readRun = findElement(xmlDocGetRootElement(inner.get()), "Run");
    ASSERT_TRUE(readRun);
    EXPECT_EQ(contentOf(readRun), text);
    // The attribute is the harder half: a parser turns a literal tab, newline or carriage return
    // in an attribute value into a space, so these have to be written as character references.
    EXPECT_EQ(attributeOf(readRun, "FontFamily"), text);
}

TEST_P(WrittenText, SurvivesALabelTextAWidgetStateAndACardText)
{
    const std::string& text = GetParam().text;
    QLText label;
    label.setIsInsideLabelState(true);
    label.setCharacters(text);
    Document labelRead = writtenAndParsed(label.createNode());
    ASSERT_TRUE(labelRead);
    // With the label state on, the text is expected as the root's entire content, so even
    // whitespace added by the formatted dump would show up.
    EXPECT_EQ(contentOf(xmlDocGetRootElement(labelRead.get())), text);

    QLWidget widget;
    widget.state()->setState(text);
    Document widgetRead = writtenAndParsed(widget.createNode());
    ASSERT_TRUE(widgetRead);
    EXPECT_EQ(contentOf(findElement(xmlDocGetRootElement(widgetRead.get()), "State")), text);

    QLAlphabetCard card;
    card.setText(text);
    Document cardRead = writtenAndParsed(card.createNode());
    ASSERT_TRUE(cardRead);
    EXPECT_EQ(attributeOf(xmlDocGetRootElement(cardRead.get()), "Text"), text);
}

// A parser reads a literal "\r" or "\r\n" in content as "\n", and "]]>" would close a CDATA
// section early; the padded case catches trimming.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenText,
    testing::Values(TextCase{"Markup", "< > & \" '"}, TextCase{"CarriageReturn", "one\rtwo"},
                    TextCase{"CarriageReturnLineFeed", "one\r\ntwo"},
                    TextCase{"CDataEnd", "x]]>y"}, TextCase{"Spaces", "  padded  "},
                    TextCase{"Unicode", "é€😀"}, TextCase{"TenKilobytes", tenKilobytes()}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.label; });
