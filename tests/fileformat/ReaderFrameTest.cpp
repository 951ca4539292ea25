#include "ReaderTestSupport.h"

#include "fileformat/QLReaderHandlers.h"

#include "model/QLElementState.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>

namespace {

using fileformattest::parseText;

// What the recording handlers saw, in order.
std::vector<std::string> gEvents;

std::string nameOf(const QLElementState* node)
{
    return node ? node->name() : "-";
}

void recordStart(QLDocument& document, const QLStartTag& tag)
{
    gEvents.push_back("start " + tag.name + " current=" + nameOf(document.currentElement()) +
                      " parent=" + nameOf(document.parentElement()) + " owner=" + tag.ownerName +
                      " attributes=" + std::to_string(tag.attributeCount));
}

void recordEnd(QLDocument& document)
{
    gEvents.push_back("end current=" + nameOf(document.currentElement()));
}

void recordCharacters(QLDocument&, const QLCharacterPiece& piece)
{
    gEvents.push_back("text [" + std::string(piece.piece) + "] source [" + std::string(piece.sourceText) + "]");
}

void recordFirstAttribute(QLDocument&, const QLStartTag& tag)
{
    const xmlChar* const* record = tag.attributes;
    gEvents.emplace_back(reinterpret_cast<const char*>(record[3]), std::size_t(record[4] - record[3]));
}

class ReaderFrame : public ::testing::Test {
protected:
    ReaderFrame()
    {
        gEvents.clear();
        for (const char* name : {"Pageset", "Page", "Behaviors", "Link", "ShowHide"})
            handlers.addStartTag(name, recordStart);
        handlers.addEndTag("Page", recordEnd);
        handlers.addCharacters("Run", recordCharacters);
        document.setReaderHandlers(&handlers);
    }

    QLReaderHandlers handlers;
    QLDocument document;
};

TEST_F(ReaderFrame, PushesEachKnownElementBeforeItsHandlerRunsAndPopsAfterItsEndHandler)
{
    ASSERT_EQ(parseText(document, "<Quillora><Pageset><Page Id=\"p\" Color=\"c\"/></Pageset></Quillora>"),
              QLParseOutcome::read);
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "start Pageset current=Pageset parent=Quillora owner=Quillora attributes=0",
                           "start Page current=Page parent=Pageset owner=Quillora attributes=2",
                           "end current=Page",
                       }));
    EXPECT_EQ(document.currentElement(), nullptr);
}

TEST_F(ReaderFrame, GivesAnActionTheNameOfTheElementThatOwnsItsBehaviors)
{
    ASSERT_EQ(parseText(document, "<Quillora><Circle><Behaviors><Link/><ShowHide/></Behaviors></Circle>"
                                  "<Behaviors><Link><Stroke/></Link><ShowHide/></Behaviors></Quillora>"),
              QLParseOutcome::read);
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "start Behaviors current=Behaviors parent=Circle owner=Quillora attributes=0",
                           "start Link current=Link parent=Behaviors owner=Circle attributes=0",
                           "start ShowHide current=ShowHide parent=Behaviors owner=Behaviors attributes=0",
                           "start Behaviors current=Behaviors parent=Quillora owner=Quillora attributes=0",
                           "start Link current=Link parent=Behaviors owner=Quillora attributes=0",
                           // The Link's node that the Stroke had as parent is gone: the owner
                           // name falls back to the node below it.
                           "start ShowHide current=ShowHide parent=Behaviors owner=Behaviors attributes=0",
                       }));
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
    xmlSubstituteEntitiesDefault(substituting);
    EXPECT_EQ(gEvents, std::vector<std::string>{"fish &#38; chips <3"});
}

TEST_F(ReaderFrame, HandsCharacterDataWithTheRestOfTheInputAfterIt)
{
    ASSERT_EQ(parseText(document, "<Quillora><Run>ab&lt;c</Run><Foo><Run>hidden</Run></Foo></Quillora>"),
              QLParseOutcome::read);
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "text [ab] source [ab&lt;c</Run><Foo><Run>hidden</Run></Foo></Quillora>]",
                           "text [<] source [<]",
                           "text [c] source [c</Run><Foo><Run>hidden</Run></Foo></Quillora>]",
                       }));
}

TEST_F(ReaderFrame, ReachesOnlyToTheEndOfTheCdataTextInsideAFlowDocument)
{
    ASSERT_EQ(parseText(document, "<Quillora><Content><![CDATA[<FlowDocument><Run>x</Run></FlowDocument>]]>"
                                  "</Content><Run>y</Run></Quillora>"),
              QLParseOutcome::read);
    ASSERT_EQ(gEvents.size(), 2u);
    EXPECT_EQ(gEvents[0], "text [x] source [x</Run></FlowDocument>]");
    EXPECT_EQ(gEvents[1], "text [y] source [y</Run></Quillora>]");
}

TEST_F(ReaderFrame, EmptiesTheStackWhenTheParseStops)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(parseText(document, "<Quillora><Pageset><Page><Behaviors>"), QLParseOutcome::notWellFormed);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(document.rootElement(), nullptr);
    EXPECT_EQ(document.parentElement(), nullptr);
    EXPECT_EQ(document.currentElement(), nullptr);
}

}  // namespace
