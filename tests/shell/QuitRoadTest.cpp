/*
 * Runs the quit procedure over fake lessons and checks which of them it asks, marks clean and
 * closes. Each test fills a Lessons holder, passes its list to a road whose alert gives a fixed
 * answer, and then reads the flags the fakes recorded. With no edited lesson or just one, the
 * alert stays away; from two on, its answer picks the branch. The shown counter starts at -1, so
 * an alert that did not run can be told from one that ran with a count.
 */
#include "shell/QLQuitRoad.h"
#include "shell/QLSavingDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A lesson that records what the quit asked of it.
class FakeSavingLesson : public QLSavingDocument {
public:
    FakeSavingLesson(bool edited, bool letsGo) : mLetsGo(letsGo)
    {
        // Goes through the inherited change count, so isDocumentEdited() reports what the road did
        // to it.
        if (edited)
            updateChangeCount(kChangeDone);
    }
    // A yes leaves the change count alone, so a lesson found clean afterwards was marked clean by
    // the road and not by this reply.
    bool saveAndExitDocument() override
    {
        asked = true;
        return mLetsGo;
    }
    void closeMainWindow() override { windowClosed = true; }
    QWidget* documentWindow() const override { return nullptr; }
    void close() override { closed = true; }

    bool asked = false;
    bool windowClosed = false;
    bool closed = false;

private:
    bool mLetsGo;
};

struct Lessons {
    // Owns the fakes through pointers, so the raw pointers in list and the references from add()
    // stay valid when the vector grows.
    std::vector<std::unique_ptr<FakeSavingLesson>> held;
    QList<QLSavingDocument*> list;
    FakeSavingLesson& add(bool edited, bool letsGo = true)
    {
        held.push_back(std::make_unique<FakeSavingLesson>(edited, letsGo));
        list.append(held.back().get());
        return *held.back();
    }
};

QLQuitRoad roadAnswering(int answer, int* shownFor = nullptr)
{
    // shownFor is held as a bare pointer, so the caller's variable has to outlive the run.
    return QLQuitRoad([answer, shownFor](int count) {
        if (shownFor)
            *shownFor = count;
        return answer;
    });
}

TEST(QuitRoad, NoEditedLessonAsksNothing)
{
    Lessons lessons;
    lessons.add(false);
    lessons.add(false);
    int shown = -1;
    EXPECT_TRUE(roadAnswering(2, &shown).run(lessons.list));
    EXPECT_EQ(shown, -1);
    EXPECT_FALSE(lessons.held[0]->asked);
    EXPECT_FALSE(lessons.held[1]->asked);
}

TEST(QuitRoad, OneEditedOfThreeAsksEachInTurnAndMarksThemClean)
{
    Lessons lessons;
    FakeSavingLesson& first = lessons.add(false);
    FakeSavingLesson& edited = lessons.add(true);
    FakeSavingLesson& third = lessons.add(false);
    int shown = -1;
    EXPECT_TRUE(roadAnswering(2, &shown).run(lessons.list));
    EXPECT_EQ(shown, -1);
    // The two clean lessons are asked as well, and a yes leaves each of them open.
    for (FakeSavingLesson* lesson : {&first, &edited, &third}) {
        EXPECT_TRUE(lesson->asked);
        EXPECT_FALSE(lesson->isDocumentEdited());
        EXPECT_FALSE(lesson->closed);
    }
}

TEST(QuitRoad, OneEditedThatRefusesStopsTheQuitThere)
{
    Lessons lessons;
    lessons.add(false);
    FakeSavingLesson& edited = lessons.add(true, false);
    FakeSavingLesson& third = lessons.add(false);
    // The middle lesson answers false: the run returns false, its change count stays up and the
    // third lesson is not reached.
    EXPECT_FALSE(roadAnswering(0).run(lessons.list));
    EXPECT_TRUE(edited.asked);
    EXPECT_TRUE(edited.isDocumentEdited());
    EXPECT_FALSE(third.asked);
}

TEST(QuitRoad, TwoEditedReviewSavesAndClosesEachEditedOne)
{
    Lessons lessons;
    FakeSavingLesson& clean = lessons.add(false);
    FakeSavingLesson& first = lessons.add(true);
    FakeSavingLesson& second = lessons.add(true);
    int shown = -1;
    EXPECT_TRUE(roadAnswering(QLQuitRoad::kReviewChanges, &shown).run(lessons.list));
    // The alert gets the number of edited lessons, 2, and not the 3 in the list.
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(clean.asked);
    EXPECT_FALSE(clean.closed);
    for (FakeSavingLesson* lesson : {&first, &second}) {
        EXPECT_TRUE(lesson->asked);
        EXPECT_FALSE(lesson->isDocumentEdited());
        EXPECT_TRUE(lesson->windowClosed);
        EXPECT_TRUE(lesson->closed);
    }
}

TEST(QuitRoad, ReviewWithNoFromTheSecondKeepsTheFirstClosedAndStops)
{
    Lessons lessons;
    FakeSavingLesson& first = lessons.add(true);
    FakeSavingLesson& second = lessons.add(true, false);
    EXPECT_FALSE(roadAnswering(QLQuitRoad::kReviewChanges).run(lessons.list));
    // A refusal does not roll the review back: what was saved and closed before it stays closed.
    EXPECT_TRUE(first.closed);
    EXPECT_TRUE(second.asked);
    EXPECT_FALSE(second.closed);
    EXPECT_TRUE(second.isDocumentEdited());
}

TEST(QuitRoad, DiscardMarksEveryLessonCleanWithoutAsking)
{
    Lessons lessons;
    FakeSavingLesson& first = lessons.add(true);
    FakeSavingLesson& second = lessons.add(true);
    EXPECT_TRUE(roadAnswering(QLQuitRoad::kDiscardChanges).run(lessons.list));
    for (FakeSavingLesson* lesson : {&first, &second}) {
        EXPECT_FALSE(lesson->asked);
        EXPECT_FALSE(lesson->isDocumentEdited());
        EXPECT_FALSE(lesson->closed);
    }
}

TEST(QuitRoad, CancelOrTheCloseBoxKeepsEverything)
{
    for (const int answer : {QLQuitRoad::kCancel, -1000}) {
        // New lessons for each answer, so the first pass cannot colour the second.
        Lessons lessons;
        FakeSavingLesson& first = lessons.add(true);
        FakeSavingLesson& second = lessons.add(true);
        EXPECT_FALSE(roadAnswering(answer).run(lessons.list));
        EXPECT_TRUE(first.isDocumentEdited());
        EXPECT_TRUE(second.isDocumentEdited());
        EXPECT_FALSE(first.asked);
    }
}

TEST(QuitRoad, WithoutAnAlertTwoEditedLessonsStayOpen)
{
    Lessons lessons;
    lessons.add(true);
    lessons.add(true);
    // With no alert to ask, the run returns false and the quit does not go ahead.
    EXPECT_FALSE(QLQuitRoad(nullptr).run(lessons.list));
}

}  // namespace
