/*
 * Holds IWBNodeStream, which reads ahead of its caller, to the results of a plain libxml2 text
 * reader. longDocument() builds long inputs, and throughReader() and throughStream() turn them
 * into comparable lists of Seen. Further tests cover attribute lookup, how long values last,
 * defaults from a DTD, leaving early and entity declarations. Text, reader and stream are created
 * in that order, because the reader uses the text and the stream uses the reader.
 */
#include "iwb/IWBNodeStream.h"
#include "iwb/IWBXmlOwners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reader reads the text in place: it must outlive the reader.
IWBXmlTextReaderOwner readerOf(const std::string& xml)
{
    return IWBXmlTextReaderOwner(xmlReaderForMemory(xml.data(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
}

// Far more nodes than the stream reads ahead, with text, empty and nested elements.
std::string longDocument(int count, const std::string& tail = "</root>")
{
    std::string xml = "<root version=\"7\" xmlns:x=\"urn:x\">";
    // An item gives four nodes: the start of a, its text, the empty b and the end of a. Both
    // attributes have the local name n, so it takes the namespace to tell them apart.
    for (int index = 0; index < count; ++index)
        xml += "<a n=\"" + std::to_string(index) + "\" x:n=\"in x\">text " + std::to_string(index) + "<b/></a>";
    return xml + tail;
}

struct Seen {
    int type;
    int depth;
    bool empty;
    int attributes;
    std::string text;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> throughReader(const std::string& xml)
{
    std::vector<Seen> seen;
    IWBXmlTextReaderOwner reader = readerOf(xml);
    // The loop ends on 0, the end of the document, and on -1, an error, alike, so a broken
    // document still gives the nodes before the error.
    while (xmlTextReaderRead(reader.get()) == 1) {
        // Values are kept for text nodes alone; other nodes compare with an empty text.
        const xmlChar* value = xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_TEXT
                                   ? xmlTextReaderConstValue(reader.get())
                                   : nullptr;
        seen.push_back({xmlTextReaderNodeType(reader.get()), xmlTextReaderDepth(reader.get()),
                        xmlTextReaderIsEmptyElement(reader.get()) == 1, xmlTextReaderAttributeCount(reader.get()),
                        value ? reinterpret_cast<const char*>(value) : ""});
    }
    return seen;
}

std::vector<Seen> throughStream(const std::string& xml)
{
    std::vector<Seen> seen;
    IWBXmlTextReaderOwner reader = readerOf(xml);
    IWBNodeStream nodes(reader.get());
    while (nodes.next()) {
        const IWBRecordedNode& node = nodes.node();
        const char* value = nodes.text(node.value);
        seen.push_back({node.type, node.depth, node.empty, node.attributeCount, value ? value : ""});
    }
    // Asking again after the end must give false again.
    EXPECT_FALSE(nodes.next());
    return seen;
}

}  // namespace

TEST(NodeStreamTest, GivesTheNodesOfTheReaderInTheirOrder)
{
    std::string xml = longDocument(3000);
    std::vector<Seen> expected = throughReader(xml);
    // Start and end of the root plus four nodes for each of 3000 items make 12002.
    ASSERT_EQ(expected.size(), 2u + 3000u * 4u);
    EXPECT_EQ(throughStream(xml), expected);
}

TEST(NodeStreamTest, EndsWhereTheReaderFails)
{
    // The end tag b does not match the open a, so parsing fails there. The plain reader decides
    // how many nodes come before the failure; the check for more than 2000 makes sure that the
    // comparison covers a long run.
    std::string xml = longDocument(2000, "<a></b></root>");
    std::vector<Seen> expected = throughReader(xml);
    ASSERT_GT(expected.size(), 2000u);
    EXPECT_EQ(throughStream(xml), expected);
}

TEST(NodeStreamTest, AnElementsValuesLastUntilItEnds)
{
    std::string xml = longDocument(3000);
    IWBXmlTextReaderOwner reader = readerOf(xml);
    IWBNodeStream nodes(reader.get());
    ASSERT_TRUE(nodes.next());
    // Keeps the pointer itself, which must stay valid while thousands of later nodes pass.
    const char* version = nodes.attribute(nullptr, "version");
    ASSERT_NE(version, nullptr);
    ASSERT_TRUE(nodes.next());
    EXPECT_STREQ(nodes.attribute(nullptr, "n"), "0");
    EXPECT_STREQ(nodes.attribute("urn:x", "n"), "in x");
    EXPECT_EQ(nodes.attribute(nullptr, "m"), nullptr);
    EXPECT_EQ(nodes.attribute("urn:y", "n"), nullptr);
    // The root's start is already read, so the next node at depth 0 is its end.
    while (nodes.next() && nodes.node().depth > 0) {
    }
    EXPECT_EQ(nodes.node().type, XML_READER_TYPE_END_ELEMENT);
    // At the end node the attributes of the start can still be asked for.
    EXPECT_STREQ(nodes.attribute(nullptr, "version"), "7");
    EXPECT_STREQ(version, "7");
}

TEST(NodeStreamTest, GivesTheDefaultValuesOfTheDtd)
{
    // The DTD gives defaults for fill, x:href and width. Of these e writes out just width, and its
    // 2 wins over the default 1.
    std::string xml = "<!DOCTYPE r [<!ATTLIST e fill CDATA \"red\" x:href CDATA \"#t\" width CDATA \"1\">]>"
                      "<r xmlns:x=\"urn:x\"><e width=\"2\"/></r>";
    IWBXmlTextReaderOwner reader = readerOf(xml);
    IWBNodeStream nodes(reader.get());
    for (int type : {XML_READER_TYPE_DOCUMENT_TYPE, XML_READER_TYPE_ELEMENT, XML_READER_TYPE_ELEMENT}) {
        ASSERT_TRUE(nodes.next());
        ASSERT_EQ(nodes.node().type, type);
    }
    EXPECT_STREQ(nodes.attribute(nullptr, "fill"), "red");
    EXPECT_STREQ(nodes.attribute(nullptr, "width"), "2");
    EXPECT_STREQ(nodes.attribute("urn:x", "href"), "#t");
    EXPECT_EQ(nodes.attribute(nullptr, "href"), nullptr);
}

TEST(NodeStreamTest, AStreamLeftEarlyStopsItsReading)
{
    std::string xml = longDocument(20000);
    for (int round = 0; round < 20; ++round) {
        // The rounds leave after 0, 50 and so on up to 950 of 80002 nodes. The stream is declared
        // after the reader and so destroyed first, which keeps the reader alive until the stream
        // has stopped.
        IWBXmlTextReaderOwner reader = readerOf(xml);
        IWBNodeStream nodes(reader.get());
        for (int read = 0; read < round * 50; ++read)
            ASSERT_TRUE(nodes.next());
    }
}

TEST(NodeStreamTest, EndsAtTheFirstElementOfADocumentDeclaringAnEntity)
{
    std::string xml = "<!DOCTYPE r [<!ENTITY e \"expanded\">]><r a=\"&e;\"><b/></r>";
    IWBXmlTextReaderOwner reader = readerOf(xml);
    IWBNodeStream nodes(reader.get());
    ASSERT_TRUE(nodes.next());
    EXPECT_EQ(nodes.node().type, XML_READER_TYPE_DOCUMENT_TYPE);
    EXPECT_FALSE(nodes.node().refused);
    // The document type node passes, but the root comes back refused and without its attribute,
    // and the stream then ends although b follows.
    ASSERT_TRUE(nodes.next());
    EXPECT_TRUE(nodes.node().refused);
    EXPECT_EQ(nodes.attribute(nullptr, "a"), nullptr);
    EXPECT_FALSE(nodes.next());
}
