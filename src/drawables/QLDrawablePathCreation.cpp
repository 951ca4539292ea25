// The path object's creation loops: each takes over the press that made the object and
// pulls the press's events from the event tracker until its gesture ends.

#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableOwner.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLStrokeAreaIndex.h"
#include "drawables/QLStrokeHost.h"
#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathPointMoving.h"
#include "geometry/BezierPathEditing.h"
#include "platform/gui/EventTracker.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

using platform::BezierPath;
using platform::EventTracker;
using platform::TrackedEvent;
using Kind = TrackedEvent::Kind;

namespace {

// Runs the interactive drawing of a new path, from the press that made it to the event that ends
// it. The edit mode selects a loop, which sets a starting path and then passes tracked events to
// its own step function. The steps change mPathToDraw as the pointer moves and answer whether to
// go on, end, or end together with the press. Finishing puts the object into editing mode and, for
// an ended press, informs the host. A step that changes mPathToDraw in place must invalidate the
// cache itself, and the host is looked up before tracking because a step may take the object off
// its layer.
constexpr float kAngleStep = 0.785f;
// Part code of the end point of element 1, the line that follows the initial move. The polygon
// loop uses the same numbering: 4 * 1 + 4 = 8.
constexpr int kEndPointPart = 8;
// A click this close to the start point closes a polygon or a bezier path.
constexpr double kCloseDistance = 3.0;
// The open head shown while an arrow line is dragged, and the closed one it ends with.
constexpr double kDrawnArrowLength = 10.0;
constexpr double kDraggedArrowAngle = 22.0;
constexpr double kFinishedArrowAngle = 28.0;
constexpr double kJog = 0.05;
constexpr double kRowEpsilon = std::numeric_limits<float>::epsilon();

// Cancelled is in none of the three masks, yet the steps test for it, so a mask is not the full
// list of kinds a step must handle.
const platform::TrackedEventMask kLineEvents = platform::TrackedEventMask(Kind::LeftMouseDown) | Kind::LeftMouseUp
                                               | Kind::MouseMoved | Kind::LeftMouseDragged | Kind::Periodic
                                               | Kind::ScrollWheel;
const platform::TrackedEventMask kFreehandEvents = platform::TrackedEventMask(Kind::LeftMouseDown)
                                                   | Kind::LeftMouseUp | Kind::LeftMouseDragged | Kind::Periodic
                                                   | Kind::ScrollWheel;
// Without releases and drags, a shape made by separate clicks is not ended by letting go of the
// first press.
const platform::TrackedEventMask kClickEvents = platform::TrackedEventMask(Kind::LeftMouseDown) | Kind::MouseMoved
                                                | Kind::Periodic | Kind::ScrollWheel;

bool isEraser(const QString& penType)
{
    return penType == QLatin1String("Eraser");
}

bool nearStart(QPointF point, QPointF start)
{
    // The test area is a square with its edges included, not a circle: a point 3 right and 3 down
    // still counts, although it is about 4.2 away.
    return QRectF(start.x() - kCloseDistance, start.y() - kCloseDistance, 2 * kCloseDistance, 2 * kCloseDistance)
        .contains(point);
}

double degreesAbout(QPointF centre, QPointF point)
{
    // The result lies between -180 and 180, and is 0 when both points coincide.
    return std::atan2(point.y() - centre.y(), point.x() - centre.x()) * 180 / std::numbers::pi;
}

platform::MouseEvent asMouseUp(const TrackedEvent& event)
{
    // Only a cancelled event is rewritten, on a copy; other events reach the host with the kind
    // they came with.
    platform::MouseEvent up = event.mouse;
    if (event.kind == Kind::Cancelled)
        up.kind = platform::MouseEvent::Kind::Up;
    return up;
}

QRectF spanOf(QPointF a, QPointF b)
{
    // Normalizing keeps the width and height from being negative: a step from (10, 5) to (4, 5)
    // gives x 4, width 6 and height 0.
    return QRectF(a, b).normalized();
}

// How one event of a creation leaves it: going on, ended, or ended by a press the loop answered.
enum class Step { Go, End, EndPress };

// The event that stopped a loop, kept so that finishCreation can pass it on to the host after
// tracking.
struct Ending {
    TrackedEvent event;
    bool endsPress = false;
};

// The tracking loop of every creation: each event of the mask goes to step until it ends the
// creation.
template <class StepFunction>
Ending trackCreation(EventTracker& tracker, platform::TrackedEventMask mask, StepFunction step)
{
    for (;;) {
        const TrackedEvent event = tracker.nextEventMatchingMask(mask);
        const Step next = step(event);
        if (next != Step::Go)
            return {event, next == Step::EndPress};
    }
}

}  // namespace

bool QLDrawablePath::shouldEndPathCreationWithEvent(const platform::MouseEvent& event)
{
    // The first press of a double click has a count of 1 and is handled as an ordinary click; the
    // second one ends the creation. Loops that add a point per click therefore have an extra
    // element by then.
    return event.kind == platform::MouseEvent::Kind::Down && event.clickCount > 1;
}

void QLDrawablePath::runCreationLoop(QPointF point)
{
    // Returns only when the chosen loop has ended. A mode that creates nothing falls through to
    // the default and leaves the path alone.
    switch (mEditPathMode) {
    case kCreateLine:
        lineCreateLoop(point);
        break;
    case kCreateBezierPath:
        pathCreateLoop(point);
        break;
    case kCreatePolygon:
        polyCreateLoop(point);
        break;
    case kCreateFreehand: {
        // Held in a local so that the same host gets both calls, even when the loop removes this
        // object from its layer.
        QLStrokeHost* host = strokeHost();
        if (host != nullptr)
            host->setIsFreehandDrawing(true);
        freehandCreateLoop(point);
        if (host != nullptr)
            host->setIsFreehandDrawing(false);
        break;
    }
    // Both modes share one loop, which reads mEditPathMode again to tell them apart.
    case kCreateArc:
    case kCreateWedge:
        arcCreateLoop(point);
        break;
    case kCreateLineWithStartArrow:
        lineWithStartArrowCreateLoop(point);
        break;
    case kCreateLineWithEndArrow:
        lineWithEndArrowCreateLoop(point);
        break;
    default:
        break;
    }
}

QPointF QLDrawablePath::trackedPoint(const TrackedEvent& event, bool snapped) const
{
    const QLStrokeHost* host = strokeHost();
    // Without a host there is no page to convert to, and the event's own location is used.
    const QPointF point = host != nullptr ? host->pagePointOfTrackedEvent(event.mouse) : event.mouse.location;
    return snapped ? snappedMousePoint(point) : point;
}

// Shift turns the pointer to the nearest step of 0.785 rad about the anchor; negative
// angles always turn towards zero.
QPointF QLDrawablePath::constrainedPoint(const TrackedEvent& event, QPointF anchor) const
{
    const QPointF point = trackedPoint(event, true);
    if (!event.mouse.has(platform::Modifier::Shift))
        return point;
    const float angle = std::atan2(float(point.y() - anchor.y()), float(point.x() - anchor.x()));
    const float distance = std::hypot(float(point.x() - anchor.x()), float(point.y() - anchor.y()));
    // For an angle of 0.5 the remainder 0.5 exceeds half a step, so it turns up to 0.785. For -0.5
    // the remainder is -0.5, the test fails and the result is 0. The distance to the anchor is
    // kept in both cases.
    const float remainder = std::fmod(angle, kAngleStep);
    const float turned = remainder > kAngleStep / 2 ? angle + (kAngleStep - remainder) : angle - remainder;
    return QPointF(anchor.x() + distance * std::cos(turned), anchor.y() + distance * std::sin(turned));
}

void QLDrawablePath::autoscrollTo(const TrackedEvent& event) const
{
    if (QLStrokeHost* host = strokeHost())
        host->autoscrollForTrackedEvent(event.mouse);
}

void QLDrawablePath::finishCreation(EventTracker& tracker, QLStrokeHost* host, const TrackedEvent& event, bool endsPress)
{
    // Must not happen before the loop is done, since the mode selects the loop and tells a wedge
    // from an arc.
    mEditPathMode = kEditExistingPath;
    refresh();
    // After a plain Step::End the host is not notified and no release is dropped.
    if (!endsPress)
        return;
    if (host != nullptr)
        host->trackingEndedWithMouseUp(asMouseUp(event));
    tracker.dropReleaseOfEndingPress();
}

void QLDrawablePath::lineCreateLoop(QPointF point)
{
    const QPointF start = snappedMousePoint(point);
    // Both ends start on the same point, which gives the drag events an end point to move.
    setPath(BezierPath::line(start, start));
    QLStrokeHost* host = strokeHost();
    EventTracker tracker;
    const Ending ending = trackCreation(tracker, kLineEvents, [&](const TrackedEvent& event) {
        const QPointF p = constrainedPoint(event, start);
        switch (event.kind) {
        case Kind::LeftMouseDragged:
            // Refreshing both before and after the move covers the line's old place as well as its
            // new one. The cache is invalidated in between because setControlPoint works on
            // mPathToDraw directly.
            refresh();
            autoscrollTo(event);
            setControlPoint(mPathToDraw, p, kEndPointPart);
            invalidateCache();
            refresh();
            return Step::Go;
        // A further press ends the loop with the line as it stands, without turning it into a
        // shape.
        case Kind::LeftMouseDown:
            refresh();
            return Step::End;
        case Kind::LeftMouseUp:
        case Kind::Cancelled:
            // A click without movement would leave a line of no length, so its end moves off: (10,
            // 10) becomes (11, 11).
            if (p == start)
                setControlPoint(mPathToDraw, p + QPointF(1, 1), kEndPointPart);
            if (host != nullptr)
                host->noteDocumentChangeDone();
            // Runs last of the changes, because the shape is made from the path as it is now,
            // including the adjusted end point.
            convertToShape();
            refresh();
            return Step::EndPress;
        default:
            refresh();
            return Step::Go;
        }
    });
    finishCreation(tracker, host, ending.event, ending.endsPress);
}

void QLDrawablePath::arrowLineCreateLoop(QPointF point, int pathType)
{
    setPathType(pathType);
    const QPointF start = snappedMousePoint(point);
    setPath(BezierPath::line(start, start));
    QLStrokeHost* host = strokeHost();
    // The head depends on the line's direction, so line and head are rebuilt together from the two
    // end points instead of moving one control point. Any type other than kPathTypeStartArrow gets
    // its head at the end.
    const auto withHead = [pathType, start](QPointF end, double angle, bool closed) {
        const BezierPath line = BezierPath::line(start, end);
        BezierPath result = line;
        result.appendPath(pathType == kPathTypeStartArrow
                              ? bezierPathWithArrowHeadForStartOfLength(line, kDrawnArrowLength, angle, closed)
                              : bezierPathWithArrowHeadForEndOfLength(line, kDrawnArrowLength, angle, closed));
        return result;
    };
    EventTracker tracker;
    const Ending ending = trackCreation(tracker, kLineEvents, [&](const TrackedEvent& event) {
        const QPointF p = constrainedPoint(event, start);
        switch (event.kind) {
        case Kind::LeftMouseDragged:
            autoscrollTo(event);
            setPath(withHead(p, kDraggedArrowAngle, false));
            break;
        // A press can arrive here after a release on the start point has kept the loop going. The
        // path stays as last set.
        case Kind::LeftMouseDown:
            refresh();
            return Step::End;
        case Kind::LeftMouseUp:
        case Kind::Cancelled:
            // A release on the start point keeps the line going; a cancelled one ends it.
            if (p == start && event.kind == Kind::LeftMouseUp)
                break;
            // Only a cancelled event can get here with p on the start point, and the offset then
            // gives the line a direction for its head.
            setPath(withHead(p == start ? p + QPointF(1, 1) : p, kFinishedArrowAngle, true));
            return Step::EndPress;
        default:
            break;
        }
        refresh();
        return Step::Go;
    });
    finishCreation(tracker, host, ending.event, ending.endsPress);
}

// Appends a pointer position to the stroke and returns the rectangle to redraw, or nothing if no
// segment was added. The run holds where the current straight row or column began, so it must be
// the same object for the whole stroke.
std::optional<QRectF> QLDrawablePath::addFreehandPoint(QPointF point, FreehandRun& run)
{
    const int n = mPathToDraw.elementCount();
    const QPointF last = n > 0 ? mPathToDraw.elementAt(n - 1).endPoint() : point;
    // With only the initial move there is no earlier segment to give a direction, so the point is
    // added as it is.
    if (n <= 1) {
        mPathToDraw.lineTo(point);
        return spanOf(last, point);
    }
    const QPointF before = mPathToDraw.elementAt(n - 2).endPoint();
    // Along a row or column, going back over the run adds nothing until the pointer passes
    // the run's start, and then only after a jog, so that the stroke never runs back over
    // itself exactly.
    const auto alongRun = [&](auto coordinate) {
        const double b = coordinate(last);
        const double p = coordinate(point);
        const double r = coordinate(run.start);
        // The direction comes from the last segment drawn, not from the pointer, so points that
        // were skipped do not change it.
        const bool forward = b >= coordinate(before);
        if (forward ? p > b : p < b) {
            mPathToDraw.lineTo(point);
            return std::optional<QRectF>(spanOf(last, point));
        }
        // Take a run from x 10 to 20. Moving back to 15 adds nothing; moving on to 5 passes the
        // start, so the stroke goes to (20.05, y + 0.05) and then to 5. In a run that has just
        // begun the start equals the last point, so a step against the direction passes it at
        // once.
        if (forward ? r > p : p > r) {
            const QPointF jog = last + QPointF(kJog, kJog);
            mPathToDraw.lineTo(jog);
            mPathToDraw.lineTo(point);
            return std::optional<QRectF>(spanOf(last, point));
        }
        return std::optional<QRectF>();
    };
    if (std::abs(point.y() - last.y()) < kRowEpsilon) {
        // Only entering a row sets the start; resetting it on later points would lose the place
        // the pointer has to pass. Columns work the same way.
        if (!run.alongRow)
            run.start = last;
        run.alongRow = true;
        run.alongColumn = false;
        return alongRun([](QPointF p) { return p.x(); });
    }
    if (std::abs(point.x() - last.x()) < kRowEpsilon) {
        if (!run.alongColumn)
            run.start = last;
        run.alongColumn = true;
        run.alongRow = false;
        return alongRun([](QPointF p) { return p.y(); });
    }
    mPathToDraw.lineTo(point);
    // A slanted step ends both kinds of run, so the next straight one records a new start.
    run = {point, false, false};
    return spanOf(last, point);
}

void QLDrawablePath::freehandCreateLoop(QPointF point)
{
    BezierPath stroke;
    stroke.setLineCapStyle(BezierPath::LineCap::Round);
    stroke.setLineJoinStyle(BezierPath::LineJoin::Round);
    stroke.moveTo(point);
    setPath(stroke);
    QLStrokeHost* host = strokeHost();
    const bool erasing = isEraser(penType());
    const double grow = strokeWidth();
    FreehandRun run{point};
    // The strokes an eraser may cut are gathered at the press; its drag events look them up.
    if (erasing && host != nullptr)
        mStrokeAreas = std::make_unique<QLStrokeAreaIndex>(host->hostedObjects(), *this);
    std::optional<QRectF> changed;
    bool redraw = true;
    EventTracker tracker;
    const Ending ending = trackCreation(tracker, kFreehandEvents, [&](const TrackedEvent& event) {
        // Freehand points are snapped only while Shift is held; the other loops here snap each
        // point.
        const QPointF p = trackedPoint(event, event.mouse.has(platform::Modifier::Shift));
        Step next = Step::Go;
        switch (event.kind) {
        case Kind::LeftMouseDragged: {
            if (const std::optional<QRectF> added = addFreehandPoint(p, run))
                changed = changed ? changed->united(*added) : *added;
            // Needed because addFreehandPoint appends to mPathToDraw directly, without setPath.
            invalidateCache();
            autoscrollTo(event);
            if (erasing)
                eraseIntersectingLinesAtPoint(p);
            break;
        }
        case Kind::LeftMouseUp:
        case Kind::Cancelled:
            if (erasing) {
                // An eraser's stroke is only a tool, so it leaves the layer and is not converted
                // to a shape.
                if (auto* group = dynamic_cast<QLGroupHost*>(owner()))
                    group->removeHostedObject(this);
            } else {
                // Compares the release with the press, so a plain click still leaves a short
                // visible segment.
                if (p == point)
                    mPathToDraw.lineTo(p + QPointF(1, 1));
                if (host != nullptr)
                    host->noteDocumentChangeDone();
                convertToShape();
            }
            next = Step::EndPress;
            break;
        case Kind::LeftMouseDown:
            next = Step::EndPress;
            break;
        default:
            break;
        }
        // Only the stroke's new segments are drawn again, on every second event.
        if (redraw && changed) {
            // The first event draws at once, the second only adds to the area, and the third draws
            // both. Growing the area by the stroke width takes in the thickness of the line.
            // Whatever is left at the end is covered by the refresh in finishCreation.
            refreshArea(changed->adjusted(-grow, -grow, grow, grow));
            changed.reset();
        }
        redraw = !redraw;
        return next;
    });
    // The index describes the strokes as they were at the press, so it is kept no longer than this
    // one gesture.
    mStrokeAreas.reset();
    finishCreation(tracker, host, ending.event, ending.endsPress);
}

void QLDrawablePath::polyCreateLoop(QPointF point)
{
    const QPointF start = snappedMousePoint(point);
    setPath(BezierPath::line(start, start));
    // Names the point that follows the pointer, which is the end of the last element; the corners
    // before it stay fixed.
    int moving = kEndPointPart;
    int segments = 1;
    QPointF vertex = start;
    QLStrokeHost* host = strokeHost();
    EventTracker tracker;
    const Ending ending = trackCreation(tracker, kClickEvents, [&](const TrackedEvent& event) {
        if (event.kind == Kind::Cancelled || shouldEndPathCreationWithEvent(event.mouse)) {
            // The last element only follows the pointer and is not a chosen corner. On a double
            // click the first press has just appended it, so dropping it leaves the polygon ending
            // at the clicked corner.
            setPath(bezierPathByRemovingTrailingElements(mPathToDraw, 1));
            return Step::End;
        }
        // Shift measures its angle from the last fixed corner, not from the start of the polygon.
        const QPointF p = constrainedPoint(event, vertex);
        if (event.kind == Kind::MouseMoved) {
            autoscrollTo(event);
            refresh();
            setControlPoint(mPathToDraw, p, moving);
            invalidateCache();
        } else if (event.kind == Kind::LeftMouseDown && nearStart(p, start)) {
            // The segment under the pointer is dropped first, so that close() draws the last side
            // straight from the last corner to the start.
            BezierPath closed = bezierPathByRemovingTrailingElements(mPathToDraw, 1);
            closed.close();
            refresh();
            setPath(closed);
            return Step::End;
        } else if (event.kind == Kind::LeftMouseDown) {
            mPathToDraw.lineTo(p);
            ++segments;
            // The second segment gives 4 * 2 + 4 = 12, the end point of the element just appended.
            moving = 4 * segments + 4;
            vertex = p;
        }
        refresh();
        return Step::Go;
    });
    finishCreation(tracker, host, ending.event, ending.endsPress);
}

void QLDrawablePath::arcCreateLoop(QPointF point)
{
    const QPointF centre = snappedMousePoint(point);
    // Until the radius is fixed, the path is a plain line from the centre to the pointer.
    setPath(BezierPath::line(centre, centre));
    const bool wedge = mEditPathMode == kCreateWedge;
    QLStrokeHost* host = strokeHost();
    // Empty until the first click, so it also tells which of the two stages the loop is in.
    std::optional<double> radius;
    double startAngle = 0.0;
    EventTracker tracker;
    const Ending ending = trackCreation(tracker, kClickEvents, [&](const TrackedEvent& event) {
        const QPointF p = constrainedPoint(event, centre);
        // Tested before the other press branch: a press with a radius already set ends the arc,
        // while the first one falls through to set it.
        if (event.kind == Kind::Cancelled || (event.kind == Kind::LeftMouseDown && radius)) {
            refresh();
            return Step::EndPress;
        }
        if (event.kind == Kind::LeftMouseDown) {
            // With the centre at (0, 0), a click at (3, 4) fixes radius 5 and a start angle of
            // about 53.13 degrees. From then on only the pointer's angle matters, not its
            // distance.
            radius = std::hypot(p.x() - centre.x(), p.y() - centre.y());
            startAngle = degreesAbout(centre, p);
        } else if (event.kind == Kind::MouseMoved && !radius) {
            setControlPoint(mPathToDraw, p, kEndPointPart);
            invalidateCache();
        } else if (event.kind == Kind::MouseMoved) {
            // Built anew on each move and put in place of the radius line. A wedge also starts at
            // the centre and is closed back to it.
            BezierPath arc;
            if (wedge)
                arc.moveTo(centre);
            arc.appendArc(centre, *radius, startAngle, degreesAbout(centre, p));
            if (wedge)
                arc.close();
            setPath(arc);
        }
        refresh();
        return Step::Go;
    });
    finishCreation(tracker, host, ending.event, ending.endsPress);
}

void QLDrawablePath::pathCreateLoop(QPointF point)
{
    const QPointF start = snappedMousePoint(point);
    BezierPath initial;
    initial.moveTo(start);
    // All points of this first curve lie on the start, so the drag of the first press already has
    // an element to shape.
    initial.curveTo(start, start, start);
    setPath(initial);
    // Still in the press that made the object; a later press not yet released.
    bool firstPress = true;
    bool pressed = true;
    // Points passed as nullopt keep their value. The element's points are copied, changed and
    // written back, and the cache is invalidated here so that callers need not do it.
    const auto setPoints = [this](int element, std::optional<QPointF> control1, std::optional<QPointF> control2,
                                  std::optional<QPointF> end) {
        std::array<QPointF, 3> points = mPathToDraw.elementAt(element).points;
        if (control1)
            points[0] = *control1;
        if (control2)
            points[1] = *control2;
        if (end)
            points[2] = *end;
        mPathToDraw.setElementPoints(element, points);
        invalidateCache();
    };
    QLStrokeHost* host = strokeHost();
    EventTracker tracker;
    const Ending ending = trackCreation(tracker, kLineEvents, [&](const TrackedEvent& event) {
        if (event.kind == Kind::Cancelled || shouldEndPathCreationWithEvent(event.mouse))
            return Step::End;
        const QPointF p = trackedPoint(event, true);
        const int current = mPathToDraw.elementCount() - 1;
        if (event.kind == Kind::LeftMouseDragged && firstPress) {
            // Only the control points follow the first drag; the curve's end stays on the start
            // until the pointer moves with no button down.
            setPoints(1, p, p, std::nullopt);
        } else if (event.kind == Kind::LeftMouseDragged && pressed) {
            setPoints(current, p, p, p);
            const QPointF joint = mPathToDraw.elementAt(current - 1).endPoint();
            // The curve before the joint gets its second control point from the pointer's position
            // about that joint, so dragging shapes both neighbouring curves at once.
            setPoints(current - 1, std::nullopt, colinearPointForPoint(p, joint), std::nullopt);
        } else if (event.kind == Kind::LeftMouseUp) {
            firstPress = false;
            pressed = false;
        } else if (event.kind == Kind::MouseMoved && !pressed) {
            // The first control point is left out, because it holds the handle set while the
            // button was down.
            setPoints(current, std::nullopt, p, p);
        } else if (event.kind == Kind::LeftMouseDown && nearStart(p, start)) {
            // The closing curve takes its second control point from the first curve's handle, so
            // the two are matched where they meet at the start.
            const QPointF mirrored = colinearPointForPoint(mPathToDraw.elementAt(1).points[0], start);
            setPoints(current, std::nullopt, mirrored, p);
            return Step::End;
        } else if (event.kind == Kind::LeftMouseDown) {
            // Starts the next curve with all its points on the click; a drag or the following
            // moves then spread them.
            mPathToDraw.curveTo(p, p, p);
            pressed = true;
        }
        refresh();
        return Step::Go;
    });
    // Runs for every way out of the loop, before the final refresh. A double click, for one,
    // leaves the curve that its first press appended.
    setPath(bezierPathByStrippingRedundantElements(mPathToDraw));
    finishCreation(tracker, host, ending.event, ending.endsPress);
}
