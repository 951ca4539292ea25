/*
 * Checks the XML that text boxes, their contents and flow documents write, and what such elements
 * take in when read. A text box writes its content, the content wraps its flow document in a CDATA
 * section, and the flow document writes its paragraphs and lists; the tests build parts of that
 * tree and compare the text. Others read a start tag and look at the model made from it. Several
 * also show which setters copy an object and which take it over.
 */
#include "ElementTestSupport.h"
#include "ModelTestSupport.h"

#include "model/QLBehaviors.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLReadOnly.h"
#include "model/QLRun.h"
#include "model/QLStroke.h"
#include "model/QLText.h"
#include "model/QLTextList.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <cstring>

using modeltest::CountedEffect;
using modeltest::firstCData;
using modeltest::openTagOf;
using modeltest::readFirst;
using modeltest::xmlOf;

namespace {

// Stops before the closing bracket, so that a test can end the tag with "/>" or go on with
// children.
const std::string kDefaultFlowDocument =
    "<FlowDocument FontFamily=\"Arial\" FontSize=\"10\" Foreground=\"#FF000000\" "
    "AllowDrop=\"True\" xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"";

// Reads the first start tag of `xml` into a flow document, namespaces included.
std::unique_ptr<QLFlowDocument> readFlowDocument(const std::string& xml)
{
    // Gives the callback, which gets a single context pointer, a place to leave the document.
    struct Reading {
        std::unique_ptr<QLFlowDocument> document;
    } reading;
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    // libxml2 calls startElementNs only if this value marks the handler as a SAX2 one.
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = [](void* context, const xmlChar* localName, const xmlChar*,
                                const xmlChar*, int namespaceCount, const xmlChar** namespaces,
                                int count, int, const xmlChar** attributes) {
        auto* r = static_cast<Reading*>(context);
        // The callback fires for nested elements too; the check keeps the first one.
        if (!r->document)
            r->document = std::make_unique<QLFlowDocument>(localName, namespaces, namespaceCount,
                                                           attributes, count);
    };
    xmlSAXUserParseMemory(&handler, &reading, xml.data(), int(xml.size()));
    // Null if the parser met no start tag, which is why the callers assert the result before using
    // it.
    return std::move(reading.document);
}

// Returns a raw pointer that the caller has to hand on, as the tests do with addElement(); nothing
// here frees it.
QLParagraph* paragraphWithRun(const std::string& text)
{
    auto* paragraph = new QLParagraph;
    auto* run = new QLRun;
    run->setCharacters(text);
    paragraph->addElement(run);
    return paragraph;
}

}  // namespace

TEST(FlowDocument, WithoutBlocksWritesItsFiveAttributesInOrder)
{
    QLFlowDocument document;
    EXPECT_EQ(xmlOf(document), kDefaultFlowDocument + "/>");
}

TEST(FlowDocument, WritesParagraphsAndListsOnly)
{
    QLFlowDocument document;
    // The run goes straight into the container, past addElement(), and is still not written: the
    // writer itself picks out paragraphs and lists.
    document.elementContainer()->AddElement(new QLRun);
    document.addElement(new QLTextList);
    document.addElement(new QLParagraph);
    EXPECT_EQ(xmlOf(document), kDefaultFlowDocument +
                                   "><List MarkerStyle=\"Decimal\" FontSize=\"10\"/>"
                                   "<Paragraph xml:lang=\"en-gb\"/></FlowDocument>");
    EXPECT_EQ(document.currentElement()->name(), "Paragraph");
}

TEST(FlowDocument, TextAlignmentIsNeitherWrittenNorReadBack)
{
    QLFlowDocument document;
    QLTextAlignment center("Center");
    document.setTextAlignment(&center);
    EXPECT_EQ(document.textAlignment()->textAlignment(), "Center");
    std::string xml = xmlOf(document);
    EXPECT_EQ(xml.find("TextAlignment"), std::string::npos);
    auto read = readFlowDocument(xml);
    ASSERT_TRUE(read);
    // Formats that were not in the tag come back as null. The page padding is not written either,
    // but a read document has it with a default value.
    EXPECT_EQ(read->textAlignment(), nullptr);
    EXPECT_EQ(read->fontWeight(), nullptr);
    EXPECT_EQ(read->pagePadding()->pagePadding(), "5,0,5,0");
    EXPECT_EQ(xmlOf(*read), kDefaultFlowDocument + "/>");
}

TEST(FlowDocument, CopyingSettersMakeTheirObjectWhenAbsent)
{
    auto read = readFlowDocument("<FlowDocument/>");
    ASSERT_TRUE(read);
    auto weight = std::make_unique<QLFontWeight>("Bold");
    read->setFontWeight(weight.get());
    // The source is destroyed before the check, so "Bold" can only come from a copy. The tag had
    // no FontWeight, so the setter first needs an object to copy into.
    weight.reset();
    EXPECT_EQ(read->fontWeight()->fontWeight(), "Bold");
}

struct NamespaceCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* label;
    const char* xml;
    const char* xmlns;
};

void PrintTo(const NamespaceCase& c, std::ostream* os)
{
    *os << c.label;
}

class FlowDocumentNamespace : public testing::TestWithParam<NamespaceCase> {};

// Without a default namespace in the tag, the presentation one is used. A prefixed declaration
// such as xmlns:x does not count as a default and must not be written again, hence the search for
// "xmlns:".
TEST_P(FlowDocumentNamespace, KeepsTheDefaultNamespaceOnly)
{
    auto document = readFlowDocument(GetParam().xml);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->xmlns()->xmlns(), GetParam().xmlns);
    std::string xml = xmlOf(*document);
    EXPECT_NE(xml.find(std::string("xmlns=\"") + GetParam().xmlns + "\""), std::string::npos);
    EXPECT_EQ(xml.find("xmlns:"), std::string::npos) << xml;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlowDocumentNamespace,
    testing::Values(
        NamespaceCase{"None", "<FlowDocument FontSize=\"12\"/>",
                      "http://schemas.microsoft.com/winfx/2006/xaml/presentation"},
        NamespaceCase{"Other", "<FlowDocument xmlns=\"urn:other\"/>", "urn:other"},
        NamespaceCase{"PrefixedIgnored", "<FlowDocument xmlns:x=\"urn:x\"/>",
                      "http://schemas.microsoft.com/winfx/2006/xaml/presentation"}),
    [](const testing::TestParamInfo<NamespaceCase>& info) { return info.param.label; });

TEST(FlowDocument, AbsentFormatsOfAReadDocumentAreLeftOut)
{
    auto document = readFlowDocument("<FlowDocument FontSize=\"12\"/>");
    ASSERT_TRUE(document);
    // FontFamily and Foreground, which a newly made document writes, are missing because the tag
    // did not have them. AllowDrop and xmlns are written all the same.
    EXPECT_EQ(xmlOf(*document),
              "<FlowDocument FontSize=\"12\" AllowDrop=\"True\" "
              "xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"/>");
}

TEST(Content, HoldsTheFlowDocumentAsACDataSectionThatParsesOnItsOwn)
{
    QLContent content;
    content.flowDocument()->addElement(paragraphWithRun("Hello"));
    std::string xml = xmlOf(content);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(xml.rfind("<Content><![CDATA[", 0), 0u) << xml;
    std::string cdata = firstCData(xml);
    EXPECT_EQ(cdata.rfind("\n<FlowDocument ", 0), 0u) << cdata;
    // An XML declaration is allowed only at the very start of a document. The section begins with
    // a line break, so a declaration after it would make the parse below fail.
    EXPECT_EQ(cdata.find("<?xml"), std::string::npos);
    EXPECT_EQ(cdata.back(), '\n');
    xmlDocPtr parsed = xmlReadMemory(cdata.data(), int(cdata.size()), nullptr, nullptr, 0);
    ASSERT_NE(parsed, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(xmlDocGetRootElement(parsed)->name),
                 "FlowDocument");
    xmlFreeDoc(parsed);
}

TEST(Content, AContentWithoutFlowDocumentIsEmpty)
{
    QLContent content;
    // Null takes the document away, and then no CDATA section is opened at all.
    content.setFlowDocument(nullptr);
    EXPECT_EQ(xmlOf(content), "<Content/>");
}

TEST(Text, WritesBehaviorsStrokeReadOnlyAndContent)
{
    QLText text;
    std::string xml = xmlOf(text);
    std::string start = openTagOf(text, "Text") + " AutoResize=\"false\"><Behaviors/>"
                        "<Stroke Color=\"#FFFFFFFF\" Width=\"0.0\"/><ReadOnly>false</ReadOnly>"
                        "<Content><![CDATA[\n";
    EXPECT_EQ(xml.rfind(start, 0), 0u) << xml;
    // The closing text has 21 characters: 1 for the line break, 3 for "]]>", 10 for "</Content>"
    // and 7 for "</Text>".
    EXPECT_EQ(xml.substr(xml.size() - 21), "\n]]></Content></Text>");
}

TEST(Text, WritesItsEffectBetweenBehaviorsAndStroke)
{
    int destroyed = 0;
    {
        QLText text;
        // A result of true means that the text now owns the effect, so leaving the inner scope
        // brings the count to exactly 1.
        EXPECT_TRUE(text.setEffect(new CountedEffect(&destroyed)));
        std::string xml = xmlOf(text);
        EXPECT_NE(xml.find("<Behaviors/><CountedEffect/><Stroke "), std::string::npos) << xml;
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(Text, LeavesOutAStrokeThatWasTakenAway)
{
    QLText text;
    // Null removes the part and no default takes its place, so ReadOnly follows Behaviors
    // directly.
    EXPECT_TRUE(text.setStroke(nullptr));
    text.setResize(nullptr);
    std::string xml = xmlOf(text);
    EXPECT_EQ(xml.find("<Stroke"), std::string::npos);
    EXPECT_EQ(xml.find("AutoResize"), std::string::npos);
    EXPECT_NE(xml.find("<Behaviors/><ReadOnly>"), std::string::npos) << xml;
}

TEST(Text, InsideALabelWritesOnlyItsAttributesAndCharacters)
{
    QLText text;
    // In this state the characters stand directly in the element, in place of the behaviors,
    // stroke, read-only flag and content.
    text.setIsInsideLabelState(true);
    text.setCharacters("42");
    text.resize()->setAutoResize(true);
    EXPECT_EQ(xmlOf(text), openTagOf(text, "Text") + " AutoResize=\"true\">42</Text>");
}

struct AutoResizeCase {
    const char* value;
    bool expected;
};

TEST(Text, AutoResizeIsTrueOnlyForExactlyTrue)
{
    for (AutoResizeCase c : {AutoResizeCase{"true", true}, AutoResizeCase{"True", false},
                             AutoResizeCase{"1", false}, AutoResizeCase{"", false}}) {
        // The lower-case autoresize="true" must not count as AutoResize; if case were ignored, it
        // could turn the false rows true. Left shows that the other attributes are still read.
        auto text = readFirst<QLText>(std::string("<Text Left=\"4\" AutoResize=\"") + c.value +
                                      "\" autoresize=\"true\"/>");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->resize()->getAutoResize(), c.expected) << c.value;
        EXPECT_EQ(text->leftElement()->left(), "4");
    }
}

TEST(Text, RecordsEachNewCurrentElementOnce)
{
    QLText text;
    QLReadOnly readOnly;
    QLContent content;
    // Setting the same element twice in a row adds one entry, but coming back to an earlier one
    // adds another: readOnly, readOnly, content, readOnly leaves three, with readOnly first and
    // last.
    text.setCurrentElement(&readOnly);
    text.setCurrentElement(&readOnly);
    text.setCurrentElement(&content);
    text.setCurrentElement(&readOnly);
    const QLList<QLElement*>* attached = text.attachedChildren();
    ASSERT_EQ(attached->Count(), 3);
    EXPECT_EQ(attached->ElementAtIndex(0), &readOnly);
    EXPECT_EQ(attached->ElementAtIndex(1), &content);
    EXPECT_EQ(attached->ElementAtIndex(2), &readOnly);
    EXPECT_EQ(text.currentElement(), &readOnly);
}

TEST(Text, ReplacingTheContentFreesTheOldTree)
{
    QLText text;
    text.content()->flowDocument()->addElement(paragraphWithRun("old"));
    auto* content = new QLContent;
    content->flowDocument()->addElement(paragraphWithRun("new"));
    // No pointer to the old tree is kept here, so setContent() is the one that has to free it.
    text.setContent(content);
    EXPECT_NE(xmlOf(text).find(">new</Run>"), std::string::npos);
}
