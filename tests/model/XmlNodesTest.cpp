/*
 * Checks the helpers that build libxml2 elements, attributes and text, with values on both sides
 * of a length limit. Nodes are built without a document first and then serialized, or put into a
 * tree and read back through libxml2's own functions.
 */
#include "ModelTestSupport.h"

#include "model/QLXmlNodes.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using modeltest::serialize;

TEST(XmlNodes, AnAttributeWrittenAgainKeepsItsPlaceWithTheLastValue)
{
    xmlNodePtr node = createElementNode("Circle");
    writeAttribute(node, "Left", "1");
    writeAttribute(node, "Top", "2");
    // The second writes grow Left past sixteen bytes and shrink Top to nothing; neither may move
    // the attribute.
    writeAttribute(node, "Left", "a value longer than sixteen bytes");
    writeAttribute(node, "Top", "");
    EXPECT_EQ(serialize(node), "<Circle Left=\"a value longer than sixteen bytes\" Top=\"\"/>");
}

TEST(XmlNodes, ValuesOfEveryLengthAroundTheInlineLimitReadBackWhole)
{
    xmlDocPtr tree = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr node = createElementNode("Text");
    std::vector<std::string> values;
    for (std::size_t length = 0; length <= 40; ++length) {
        // The letter changes with the length, so a mixed-up value shows: length 1 gives "b",
        // length 26 gives 26 times "a".
        values.push_back(std::string(length, char('a' + length % 26)));
        writeAttribute(node, "A" + std::to_string(length), values.back());
    }
    addTextNode(node, "fifteen bytes..");
    // The first piece is fifteen bytes long; the second must join it without loss.
    addTextNode(node, " and more after it");
    // From here the tree owns the node, and xmlFreeDoc releases both.
    xmlDocSetRootElement(tree, node);
    for (std::size_t length = 0; length < values.size(); ++length) {
        xmlChar* read = xmlGetProp(node, reinterpret_cast<const xmlChar*>(("A" + std::to_string(length)).c_str()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(reinterpret_cast<const char*>(read), values[length]);
        xmlFree(read);
    }
    xmlChar* text = xmlNodeGetContent(node);
    EXPECT_STREQ(reinterpret_cast<const char*>(text), "fifteen bytes.. and more after it");
    xmlFree(text);
    xmlFreeDoc(tree);
}

TEST(XmlNodes, APrefixedNameIsLeftToLibxml)
{
    xmlNodePtr node = createElementNode("Run");
    writeAttribute(node, "xml:lang", "en-gb");
    writeAttribute(node, "xmlns:xsi", "urn:x");
    // Both names keep their prefix and the order in which they were written.
    EXPECT_EQ(serialize(node), "<Run xml:lang=\"en-gb\" xmlns:xsi=\"urn:x\"/>");
}
