/*
 * Drives the reader with handlers that only record what they see, then compares the ordered
 * strings in gEvents with the expected ones. The fixture empties that list, registers the handlers
 * by element name and gives the document the address of the table; parseText then runs the parse,
 * which calls back into the recording functions. These are plain functions without state of their
 * own, so file-level variables carry the results to the tests. The expectations pin down the order
 * of push, start, text, end and pop, how pieces of text are joined, how embedded flow documents
 * are read in place, and how deep elements may nest.
 */
#include "ReaderTestSupport.h"

#include "fileformat/QLReaderHandlers.h"

#include "model/QLElementState.h"
#include "model/QLReadOnly.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>

namespace {

using fileformattest::parseText;

// What the recording handlers saw, in order.
std::vector<std::string> gEvents;

// A null node becomes "-", so an event can show that no element is current instead of
// dereferencing null.
std::string nameOf(const QLElementState* node)
{
    return node ? node->name() : "-";
}

// Reads the current and parent element from the document at the moment of the call, so the event
// proves that the element was pushed before its handler ran.
void recordStart(QLDocument& document, const QLStartTag& tag)
{
    gEvents.push_back("start " + tag.name + " current=" + nameOf(document.currentElement()) +
                      " parent=" + nameOf(document.parentElement()) + " attributes=" +
                      std::to_string(tag.attributeCount));
}

void recordEnd(QLDocument& document)
{
    gEvents.push_back("end current=" + nameOf(document.currentElement()));
}

void recordText(QLDocument& document, const std::string& text)
{
    // Index 0 names the innermost open element, which is the one the text belongs to.
    gEvents.push_back(document.openElementName(0) + " [" + text + "]");
}

void recordFirstAttribute(QLDocument&, const QLStartTag& tag)
{
    // The attributes come as libxml2's SAX2 interface lays them out, five pointers each: local
    // name, prefix, namespace, start of the value and its end. The value has no terminating zero,
    // so its length must come from the last two. The count is not looked at, so the tag needs at
    // least one attribute.
    const xmlChar* const* record = tag.attributes;
    gEvents.emplace_back(reinterpret_cast<const char*>(record[3]), std::size_t(record[4] - record[3]));
}

// Keeps one object per "ReadOnly" element, so that inner elements find it.
QLReadOnly gKept;

void keepObject(QLDocument& document, const QLStartTag&)
{
    // The document gets a plain pointer, which stays valid after the handler returns because gKept
    // is a global.
    document.setOpenObject(&gKept);
}

void recordOpenObjects(QLDocument& document, const QLStartTag&)
{
    std::string seen;
    // Asks for four levels even when fewer are open. With Stroke, Behaviors and Quillora open, the
    // fourth has an empty name and no object and adds just a space, hence the two trailing spaces
    // in one expectation.
    for (int outward = 0; outward < 4; ++outward)
        seen += document.openElementName(outward) + (document.openObject(outward) ? "*" : "") + " ";
    gEvents.push_back(seen);
}

class ReaderFrame : public ::testing::Test {
protected:
    ReaderFrame()
    {
        // The list is global and outlives each test, so events of an earlier test in the same
        // process would otherwise come first.
        gEvents.clear();
        for (const char* name : {"Pageset", "Page"})
            handlers.addStartTag(name, recordStart);
        handlers.addEndTag("Page", recordEnd);
        for (const char* name : {"Run", "State", "Children", "Text"})
            handlers.addText(name, recordText);
        handlers.addTextBetweenTags("Paragraph", recordText);
        // Tests add more handlers after this call and expect them to run, so the document has to
        // consult this table itself and not a copy made here.
        document.setReaderHandlers(&handlers);
    }

    // Declared before the document, so it is destroyed after the document that was given its
    // address.
    QLReaderHandlers handlers;
    QLDocument document;
};

TEST_F(ReaderFrame, PushesEachKnownElementBeforeItsHandlerRunsAndPopsAfterItsEndHandler)
{
    ASSERT_EQ(parseText(document, "<Quillora><Pageset><Page Id=\"p\" Color=\"c\"/></Pageset></Quillora>"),
              QLParseOutcome::read);
    // The self-closing Page still gets its end event, and it is still current then; only
    // afterwards is it popped. Pageset has no end handler and leaves no end event.
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "start Pageset current=Pageset parent=Quillora attributes=0",
                           "start Page current=Page parent=Pageset attributes=2",
                           "end current=Page",
                       }));
    EXPECT_EQ(document.currentElement(), nullptr);
}

TEST_F(ReaderFrame, ShowsEachHandlerTheObjectsTheEnclosingElementsAttached)
{
    handlers.addStartTag("ReadOnly", keepObject);
    handlers.addStartTag("Stroke", recordOpenObjects);
    // The second Behaviors stands beside ReadOnly, not in it, so its Stroke must no longer find
    // the object that ReadOnly attached.
    ASSERT_EQ(parseText(document, "<Quillora><ReadOnly><Behaviors><Stroke/></Behaviors></ReadOnly>"
                                  "<Behaviors><Stroke/></Behaviors></Quillora>"),
              QLParseOutcome::read);
    // The root element keeps the lesson root.
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "Stroke Behaviors ReadOnly* Quillora* ",
                           "Stroke Behaviors Quillora*  ",
                       }));
}

TEST_F(ReaderFrame, HandsAnElementItsWholeDecodedTextOnceAtItsEndTag)
{
    ASSERT_EQ(parseText(document, "<Quillora><Run>a&lt;b&gt;c&amp;d&quot;&apos;&#13;&#x263A;<![CDATA[<i>]]>"
                                  "<Foo>hidden</Foo>e<Behaviors>child</Behaviors>f</Run>"
                                  "<State></State><Run>\n  </Run></Quillora>"),
              QLParseOutcome::read);
    // The pieces around the child elements are joined into one text. "hidden" sits in an unknown
    // element and "child" belongs to Behaviors, so both are left out, and the empty State causes
    // no event. The last Run holds only white space but has no child element, so its white space
    // counts as text.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Run [a<b>c&d\"'\r\xE2\x98\xBA<i>ef]", "Run [\n  ]"}));
}

TEST_F(ReaderFrame, TakesIndentationBesideChildElementsForNoText)
{
    ASSERT_EQ(parseText(document, "<Quillora><Children>\n  <guid>a</guid>\n  <guid>b</guid>\n</Children>"
                                  "<Children><guid>a</guid> x </Children><Text>\n</Text></Quillora>"),
              QLParseOutcome::read);
    // Blank text beside guid elements is reduced to an empty string, yet the handler still runs.
    // As soon as the text holds a visible character, its surrounding spaces stay, as in " x ".
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Children []", "Children [ x ]", "Text [\n]"}));
}

TEST_F(ReaderFrame, HandsTextAmongChildrenOverStretchByStretch)
{
    ASSERT_EQ(parseText(document, "<Quillora><Paragraph>\n  <Run>r</Run>a&amp;b<Unknown>hidden</Unknown>c"
                                  "<Run/></Paragraph></Quillora>"),
              QLParseOutcome::read);
    // Each child element ends a stretch, and the stretch is handed over before that child's own
    // events. The unknown element splits "a&b" from "c" as well, although nothing inside it is
    // reported.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Paragraph [\n  ]", "Run [r]", "Paragraph [a&b]",
                                                 "Paragraph [c]"}));
}

TEST_F(ReaderFrame, ReadsTheCdataSectionsOfAContentAsOneDocumentAtItsPlace)
{
    // The writer splits a section at each "]]>".
    ASSERT_EQ(parseText(document, "<Quillora><Content><![CDATA[<FlowDocument><Run>x &amp; y</Run><Run a=\"]]]]>"
                                  "<![CDATA[>\"/></FlowDocument>]]></Content><Run>y<![CDATA[<z>]]></Run></Quillora>"),
              QLParseOutcome::read);
    // Joined, the two sections give a Run whose attribute holds the section end mark; either half
    // alone would not be well-formed. Inside a Run a section is plain text, so "<z>" is not parsed
    // as an element.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Run [x & y]", "Run [y<z>]"}));
}

TEST_F(ReaderFrame, EndsTheElementsLeftOpenWhenTheParseStops)
{
    fileformattest::CapturedLog log;
    EXPECT_EQ(parseText(document, "<Quillora><Pageset><Page><Run>cut sh"), QLParseOutcome::notWellFormed);
    // The text collected so far is delivered first, then the open elements end from the innermost
    // outwards, so Page is still current in its end handler.
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "start Pageset current=Pageset parent=Quillora attributes=0",
                           "start Page current=Page parent=Pageset attributes=0",
                           "Run [cut sh]",
                           "end current=Page",
                       }));
    EXPECT_EQ(document.rootElement(), nullptr);
    EXPECT_EQ(document.parentElement(), nullptr);
    EXPECT_EQ(document.currentElement(), nullptr);
}

TEST_F(ReaderFrame, StopsTheParseThatNestsDeeperThanTheBoundTheFlowDocumentsIncluded)
{
    // Each parse alone stays below the bound; together they pass it.
    std::size_t outer = QLDocument::kMaxOpenElements / 2 + 10;
    std::string groups;
    for (std::size_t level = 0; level < outer; ++level)
        groups += "<Group>";
    std::string lists;
    // Groups and Lists together make exactly kMaxOpenElements, so Quillora, Pageset, Content and
    // FlowDocument, open on the same path, carry the depth four past the bound.
    for (std::size_t level = 0; level < QLDocument::kMaxOpenElements - outer; ++level)
        lists += "<List>";
    std::string closing = groups;
    // Turns each opening tag into a closing one. The step of two moves past the "<" and the
    // inserted "/", so the next search finds the next tag and not the same one again.
    for (std::size_t at = 0; (at = closing.find('<', at)) != std::string::npos; at += 2)
        closing.insert(at + 1, "/");
    fileformattest::CapturedLog log;
    EXPECT_EQ(parseText(document, "<Quillora><Pageset>" + groups + "<Content><![CDATA[<FlowDocument>" + lists +
                                      "]]></Content>" + closing + "<Page/></Pageset></Quillora>"),
              QLParseOutcome::read);
    EXPECT_EQ(log.text(), "Failed to parse document.");
    // Only the embedded flow document fails: the outer parse goes on through the closing tags and
    // still reads the Page behind them.
    EXPECT_EQ(gEvents.back(), "end current=Page");
    EXPECT_EQ(document.currentElement(), nullptr);
}

TEST(ReaderFrameAttributes, HandAnEscapedAmpersandOverAsACharacterReference)
{
    gEvents.clear();
    QLReaderHandlers handlers;
    handlers.addStartTag("Page", recordFirstAttribute);
    // Whatever the process-wide defaults say.
    int substituting = xmlSubstituteEntitiesDefault(1);
    QLDocument document;
    document.setReaderHandlers(&handlers);
    ASSERT_EQ(parseText(document, "<Quillora><Page Id=\"fish &amp; chips &lt;3\"/></Quillora>"), QLParseOutcome::read);
    // Restores the value the earlier call returned, because this libxml2 default outlives the
    // test.
    xmlSubstituteEntitiesDefault(substituting);
    // The ampersand arrives still as a reference while the less-than sign is already decoded, so
    // code that stores an attribute value has one decoding step left.
    EXPECT_EQ(gEvents, std::vector<std::string>{"fish &#38; chips <3"});
}

}  // namespace
