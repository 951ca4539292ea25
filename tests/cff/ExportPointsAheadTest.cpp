/*
 * Checks the reader that parses a lesson's point texts and element facts before the export asks
 * for them. Each test builds pages, hands their list to QLCFFExportPointsAhead, calls startPage()
 * with rising indexes and then asks for numbers() or facts() of elements on that page. The
 * caller's scratch shows which way an answer came: it stays empty when the answer was read ahead
 * and is filled when the reading happened on request. Answers are compared with a fresh reading of
 * the same element, so both ways must agree.
 */
#include "cff/QLCFFExportPointsAhead.h"
#include "cff/QLCFFPointText.h"
#include "model/QLDrawing.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Pages for the reader without a document around them. The list holds plain pointers and the
// vector keeps the pages alive, so a Lesson must outlive the reader built on its list.
struct Lesson {
    QLList<QLPage*> pages;
    std::vector<std::unique_ptr<QLPage>> owned;

    QLPage* addPage()
    {
        // The page itself is on the heap, so the pointers handed out stay valid when the vector
        // grows.
        owned.push_back(std::make_unique<QLPage>());
        pages.AddElement(owned.back().get());
        return owned.back().get();
    }
};

// A span has no equality operator, so the numbers are copied into a vector that can be compared
// and printed.
std::vector<float> asVector(std::span<const float> numbers)
{
    return {numbers.begin(), numbers.end()};
}

// Reads the element again and compares with exact equality, not a tolerance: the same text read
// twice must give the same float. The element must not have changed since the reader was built.
void expectSameFacts(const QLCFFElementFacts& read, const QLElement& element)
{
    const QLCFFElementFacts now(element);
    EXPECT_EQ(read.left, now.left);
    EXPECT_EQ(read.top, now.top);
    EXPECT_EQ(read.width, now.width);
    EXPECT_EQ(read.height, now.height);
    EXPECT_EQ(read.angle, now.angle);
    EXPECT_EQ(read.filled, now.filled);
    EXPECT_EQ(read.fill.red, now.fill.red);
    EXPECT_EQ(read.fill.alpha, now.fill.alpha);
    EXPECT_EQ(read.stroked, now.stroked);
    EXPECT_EQ(read.strokeColour.blue, now.strokeColour.blue);
    EXPECT_EQ(read.strokeWidth, now.strokeWidth);
    EXPECT_EQ(read.lock, now.lock);
    EXPECT_EQ(read.id, now.id);
}

// Drawings and polygon shapes, group members too, come read ahead in the export's order;
// other texts are read when asked for.
TEST(ExportPointsAheadTest, PagesGiveTheNumbersOfTheirPointTexts)
{
    Lesson lesson;
    auto* drawing = new QLDrawing;
    // An odd count of numbers with a negative one among them; the reader must treat both just as
    // QLCFFPointText does.
    drawing->setPoints("10,20,-5,30,7");
    auto* star = new QLStar;
    star->setPoints("1.5,2,3,4");
    auto* group = new QLGroup;
    // The star is on the page only through its group, so its numbers are found only if the reader
    // goes into groups.
    group->groupedElements()->AddElement(star);
    auto* line = new QLLine;
    line->setPointsInString("-1,2,3,4,5,6");
    QLPage* first = lesson.addPage();
    first->elementContainer()->AddElement(drawing);
    first->elementContainer()->AddElement(group);
    first->elementContainer()->AddElement(line);
    auto* cross = new QLCross;
    cross->setPoints("8,9");
    lesson.addPage()->elementContainer()->AddElement(cross);

    QLCFFExportPointsAhead ahead(lesson.pages);
    std::vector<float> scratch;
    ahead.startPage(0);
    const std::string& drawn = drawing->points()->text();
    EXPECT_EQ(asVector(ahead.numbers(drawn, scratch)), QLCFFPointText::numbersNotBelowZero(drawn));
    // Still empty, so the drawing's numbers were read ahead. The check stands before the line is
    // asked for, because a line's text may use scratch.
    EXPECT_TRUE(scratch.empty());
    const std::string& lined = line->pointsInString()->text();
    // The -1 comes out as 0, the same floor at zero that drawings get. The line is asked for
    // before the star, though the star comes first on the page.
    EXPECT_EQ(asVector(ahead.numbers(lined, scratch)), (std::vector<float>{0, 2, 3, 4, 5, 6}));
    const std::string& starred = star->points()->text();
    EXPECT_EQ(asVector(ahead.numbers(starred, scratch)), (std::vector<float>{1.5f, 2, 3, 4}));
    // Moves on to the second page before its cross is asked for.
    ahead.startPage(1);
    EXPECT_EQ(asVector(ahead.numbers(cross->points()->text(), scratch)), (std::vector<float>{8, 9}));
}

// Every element, group members too, comes with its facts read ahead, its Id copied; an
// element of no page is read when asked for.
TEST(ExportPointsAheadTest, PagesGiveTheFactsOfTheirElements)
{
    Lesson lesson;
    auto* circle = new QLCircle;
    circle->leftElement()->setLeft("12");
    circle->fill()->setColor("#80102030");
    circle->setIdValue("circle");
    auto* star = new QLStar;
    star->lockStateElement()->setLockState("Lock");
    auto* group = new QLGroup;
    group->groupedElements()->AddElement(star);
    auto* line = new QLLine;
    line->rotateAngleElement()->setRotateAngle("45");
    QLPage* first = lesson.addPage();
    first->elementContainer()->AddElement(circle);
    first->elementContainer()->AddElement(group);
    first->elementContainer()->AddElement(line);
    auto* drawing = new QLDrawing;
    drawing->topElement()->setTop("7.25");
    lesson.addPage()->elementContainer()->AddElement(drawing);

    QLCFFExportPointsAhead ahead(lesson.pages);
    std::optional<QLCFFElementFacts> scratch;
    ahead.startPage(0);
    for (const QLElement* element : std::initializer_list<const QLElement*>{circle, star, line}) {
        const QLCFFElementFacts& facts = ahead.facts(*element, scratch);
        expectSameFacts(facts, *element);
        // Different addresses: facts read ahead carry a copy of the Id, unlike facts built
        // directly from an element, which point into its text.
        EXPECT_NE(facts.id.data(), element->idElement()->text().data());
    }
    // One check for the three requests above: had any of them been read on demand, scratch would
    // hold its facts.
    EXPECT_FALSE(scratch);
    ahead.startPage(1);
    expectSameFacts(ahead.facts(*drawing, scratch), *drawing);
    EXPECT_FALSE(scratch);
    QLCircle elsewhere;
    // The returned reference is to the facts inside scratch, so it is good only until scratch is
    // reset or filled again.
    EXPECT_EQ(&ahead.facts(elsewhere, scratch), &*scratch);
    expectSameFacts(*scratch, elsewhere);
}

// Elements the export makes nothing of are not read ahead: asked for, they are read then.
TEST(ExportPointsAheadTest, ElementsTheExportLeavesOutAreNotReadAhead)
{
    Lesson lesson;
    auto* sound = new QLAudio;
    auto* circle = new QLCircle;
    QLPage* page = lesson.addPage();
    // The sound stands before the circle, so leaving it out must not shift the facts that belong
    // to the circle.
    page->elementContainer()->AddElement(sound);
    page->elementContainer()->AddElement(circle);

    QLCFFExportPointsAhead ahead(lesson.pages);
    std::optional<QLCFFElementFacts> scratch;
    ahead.startPage(0);
    EXPECT_EQ(&ahead.facts(*sound, scratch), &*scratch);
    // Emptied after the sound filled it, so that the last check speaks for the circle alone.
    scratch.reset();
    EXPECT_NE(&ahead.facts(*circle, scratch), scratch ? &*scratch : nullptr);
    EXPECT_FALSE(scratch);
}

// Many more pages than the reader holds at once, each with its own numbers.
TEST(ExportPointsAheadTest, LongLessonsComePageAfterPage)
{
    Lesson lesson;
    std::vector<const QLDrawing*> drawings;
    for (int index = 0; index < 100; ++index) {
        auto* drawing = new QLDrawing;
        // Page 7 gets "7,1,14,3": the first and third number follow the index, so numbers handed
        // out for the wrong page would show.
        drawing->setPoints(std::to_string(index) + ",1," + std::to_string(2 * index) + ",3");
        lesson.addPage()->elementContainer()->AddElement(drawing);
        drawings.push_back(drawing);
    }
    QLCFFExportPointsAhead ahead(lesson.pages);
    std::vector<float> scratch;
    for (int index = 0; index < 100; ++index) {
        ahead.startPage(index);
        EXPECT_EQ(asVector(ahead.numbers(drawings[std::size_t(index)]->points()->text(), scratch)),
                  (std::vector<float>{float(index), 1, float(2 * index), 3}));
    }
    // Empty after a hundred pages, so not one of them fell back to reading on request.
    EXPECT_TRUE(scratch.empty());
}

// An export that stops early ends the reader with it; a text of no page is read when asked for.
TEST(ExportPointsAheadTest, AnExportMayStopBeforeItsLastPage)
{
    Lesson lesson;
    // More pages than the readers hold at once: they wait for the export when it stops.
    for (int index = 0; index < 150; ++index) {
        auto* drawing = new QLDrawing;
        drawing->setPoints("1,2,3,4");
        lesson.addPage()->elementContainer()->AddElement(drawing);
    }
    std::vector<float> scratch;
    {
        // The block destroys the reader while 149 pages have not been started. The test can finish
        // only if the destructor returns instead of waiting for those pages to be asked for.
        QLCFFExportPointsAhead ahead(lesson.pages);
        ahead.startPage(0);
        // A text that belongs to no element goes through scratch, with -9 raised to 0 as in a text
        // read ahead.
        EXPECT_EQ(asVector(ahead.numbers("9,-9", scratch)), (std::vector<float>{9, 0}));
    }
    // The numbers outlast the reader because they are in the caller's vector.
    EXPECT_EQ(scratch, (std::vector<float>{9, 0}));
}

}  // namespace
