#pragma once

#include "platform/gui/MouseEvent.h"

#include <QFlags>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QObject;

namespace platform {

// One event of a modal tracking loop. Mouse locations are in the feeding view's widget.
struct TrackedEvent {
    enum class Kind : quint32 {
        LeftMouseDown = 1u << 0,
        LeftMouseUp = 1u << 1,
        MouseMoved = 1u << 2,
        LeftMouseDragged = 1u << 3,
        Periodic = 1u << 4,
        ScrollWheel = 1u << 5,
        // The view or window the loop drew in went away, or nothing feeds the loop.
        Cancelled = 1u << 6,
    };
    Kind kind = Kind::Periodic;
    MouseEvent mouse;
};
Q_DECLARE_FLAGS(TrackedEventMask, TrackedEvent::Kind)

// Modal mouse tracking: a loop pulls the events of one press from the tracker until its
// gesture ends, while a nested QEventLoop keeps the application running. The view that
// received the press feeds its later mouse events in; a QTimer adds periodic events every
// 0.1 s while the loop waits; wheel events go on to their widget as usual and are reported
// to the loop afterwards. One tracker at a time in the program.
class EventTracker {
public:
    // A view feeds the tracker while it handles a press: only then can a loop start.
    class FeedingScope {
    public:
        explicit FeedingScope(QObject* view);
        ~FeedingScope();
        FeedingScope(const FeedingScope&) = delete;
        FeedingScope& operator=(const FeedingScope&) = delete;

    private:
        QObject* mPrevious;
    };

    // Events handed to loops instead of a view's, for tests and benchmarks. The hook runs
    // as each event is handed out; when the script runs dry loops get Cancelled.
    class Script {
    public:
        Script();
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;
        void append(TrackedEvent::Kind kind, QPointF location, Modifiers modifiers = {}, int clickCount = 1);
        void setHook(std::function<void(const TrackedEvent&)> hook) { mHook = std::move(hook); }
        bool isEmpty() const { return mEvents.empty(); }

    private:
        friend class EventTracker;
        std::deque<TrackedEvent> mEvents;
        std::function<void(const TrackedEvent&)> mHook;
    };

    // Starts tracking for a loop; without a feeding view or a script every event is
    // Cancelled, so that the loop ends at once.
    EventTracker();
    ~EventTracker();
    EventTracker(const EventTracker&) = delete;
    EventTracker& operator=(const EventTracker&) = delete;

    // Waits for the next event in the mask, dropping the others. After a cancellation
    // every call gives Cancelled with the last mouse location.
    TrackedEvent nextEventMatchingMask(TrackedEventMask mask);
    // The loop answered the press that ended it itself: that press's release goes nowhere.
    void dropReleaseOfEndingPress();

    // For views. A running loop takes the event and true is returned; false otherwise.
    static bool feed(const MouseEvent& event);
    static bool isTracking();
    // A loop started now would get events: a view is handling a press or a script is set,
    // and no other loop runs.
    static bool canTrack();
    // Ends the loop fed by the view (its page or window is going away).
    static void cancelFor(const QObject* view);
    // True once for the release a loop dropped.
    static bool takeDroppedRelease();

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::TrackedEventMask)
