/*
 * Runs a modal tracking loop as a queue that a nested QEventLoop waits on. A view opens a
 * FeedingScope while it handles a press, a tracker built inside it becomes the current one, and
 * nextEventMatchingMask() then sleeps until feed(), the timer or the wheel filter queues an event
 * or something cancels. An installed Script replaces all those sources and is read directly. The
 * current tracker, feeding view and script are plain file-level pointers without locking, so all
 * calls belong on one thread.
 */
#include "platform/gui/EventTracker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

constexpr int kPeriodMs = 100;

EventTracker* s_current = nullptr;
QObject* s_feedingView = nullptr;
EventTracker::Script* s_script = nullptr;
// Survives the tracker that set it, because the release arrives after the loop has ended. Reading
// it clears it.
bool s_dropRelease = false;

TrackedEvent::Kind trackedKind(MouseEvent::Kind kind)
{
    switch (kind) {
    case MouseEvent::Kind::Down:
        return TrackedEvent::Kind::LeftMouseDown;
    case MouseEvent::Kind::Up:
        return TrackedEvent::Kind::LeftMouseUp;
    case MouseEvent::Kind::Dragged:
        return TrackedEvent::Kind::LeftMouseDragged;
    default:
        return TrackedEvent::Kind::MouseMoved;
    }
}

MouseEvent::Kind mouseKind(TrackedEvent::Kind kind)
{
    switch (kind) {
    case TrackedEvent::Kind::LeftMouseDown:
        return MouseEvent::Kind::Down;
    case TrackedEvent::Kind::LeftMouseUp:
        return MouseEvent::Kind::Up;
    case TrackedEvent::Kind::LeftMouseDragged:
        return MouseEvent::Kind::Dragged;
    case TrackedEvent::Kind::MouseMoved:
        return MouseEvent::Kind::Moved;
    default:
        return MouseEvent::Kind::None;
    }
}

}  // namespace

// Watches the whole application while a loop runs: wheel events pass on and are reported,
// the feeding view's window hiding or closing ends the loop.
class EventTracker::Impl : public QObject {
public:
    QEventLoop loop;
    QTimer periodic;
    std::deque<TrackedEvent> queue;
    // Stays null for a scripted or refused tracker and becomes null when the view is destroyed.
    QPointer<QObject> source;
    // Gives periodic, wheel and Cancelled events a location, as they bring none of their own.
    MouseEvent last;
    bool cancelled = false;
    bool lastWasPress = false;

    // Quitting a loop that is not running has no effect, so the reader must test the queue before
    // each exec().
    void push(const TrackedEvent& event)
    {
        queue.push_back(event);
        loop.quit();
    }
    void cancel()
    {
        cancelled = true;
        loop.quit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            // Queued so that the wheel has done its work first.
            QTimer::singleShot(0, this, [this] { push({TrackedEvent::Kind::ScrollWheel, last}); });
            return false;
        }
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && source != nullptr) {
            // The view may sit deep inside its window, and hiding or closing either one ends the
            // loop. The event itself still goes on to its target.
            auto* view = qobject_cast<QWidget*>(source.data());
            if (watched == source.data() || (view != nullptr && watched == view->window()))
                cancel();
        }
        return false;
    }
};

EventTracker::FeedingScope::FeedingScope(QObject* view)
    : mPrevious(s_feedingView)
{
    s_feedingView = view;
    // A release left unclaimed from an earlier press must not swallow the one of this press. While
    // a tracker runs the flag is left alone.
    if (s_current == nullptr)
        s_dropRelease = false;
}

EventTracker::FeedingScope::~FeedingScope()
{
    s_feedingView = mPrevious;
}

EventTracker::Script::Script()
{
    s_script = this;
}

EventTracker::Script::~Script()
{
    // A script made later has taken over the pointer, and the end of the earlier one must not
    // remove it.
    if (s_script == this)
        s_script = nullptr;
}

void EventTracker::Script::append(TrackedEvent::Kind kind, QPointF location, Modifiers modifiers, int clickCount)
{
    MouseEvent mouse{mouseKind(kind), location, clickCount, modifiers};
    mEvents.push_back({kind, mouse});
}

EventTracker::EventTracker()
    : d(std::make_unique<Impl>())
{
    d->last = currentEvent();
    // Must come before s_current is set, since canTrack() demands that no tracker is current. A
    // tracker made while another runs is cancelled from birth and leaves the running one in place.
    if (!canTrack()) {
        d->cancelled = true;
        return;
    }
    s_current = this;
    if (s_script != nullptr)
        return;
    d->source = s_feedingView;
    // The QPointer is already of no use to the event filter once the view is gone, so destruction
    // needs its own signal. With the Impl as context, the connection ends with the tracker.
    QObject::connect(s_feedingView, &QObject::destroyed, d.get(), [impl = d.get()] { impl->cancel(); });
    QCoreApplication::instance()->installEventFilter(d.get());
    d->periodic.setInterval(kPeriodMs);
    QObject::connect(&d->periodic, &QTimer::timeout, d.get(), [impl = d.get()] {
        // Ticks are not queued behind unread events, so a slow loop finds no backlog of them.
        if (impl->queue.empty())
            impl->push({TrackedEvent::Kind::Periodic, impl->last});
    });
    d->periodic.start();
}

EventTracker::~EventTracker()
{
    // A refused tracker never became current and must not clear the running one.
    if (s_current == this)
        s_current = nullptr;
}

TrackedEvent EventTracker::nextEventMatchingMask(TrackedEventMask mask)
{
    for (;;) {
        // Each pass moves one scripted event into the queue, so events outside the mask are used
        // up too. A script that has run dry cancels this tracker for good.
        if (s_script != nullptr && s_current == this) {
            if (s_script->mEvents.empty())
                d->cancelled = true;
            else {
                d->queue.push_back(s_script->mEvents.front());
                s_script->mEvents.pop_front();
            }
        }
        // A quitting application runs no more loops (exec answers -1 at once): end the tracking.
        while (d->queue.empty() && !d->cancelled) {
            if (d->loop.exec() < 0)
                d->cancelled = true;
        }
        // Events queued before a cancellation are still handed out first. Cancelled itself ignores
        // the mask, so a caller must handle it even if it did not ask for it.
        if (d->queue.empty()) {
            d->lastWasPress = false;
            return {TrackedEvent::Kind::Cancelled, d->last};
        }
        const TrackedEvent event = d->queue.front();
        d->queue.pop_front();
        // Periodic and wheel events hold a copy of the location from when they were queued. With a
        // move to B queued ahead of a wheel event stamped A, taking the wheel's location would set
        // the pointer back from B to A. Events outside the mask still update it.
        if (event.kind != TrackedEvent::Kind::Periodic && event.kind != TrackedEvent::Kind::ScrollWheel)
            d->last = event.mouse;
        if (!mask.testFlag(event.kind))
            continue;
        d->lastWasPress = event.kind == TrackedEvent::Kind::LeftMouseDown;
        if (s_script != nullptr && s_script->mHook)
            s_script->mHook(event);
        return event;
    }
}

void EventTracker::dropReleaseOfEndingPress()
{
    // Applies only if the last event handed out was a press. Scripted trackers have no source and
    // so never set the flag.
    if (d->lastWasPress && d->source != nullptr)
        s_dropRelease = true;
}

bool EventTracker::feed(const MouseEvent& event)
{
    // Refusing while a script is installed keeps real mouse input out of the scripted sequence.
    if (s_current == nullptr || s_script != nullptr || s_current->d->cancelled)
        return false;
    s_current->d->push({trackedKind(event.kind), event});
    return true;
}

bool EventTracker::isTracking()
{
    return s_current != nullptr;
}

bool EventTracker::canTrack()
{
    return s_current == nullptr && (s_script != nullptr || s_feedingView != nullptr);
}

void EventTracker::cancelFor(const QObject* view)
{
    if (s_current != nullptr && s_current->d->source == view)
        s_current->d->cancel();
}

bool EventTracker::takeDroppedRelease()
{
    const bool drop = s_dropRelease;
    s_dropRelease = false;
    return drop;
}

}  // namespace platform
