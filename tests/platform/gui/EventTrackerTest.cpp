/*
 * Drives the tracker's nested event loop, in which nextEventMatchingMask blocks until an event of
 * a wanted kind arrives or the loop is cancelled. Events come either from a Script, which replays
 * a prepared list, or from a view named by a FeedingScope, with EventTracker::feed passing mouse
 * events in. Since the call blocks, the tests post their events with zero timers beforehand, and
 * these fire once the nested loop runs. The remaining tests end the loop from outside by closing
 * the window, quitting the application or deleting the view, and each expects Cancelled.
 */
#include "platform/gui/EventTracker.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::EventTracker;
using platform::MouseEvent;
using platform::TrackedEvent;
using Kind = TrackedEvent::Kind;

// Moves, wheel and periodic events are left out, which the script test relies on to have its first
// event skipped.
constexpr platform::TrackedEventMask kMouse = platform::TrackedEventMask(Kind::LeftMouseDown) | Kind::LeftMouseUp
                                             | Kind::LeftMouseDragged;

// Must be called before nextEventMatchingMask: the timer fires inside that call's nested loop,
// while the tracker is waiting.
void feedLater(MouseEvent::Kind kind, QPointF point)
{
    QTimer::singleShot(0, [kind, point] { EventTracker::feed(MouseEvent{kind, point, 1, {}}); });
}

TEST(EventTracker, WithoutAViewOrAScriptALoopIsCancelledAtOnce)
{
    EventTracker tracker;
    EXPECT_EQ(tracker.nextEventMatchingMask(kMouse).kind, Kind::Cancelled);
    // A false result means that no loop took the event.
    EXPECT_FALSE(EventTracker::feed(MouseEvent{MouseEvent::Kind::Up, QPointF(), 1, {}}));
}

TEST(EventTracker, AScriptSkipsEventsOutsideTheMaskAndEndsCancelledAtTheLastPoint)
{
    EventTracker::Script script;
    QList<Kind> handed;
    // The hook records what is handed out, so neither the skipped move nor the closing Cancelled
    // appears in the list.
    script.setHook([&handed](const TrackedEvent& event) { handed.append(event.kind); });
    script.append(Kind::MouseMoved, QPointF(1, 1));
    script.append(Kind::LeftMouseDragged, QPointF(2, 2));
    script.append(Kind::LeftMouseUp, QPointF(3, 3));
    EventTracker tracker;
    // The move at (1, 1) is outside the mask, so the first event returned is the drag at (2, 2).
    EXPECT_EQ(tracker.nextEventMatchingMask(kMouse).mouse.location, QPointF(2, 2));
    EXPECT_EQ(tracker.nextEventMatchingMask(kMouse).kind, Kind::LeftMouseUp);
    // The script is used up here; the tracker answers Cancelled at the last scripted point, (3,
    // 3), instead of blocking.
    const TrackedEvent last = tracker.nextEventMatchingMask(kMouse);
    EXPECT_EQ(last.kind, Kind::Cancelled);
    EXPECT_EQ(last.mouse.location, QPointF(3, 3));
    EXPECT_EQ(handed, (QList<Kind>{Kind::LeftMouseDragged, Kind::LeftMouseUp}));
}

TEST(EventTracker, TheViewFeedsTheNestedLoopAndPeriodicEventsArrive)
{
    QWidget view;
    EventTracker::FeedingScope feeding(&view);
    EventTracker tracker;
    EXPECT_TRUE(EventTracker::isTracking());
    feedLater(MouseEvent::Kind::Dragged, QPointF(5, 6));
    const TrackedEvent dragged = tracker.nextEventMatchingMask(kMouse);
    EXPECT_EQ(dragged.kind, Kind::LeftMouseDragged);
    EXPECT_EQ(dragged.mouse.location, QPointF(5, 6));
    // Nothing is fed for this call: the periodic event comes by itself and carries the location of
    // the drag before it.
    const TrackedEvent periodic = tracker.nextEventMatchingMask(Kind::Periodic);
    EXPECT_EQ(periodic.kind, Kind::Periodic);
    EXPECT_EQ(periodic.mouse.location, QPointF(5, 6));
}

class WheelCounter : public QWidget {
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

TEST(EventTracker, TheWheelGoesOnToItsWidgetAndIsReported)
{
    WheelCounter view;
    EventTracker::FeedingScope feeding(&view);
    EventTracker tracker;
    QTimer::singleShot(0, &view, [&view] {
        // An angle delta of 120 is one notch of an ordinary wheel. The event can live on the stack
        // because sendEvent delivers it before returning.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
    });
    EXPECT_EQ(tracker.nextEventMatchingMask(Kind::ScrollWheel).kind, Kind::ScrollWheel);
    // Exactly one: tracking must neither swallow the wheel event nor deliver it twice.
    EXPECT_EQ(view.wheels, 1);
}

TEST(EventTracker, HidingTheViewsWindowEndsTheLoop)
{
    QWidget window;
    // The tracked view is a child, so the loop has to notice its top-level window closing, not
    // just the view itself being hidden.
    auto* view = new QWidget(&window);
    window.show();
    EventTracker::FeedingScope feeding(view);
    EventTracker tracker;
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    EXPECT_EQ(tracker.nextEventMatchingMask(kMouse).kind, Kind::Cancelled);
    // The FeedingScope is still alive, yet with the window hidden the event is refused.
    EXPECT_FALSE(EventTracker::feed(MouseEvent{MouseEvent::Kind::Up, QPointF(), 1, {}}));
}

TEST(EventTracker, TheApplicationQuittingEndsTheLoop)
{
    QWidget view;
    EventTracker::FeedingScope feeding(&view);
    EventTracker tracker;
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(tracker.nextEventMatchingMask(kMouse).kind, Kind::Cancelled);
    // The application's own loop clears the quitting state for the tests that follow.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(EventTracker, DestroyingTheViewEndsTheLoop)
{
    auto* view = new QWidget;
    EventTracker::FeedingScope feeding(view);
    EventTracker tracker;
    // The scope outlives its view here, so its destructor also has to cope with a view that no
    // longer exists.
    QTimer::singleShot(0, [view] { delete view; });
    EXPECT_EQ(tracker.nextEventMatchingMask(kMouse).kind, Kind::Cancelled);
}

TEST(EventTracker, OnlyAPressThatEndedTheLoopHasItsReleaseDropped)
{
    QWidget view;
    {
        EventTracker::FeedingScope feeding(&view);
        EventTracker tracker;
        feedLater(MouseEvent::Kind::Up, QPointF(1, 1));
        tracker.nextEventMatchingMask(kMouse);
        // The loop ended on a release, so no further release is due and the call must leave
        // nothing to drop.
        tracker.dropReleaseOfEndingPress();
    }
    EXPECT_FALSE(EventTracker::takeDroppedRelease());
    {
        EventTracker::FeedingScope feeding(&view);
        EventTracker tracker;
        feedLater(MouseEvent::Kind::Down, QPointF(1, 1));
        tracker.nextEventMatchingMask(kMouse);
        // The loop ended on a press whose release is still to come, so that release is marked for
        // dropping. The mark has to survive the end of the tracker and its scope.
        tracker.dropReleaseOfEndingPress();
    }
    EXPECT_FALSE(EventTracker::isTracking());
    EXPECT_TRUE(EventTracker::takeDroppedRelease());
    // Taking the mark clears it, so just one release is dropped and the next one passes.
    EXPECT_FALSE(EventTracker::takeDroppedRelease());
}

}  // namespace
