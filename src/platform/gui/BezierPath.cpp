/*
 * Builds, edits, measures and reverses paths, and converts them to and from Qt's painter types. A
 * path is held as three lists that must stay in step: a type per element, the sorted indexes of
 * the curves, and the packed points, from which slotOf finds where an element's points begin.
 * Elements enter through appendElement or appendPath, which extend all three. Loops use
 * elements(), whose iterator carries the slot along, while elementAt searches for it anew. Bounds
 * of straight paths are computed directly; other geometry questions build a QPainterPath first.
 */
#include "platform/gui/BezierPath.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {

namespace {

// Control-point distance of a cubic quarter circle of radius 1.
constexpr double kQuarterCircle = 0.5522847498307936;

// Compares exactly, because QPointF's own == tolerates small differences.
bool samePoint(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// QPainterPath drops points beyond these.
bool isPainterCoordinate(double c)
{
    return std::isfinite(c) && std::abs(c) < 1e128;
}

// The box of a path of moves and lines as QPainterPath finds it, without building one: its
// points, less each move that the next move replaces. None for a path with a curve, without
// a leading move or with a point QPainterPath drops; it has its own rules for those.
std::optional<QRectF> straightPathBox(const BezierPath& path)
{
    using Type = BezierPath::ElementType;
    const int count = path.elementCount();
    if (count == 0 || path.elementAt(0).type != Type::MoveTo)
        return std::nullopt;
    QPointF low;
    QPointF high;
    bool any = false;
    int index = 0;
    for (const BezierPath::Element& e : path.elements()) {
        const int i = index++;
        if (e.type == Type::CurveTo)
            return std::nullopt;
        if (e.type == Type::Close)
            continue;
        // A move that the next move replaces; a close between them leaves nothing behind.
        int next = i + 1;
        while (next < count && path.elementAt(next).type == Type::Close)
            ++next;
        // A trailing move has no successor and still counts: move (0,0), line (1,1), move (5,5)
        // gives a box reaching (5,5).
        const bool replaced = e.type == Type::MoveTo && next < count && path.elementAt(next).type == Type::MoveTo;
        if (replaced)
            continue;
        const QPointF p = e.points[0];
        if (!isPainterCoordinate(p.x()) || !isPainterCoordinate(p.y()))
            return std::nullopt;
        // The first point seeds both corners, so the default (0,0) never widens the box.
        low = any ? QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y())) : p;
        high = any ? QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y())) : p;
        any = true;
    }
    return QRectF(low, high);
}

}  // namespace

bool BezierPath::Element::operator==(const Element& other) const
{
    return type == other.type && samePoint(points[0], other.points[0]) && samePoint(points[1], other.points[1])
        && samePoint(points[2], other.points[2]);
}

BezierPath BezierPath::rect(const QRectF& rect)
{
    BezierPath path;
    path.appendRect(rect);
    return path;
}

BezierPath BezierPath::ovalInRect(const QRectF& rect)
{
    BezierPath path;
    path.appendOvalInRect(rect);
    return path;
}

BezierPath BezierPath::line(QPointF from, QPointF to)
{
    BezierPath path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

// The result never holds a Close: a sub-path closed in Qt arrives as plain lines and curves that
// end on its first point.
BezierPath BezierPath::fromQPainterPath(const QPainterPath& source)
{
    BezierPath path;
    path.setWindingRule(source.fillRule() == Qt::OddEvenFill ? WindingRule::EvenOdd : WindingRule::NonZero);
    for (int i = 0; i < source.elementCount(); ++i) {
        const QPainterPath::Element e = source.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            path.moveTo(e);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(e);
            break;
        case QPainterPath::CurveToElement:
            // Qt spreads a cubic over three elements: control 1 here, then control 2 and the end
            // point as data elements. All three are consumed at once, so the index skips the two
            // data elements.
            if (i + 2 < source.elementCount()) {
                path.curveTo(source.elementAt(i + 2), e, source.elementAt(i + 1));
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return path;
}

BezierPath::ElementRange::Iterator& BezierPath::ElementRange::Iterator::operator++()
{
    // The type has to be read before the index moves on, since it tells how many slots the element
    // being left takes up.
    mSlot += mPath->mTypes[mIndex] == ElementType::CurveTo ? 3 : 1;
    ++mIndex;
    return *this;
}

// Slots the type doesn't use are left unread, so those points stay (0,0); this is what makes a
// close's endPoint (0,0).
BezierPath::Element BezierPath::elementAtSlot(int index, qsizetype slot) const
{
    Element e;
    e.type = mTypes[index];
    for (int i = 0; i < e.pointCount(); ++i)
        e.points[i] = mPoints.at(slot + i);
    return e;
}

// Each curve before the element adds two slots beyond the usual one. For move, curve, line,
// mCurves is {1}: the line at index 2 gives 2 + 2 * 1 = 4, after slot 0 for the move and 1 to 3
// for the curve. lower_bound stops at the index itself, so a curve doesn't count itself.
qsizetype BezierPath::slotOf(int index) const
{
    const auto curvesBefore = std::lower_bound(mCurves.cbegin(), mCurves.cend(), index) - mCurves.cbegin();
    return index + 2 * curvesBefore;
}

BezierPath::Element BezierPath::elementAt(int index) const
{
    Q_ASSERT(index >= 0 && index < elementCount());
    return elementAtSlot(index, slotOf(index));
}

void BezierPath::appendElement(const Element& element)
{
    if (element.type == ElementType::CurveTo) {
        // elementCount() is the size of mTypes, so this is the new element's index only as long as
        // the type is appended last.
        mCurves.append(elementCount());
        for (const QPointF& point : element.points)
            mPoints.append(point);
    } else {
        // A close stores a dummy point, because slotOf relies on every element having at least one
        // slot.
        mPoints.append(element.type == ElementType::Close ? QPointF() : element.points[0]);
    }
    mTypes.append(element.type);
}

// Drops the elements only; line width, dash, winding rule and the other settings stay, which
// reversed() depends on.
void BezierPath::removeAllPoints()
{
    mTypes.clear();
    mCurves.clear();
    mPoints.clear();
}

void BezierPath::reserve(int elementCount)
{
    mTypes.reserve(elementCount);
    mPoints.reserve(elementCount);
}

void BezierPath::moveTo(QPointF point)
{
    appendElement({ElementType::MoveTo, {point, QPointF(), QPointF()}});
}

void BezierPath::lineTo(QPointF point)
{
    appendElement({ElementType::LineTo, {point, QPointF(), QPointF()}});
}

void BezierPath::curveTo(QPointF end, QPointF control1, QPointF control2)
{
    // The end point comes first in the arguments but last in storage, after both controls.
    appendElement({ElementType::CurveTo, {control1, control2, end}});
}

void BezierPath::close()
{
    appendElement({ElementType::Close, {}});
}

void BezierPath::appendRect(const QRectF& r)
{
    reserve(elementCount() + 5);
    moveTo(QPointF(r.left(), r.top()));
    lineTo(QPointF(r.right(), r.top()));
    lineTo(QPointF(r.right(), r.bottom()));
    lineTo(QPointF(r.left(), r.bottom()));
    close();
}

// For a 20 by 10 box at (0,0) the centre is (10,5) and the start (20,5). The first quarter ends at
// (10,10) with controls near (20,7.76) and (15.52,10), the radii 10 and 5 each scaled by
// kQuarterCircle.
void BezierPath::appendOvalInRect(const QRectF& r)
{
    const double rx = r.width() / 2;
    const double ry = r.height() / 2;
    const double cx = r.left() + rx;
    const double cy = r.top() + ry;
    const double kx = rx * kQuarterCircle;
    const double ky = ry * kQuarterCircle;
    moveTo(QPointF(cx + rx, cy));
    curveTo(QPointF(cx, cy + ry), QPointF(cx + rx, cy + ky), QPointF(cx + kx, cy + ry));
    curveTo(QPointF(cx - rx, cy), QPointF(cx - kx, cy + ry), QPointF(cx - rx, cy + ky));
    curveTo(QPointF(cx, cy - ry), QPointF(cx - rx, cy - ky), QPointF(cx - kx, cy - ry));
    curveTo(QPointF(cx + rx, cy), QPointF(cx + kx, cy - ry), QPointF(cx + rx, cy - ky));
    close();
}

void BezierPath::appendArc(QPointF centre, double radius, double startDegrees, double endDegrees, bool clockwise)
{
    // The sweep is brought to 0..360, or -360..0 when clockwise. From 350 to 10 degrees it goes
    // from -340 to 20; clockwise from 0 to 90 it goes from 90 to -270.
    double sweep = endDegrees - startDegrees;
    if (clockwise) {
        while (sweep > 0)
            sweep -= 360;
        while (sweep < -360)
            sweep += 360;
    } else {
        while (sweep < 0)
            sweep += 360;
        while (sweep > 360)
            sweep -= 360;
    }
    const auto pointAt = [&](double radians) {
        return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
    };
    double angle = startDegrees * std::numbers::pi / 180;
    if (isEmpty())
        moveTo(pointAt(angle));
    else
        lineTo(pointAt(angle));
    // One cubic covers at most 90 degrees, so 270 takes three. The small subtraction keeps
    // rounding noise from adding a piece, and the minimum of 1 avoids dividing by zero when the
    // sweep is 0.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / 90 - 1e-9)));
    const double step = sweep / pieces * std::numbers::pi / 180;
    // The handle length that fits a cubic to an arc of this step; for 90 degrees it is about
    // 0.5523 radii, matching kQuarterCircle. It is negative for a clockwise step, which turns the
    // tangents below around.
    const double handle = 4.0 / 3.0 * std::tan(step / 4) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double next = angle + step;
        const QPointF from = pointAt(angle);
        const QPointF to = pointAt(next);
        const QPointF c1 = from + QPointF(-std::sin(angle), std::cos(angle)) * handle;
        const QPointF c2 = to - QPointF(-std::sin(next), std::cos(next)) * handle;
        curveTo(to, c1, c2);
        angle = next;
    }
}

// Takes the other path's elements but not its settings.
void BezierPath::appendPath(const BezierPath& other)
{
    // Read before mTypes grows: the other path's curve indexes count from its own start and have
    // to be shifted by the elements already here.
    const int offset = elementCount();
    for (const int curve : other.mCurves)
        mCurves.append(offset + curve);
    mTypes.append(other.mTypes);
    mPoints.append(other.mPoints);
}

// The caller must pass a valid index. Only as many points as the type uses are written, so a close
// is left as it was.
void BezierPath::setElementPoints(int index, const std::array<QPointF, 3>& points)
{
    const qsizetype slot = slotOf(index);
    const int count = Element{mTypes[index], {}}.pointCount();
    for (int i = 0; i < count; ++i)
        mPoints.set(slot + i, points[i]);
}

// Walks the whole path, because a close returns to the first point of its sub-path, which only the
// last move tells. An empty path gives (0,0).
QPointF BezierPath::currentPoint() const
{
    QPointF current;
    QPointF start;
    for (const Element& e : elements()) {
        if (e.type == ElementType::Close) {
            current = start;
            continue;
        }
        current = e.endPoint();
        if (e.type == ElementType::MoveTo)
            start = current;
    }
    return current;
}

void BezierPath::setLineDash(const QList<double>& pattern, double phase)
{
    mDashPattern = pattern;
    mDashPhase = phase;
}

QRectF BezierPath::bounds() const
{
    if (isEmpty())
        return {};
    if (const std::optional<QRectF> box = straightPathBox(*this))
        return *box;
    return toQPainterPath().boundingRect();
}

QRectF BezierPath::controlPointBounds() const
{
    if (isEmpty())
        return {};
    // Without curves there are no control points, so this box is the same as that of bounds().
    if (const std::optional<QRectF> box = straightPathBox(*this))
        return *box;
    return toQPainterPath().controlPointRect();
}

bool BezierPath::contains(QPointF point) const
{
    return !isEmpty() && toQPainterPath().contains(point);
}

// Splits the path into runs, then writes each run backwards in the original run order. Open A, B,
// C becomes C, B, A; closed A, B, C becomes A, C, B, A and a close, so it keeps its starting
// point.
BezierPath BezierPath::reversed() const
{
    // One run per sub-path: its first point, its segments with their end points, closed or not.
    struct Run {
        QPointF start;
        QList<Element> segments;
        QList<QPointF> ends;
        bool closed = false;
    };
    QList<Run> runs;
    bool open = false;
    QPointF current;
    for (const Element& e : elements()) {
        switch (e.type) {
        case ElementType::MoveTo:
            runs.append({e.points[0], {}, {}, false});
            open = true;
            current = e.points[0];
            break;
        case ElementType::LineTo:
        case ElementType::CurveTo:
            // A segment with no move before it starts a run at the current point: the closed
            // sub-path's start, or (0,0) at the head of the path.
            if (!open)
                runs.append({current, {}, {}, false});
            open = true;
            runs.last().segments.append(e);
            runs.last().ends.append(e.endPoint());
            current = e.endPoint();
            break;
        case ElementType::Close:
            // A close with no open run, such as a second one in a row, is dropped.
            if (open) {
                runs.last().closed = true;
                current = runs.last().start;
            }
            open = false;
            break;
        }
    }
    // Copying first and then clearing the elements carries the stroke settings and winding rule
    // over.
    BezierPath result = *this;
    result.removeAllPoints();
    for (const Run& run : std::as_const(runs)) {
        const QPointF last = run.ends.isEmpty() ? run.start : run.ends.last();
        if (run.closed) {
            // Start where the sub-path starts and run the closing side first.
            result.moveTo(run.start);
            // Skipped when the last segment already ended on the start, where it would add a side
            // of no length.
            if (!samePoint(run.start, last))
                result.lineTo(last);
        } else {
            result.moveTo(last);
        }
        for (qsizetype s = run.segments.size() - 1; s >= 0; --s) {
            const Element& e = run.segments[s];
            const QPointF to = s > 0 ? run.ends[s - 1] : run.start;
            // Run backwards, a curve meets its second control first, so the two swap places.
            if (e.type == ElementType::CurveTo)
                result.curveTo(to, e.points[1], e.points[0]);
            else
                result.lineTo(to);
        }
        if (run.closed)
            result.close();
    }
    return result;
}

BezierPath BezierPath::transformed(const QTransform& transform) const
{
    BezierPath result = *this;
    result.applyTransform(transform);
    return result;
}

void BezierPath::applyTransform(const QTransform& transform)
{
    // A close's unused slot is mapped too; it is never read.
    mPoints.applyTransform(transform);
}

bool BezierPath::operator==(const BezierPath& other) const
{
    // Equal type lists mean equal lengths, so the second iterator below can't run past its end.
    if (mTypes != other.mTypes)
        return false;
    ElementRange::Iterator theirs = other.elements().begin();
    for (const Element& e : elements()) {
        if (!(e == *theirs))
            return false;
        ++theirs;
    }
    return mLineWidth == other.mLineWidth && mLineCap == other.mLineCap
        && mLineJoin == other.mLineJoin && mMiterLimit == other.mMiterLimit && mDashPattern == other.mDashPattern
        && mDashPhase == other.mDashPhase && mWindingRule == other.mWindingRule;
}

QPainterPath BezierPath::toQPainterPath() const
{
    QPainterPath path;
    path.setFillRule(mWindingRule == WindingRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    QPointF start;
    bool afterClose = false;
    for (const Element& e : elements()) {
        // A segment after a close gets an explicit move to the closed sub-path's first point.
        // `start` changes only on a move, so it still holds after several closes.
        if (afterClose && e.type != ElementType::MoveTo && e.type != ElementType::Close)
            path.moveTo(start);
        afterClose = false;
        switch (e.type) {
        case ElementType::MoveTo:
            path.moveTo(e.points[0]);
            start = e.points[0];
            break;
        case ElementType::LineTo:
            path.lineTo(e.points[0]);
            break;
        case ElementType::CurveTo:
            path.cubicTo(e.points[0], e.points[1], e.points[2]);
            break;
        case ElementType::Close:
            path.closeSubpath();
            afterClose = true;
            break;
        }
    }
    return path;
}

QPen BezierPath::pen(const QColor& colour) const
{
    QPen pen(colour);
    pen.setWidthF(mLineWidth);
    // Both tables are indexed by enum value, so their order must follow LineCap and LineJoin.
    static constexpr Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    static constexpr Qt::PenJoinStyle joins[] = {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin};
    pen.setCapStyle(caps[int(mLineCap)]);
    pen.setJoinStyle(joins[int(mLineJoin)]);
    // Qt measures the miter from the join point, in line widths: half the ratio used here.
    pen.setMiterLimit(mMiterLimit / 2);
    if (!mDashPattern.isEmpty()) {
        // Qt's dashes are in line widths and come in pairs; an odd pattern repeats.
        const double unit = mLineWidth > 0 ? mLineWidth : 1.0;
        QList<qreal> dashes;
        // Pattern {6, 2, 4} at line width 2 becomes 3, 1, 2, 3, 1, 2. Each length is at least 1e-6
        // before the division, so no entry is zero.
        const qsizetype count = mDashPattern.size() % 2 == 0 ? mDashPattern.size() : mDashPattern.size() * 2;
        for (qsizetype i = 0; i < count; ++i)
            dashes.append(std::max(mDashPattern[i % mDashPattern.size()], 1e-6) / unit);
        pen.setDashPattern(dashes);
        pen.setDashOffset(mDashPhase / unit);
    }
    return pen;
}

}  // namespace platform
