/*
 * Drives the ink view with made-up mouse and pen events and checks what reaches the recogniser and
 * the delegate. Strokes gather into a phrase until a delayed call hands it over; the scripted
 * recogniser holds it until the test answers, and the text then arrives with a point in the
 * window. The tests run the delayed calls at once instead of waiting out the pauses. Each test
 * begins with recognition running, which also counts as one user of the shared ink server.
 */
#include "InkFixture.h"

#include "platform/Delayed.h"
#include "platform/UserDefaults.h"
#include "platform/gui/CursorStack.h"
#include "shell/InkServer.h"
#include "support/WaitFor.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using inktest::drawWithMouse;
using inktest::drawWithPen;

// An ink view at (100, 50) in a window, recognising for a recording delegate.
class InkViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        view = new QLInkView(&window);
        // The offset differs from 0 in both directions, so that a point left in the view's own
        // coordinates shows up as wrong.
        view->setGeometry(100, 50, 600, 500);
        view->setRecognizer(&recognizer);
        view->setDelegate(&delegate);
        view->setStrokeDrawingMode(1);
        window.show();
        view->startRecognition(nullptr);
    }
    // The view's phrase readings still to come.
    std::vector<platform::PendingCall> readings() const
    {
        // Other delayed calls of the view, such as the start point's reset, are filtered out.
        std::vector<platform::PendingCall> calls = platform::pendingCalls(view);
        std::erase_if(calls, [](const platform::PendingCall& call) { return call.key != u"recognizePhrase"; });
        return calls;
    }
    // Reads the phrase now instead of after the pen's rest (readings() shows the pause asked).
    void endPause() { platform::performNow(view, QStringLiteral("recognizePhrase")); }
    // Ends the pause, waits for the phrase to reach the recogniser and gives its answer.
    bool readAs(const QString& text)
    {
        // An empty text must add nothing at the delegate, any other exactly one entry. The wait is
        // needed because the phrase may reach the recogniser some turns after the pause ends.
        const qsizetype before = delegate.texts.size();
        endPause();
        return waitFor([&] { return !recognizer.pending.isEmpty(); }) && recognizer.answer(text)
               && delegate.texts.size() == before + (text.isEmpty() ? 0 : 1);
    }

    QWidget window;
    QLInkView* view = nullptr;
    inktest::ScriptedRecognizer recognizer;
    inktest::RecordingDelegate delegate;
};

TEST_F(InkViewTest, StrokesAreReadAsOnePhraseAfterThePenRestsAndArriveAtTheirStartInTheWindow)
{
    drawWithMouse(view, {{10, 10}, {10, 60}, {40, 60}});
    const std::vector<platform::PendingCall> first = readings();
    drawWithMouse(view, {{60, 10}, {60, 60}});
    EXPECT_TRUE(view->isPhraseInProgress());
    EXPECT_TRUE(recognizer.phrases.isEmpty());
    // Each stroke's end asks for the reading anew, the whole pause to come.
    const std::vector<platform::PendingCall> second = readings();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].seconds, QLInkView::kRecognitionPause);
    // A higher number with still one call waiting means that the first request was replaced, not
    // kept or doubled.
    EXPECT_GT(second[0].number, first[0].number);
    endPause();
    ASSERT_TRUE(waitFor([&] { return !recognizer.phrases.isEmpty(); }));
    EXPECT_FALSE(view->isPhraseInProgress());
    ASSERT_EQ(recognizer.phrases.first().size(), 2);
    EXPECT_EQ(recognizer.phrases.first()[0], (platform::InkStroke{{10, 10}, {10, 60}, {40, 60}}));

    ASSERT_TRUE(readAs(QStringLiteral("LI")));
    // The first stroke's start (10, 10) plus the view's place (100, 50) gives (110, 60).
    EXPECT_EQ(delegate.texts.first(), qMakePair(QStringLiteral("LI"), QPointF(110, 60)));
}

TEST_F(InkViewTest, PointsOutsideTheOverlayAreSwallowed)
{
    // The view is 600 by 500, so (-5, 20), (700, 20) and (20, 600) lie outside. The other three
    // points stay in one stroke; leaving the view does not split it.
    drawWithMouse(view, {{10, 10}, {-5, 20}, {20, 20}, {700, 20}, {20, 600}, {30, 30}});
    endPause();
    ASSERT_TRUE(waitFor([&] { return !recognizer.phrases.isEmpty(); }));
    EXPECT_EQ(recognizer.phrases.first(), (QList<platform::InkStroke>{{{10, 10}, {20, 20}, {30, 30}}}));
}

TEST_F(InkViewTest, APenKeepsItsStartPointUntilWritingPausesForASecondAfterAText)
{
    drawWithPen(view, {{10, 10}, {10, 40}});
    ASSERT_TRUE(readAs(QStringLiteral("w1")));
    // Straight on, within the second: the same place.
    drawWithPen(view, {{200, 10}, {200, 40}});
    ASSERT_TRUE(readAs(QStringLiteral("w2")));
    // Runs the reset now rather than after its second of rest.
    platform::performNow(view, QStringLiteral("resetInkStartPoint"));
    ASSERT_TRUE(waitFor([&] { return view->inkStartPoint().isNull(); }, 3000));
    drawWithPen(view, {{300, 100}, {300, 140}});
    ASSERT_TRUE(readAs(QStringLiteral("w3")));
    // The second phrase goes down at (200, 10) but keeps the first one's place. After the reset
    // the third takes its own: (300, 100) plus (100, 50) is (400, 150).
    const QList<QPair<QString, QPointF>> expected{
        {QStringLiteral("w1"), {110, 60}}, {QStringLiteral("w2"), {110, 60}}, {QStringLiteral("w3"), {400, 150}}};
    EXPECT_EQ(delegate.texts, expected);
}

TEST_F(InkViewTest, AMouseStrokeStartsItsPhraseWhereItGoesDown)
{
    drawWithMouse(view, {{10, 10}, {10, 40}});
    ASSERT_TRUE(readAs(QStringLiteral("w1")));
    drawWithMouse(view, {{200, 10}, {200, 40}});
    ASSERT_TRUE(readAs(QStringLiteral("w2")));
    // Its own start, (200, 10) plus (100, 50), where a pen without a pause would still give (110,
    // 60).
    EXPECT_EQ(delegate.texts.value(1).second, QPointF(300, 60));
}

TEST_F(InkViewTest, AStoppedViewDropsItsStrokesAndThePhraseBeingRead)
{
    drawWithMouse(view, {{10, 10}, {10, 40}});
    endPause();
    ASSERT_TRUE(waitFor([&] { return !recognizer.pending.isEmpty(); }));
    // Now one phrase is with the recogniser and a second is still being gathered, so the stop has
    // both to drop.
    drawWithMouse(view, {{50, 10}, {50, 40}});
    view->stopRecognition(nullptr);
    EXPECT_FALSE(view->isPhraseInProgress());
    // True says just that a phrase was waiting; the empty delegate is what shows the late answer
    // was dropped.
    EXPECT_TRUE(recognizer.answer(QStringLiteral("late")));
    EXPECT_TRUE(delegate.texts.isEmpty());
    // Started again, strokes are read as before.
    view->startRecognition(nullptr);
    drawWithMouse(view, {{10, 10}, {10, 40}});
    EXPECT_TRUE(readAs(QStringLiteral("again")));
}

TEST_F(InkViewTest, WithoutADelegateNothingIsRead)
{
    view->setDelegate(nullptr);
    drawWithMouse(view, {{10, 10}, {10, 40}});
    endPause();
    // The phrase still ends, so the strokes do not pile up for a delegate set later.
    ASSERT_TRUE(waitFor([&] { return !view->isPhraseInProgress(); }));
    EXPECT_TRUE(recognizer.phrases.isEmpty());
}

TEST_F(InkViewTest, TheRecognitionCursorIsPushedOnceARunAndPoppedWhenItStops)
{
    // The stack is shared by the process, so the test compares with the depth found here and not
    // with a fixed number.
    const int depth = platform::cursorStackDepth();
    drawWithMouse(view, {{10, 10}, {10, 40}});
    ASSERT_TRUE(readAs(QStringLiteral("one")));
    EXPECT_EQ(platform::cursorStackDepth(), depth + 1);
    drawWithMouse(view, {{10, 10}, {10, 40}});
    // Text or none, the reading moves the cursor and the start point's reset.
    ASSERT_TRUE(readAs(QString()));
    EXPECT_EQ(platform::cursorStackDepth(), depth + 1);
    view->stopRecognition(nullptr);
    EXPECT_EQ(platform::cursorStackDepth(), depth);
}

TEST_F(InkViewTest, ARunCountsOnceWithTheInkServer)
{
    // Already includes this view, started in SetUp(). A second start therefore adds nothing, and
    // two stops take away one.
    const quint32 users = InkServer::sharedInkServer().clientCount();
    view->startRecognition(nullptr);
    EXPECT_EQ(InkServer::sharedInkServer().clientCount(), users);
    view->stopRecognition(nullptr);
    view->stopRecognition(nullptr);
    EXPECT_EQ(InkServer::sharedInkServer().clientCount(), users - 1);
}

TEST_F(InkViewTest, TheDrawingModeSaysWhetherTheInkShows)
{
    struct Row {
        QList<int> modes;
        int stored;
        bool inkShows;
    };
    // Mode 3 keeps the showing or hiding set before it, hence the two rows that end in 3. Mode 5
    // is not a known one and is stored as 1.
    const Row rows[] = {{{0}, 0, false}, {{1}, 1, true}, {{2}, 2, true}, {{1, 3}, 3, true}, {{0, 3}, 3, false}, {{5}, 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        for (const int mode : row.modes)
            view->setStrokeDrawingMode(mode);
        EXPECT_EQ(view->strokeDrawingMode(), row.stored);
        drawWithMouse(view, {{20, 100}, {300, 100}});
        const QImage picture = view->grab().toImage();
        // The stroke runs along y = 100 and passes (150, 100), while (150, 300) is bare
        // background; the two colours differ only if the ink was painted.
        EXPECT_EQ(picture.pixelColor(150, 100) != picture.pixelColor(150, 300), row.inkShows);
        // Drops the stroke, so that the next row does not start with it.
        view->stopRecognition(nullptr);
        view->startRecognition(nullptr);
    }
}

TEST_F(InkViewTest, TheInkPreferencesAreStoredInTheInkGroup)
{
    view->setHandwritingRecognitionLanguage(3);
    view->setShouldRecognizeWesternEuropeanCharacters(true);
    EXPECT_EQ(platform::UserDefaults::standard().intValue(QStringLiteral("Ink/language")), 3);
    EXPECT_TRUE(platform::UserDefaults::standard().boolValue(QStringLiteral("Ink/recognizeEuropeanChars")));
    // Made after the values were set, so it can have them only from the stored preferences.
    QLInkView another;
    EXPECT_EQ(another.handwritingRecognitionLanguage(), 3);
    EXPECT_TRUE(another.shouldRecognizeWesternEuropeanCharacters());
}

}  // namespace
