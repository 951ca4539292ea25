/*
 * Converts between places on a path and three ways of naming them: a position from 0 to 1 shared
 * evenly among the segments, an element with a parameter, and a length run from the start. The
 * even positions ignore how long segments are, so 0.5 need not be halfway by length. Lengths are
 * summed segment by segment with a SubpathWalker, curves being halved until they are nearly
 * straight. The functions that turn a length into a parameter and back use the same error bound,
 * which keeps their results in step.
 */
#include "geometry/PathPositions.h"

#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathIntersections.h"
#include "geometry/PathStrokeHit.h"
#include "geometry/PointFunctions.h"
#include "geometry/SegmentPolynomial.h"
#include "geometry/SubpathQueries.h"
#include "geometry/SubpathWalker.h"

#include <QDebug>

#include <cmath>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// Halvings stop here, so that unusable coordinates (not a number, infinite) end.
constexpr int kMaxHalvings = 16;

double chordOf(const CubicSegment& b)
{
    return LineLength(b[0], b[3]);
}

// The curve is never longer than this polygon nor shorter than its chord, so the difference of the
// two bounds the error of using either.
double polygonOf(const CubicSegment& b)
{
    return LineLength(b[0], b[1]) + LineLength(b[1], b[2]) + LineLength(b[2], b[3]);
}

// The chord once the control polygon is within the error of it.
double arcLength(const CubicSegment& b, double maximumError, int depth = 0)
{
    const double chord = chordOf(b);
    // The negated test also ends at once when a length is not a number.
    if (!(polygonOf(b) - chord > maximumError) || depth >= kMaxHalvings)
        return chord;
    CubicSegment left;
    CubicSegment right;
    subdivideBezierAtT(b, left, right, 0.5);
    // Each half gets half the allowance, so the errors of all pieces together stay within the
    // caller's, unless the halving limit ends the split first.
    return arcLength(left, maximumError / 2, depth + 1) + arcLength(right, maximumError / 2, depth + 1);
}

struct LengthReached {
    double length = 0;
    double parameter = 0;
};

// How far along the cubic the target length lies.
LengthReached arcLengthTo(const CubicSegment& b, double target, double maximumError, int depth = 0)
{
    const double polygon = polygonOf(b);
    // The polygon is the upper bound, so a target at or past it uses up the whole piece.
    if (polygon <= target)
        return {arcLength(b, maximumError), 1};
    if (!(polygon - chordOf(b) > maximumError) || depth >= kMaxHalvings) {
        // The piece is nearly straight here, so length and parameter are taken as proportional: a
        // target of 4 on a polygon of 10 gives 0.4.
        const double share = target / polygon;
        return share >= 1 ? LengthReached{polygon, 1} : LengthReached{target, share};
    }
    CubicSegment left;
    CubicSegment right;
    subdivideBezierAtT(b, left, right, 0.5);
    const LengthReached first = arcLengthTo(left, target, maximumError / 2, depth + 1);
    // Parameters of a half are mapped back to the whole: 0.6 in the left half is 0.3, and 0.6 in
    // the right half is 0.5 + 0.3 = 0.8.
    if (first.length >= target)
        return {first.length, first.parameter / 2};
    const LengthReached second = arcLengthTo(right, target - first.length, maximumError / 2, depth + 1);
    return {first.length + second.length, 0.5 + second.parameter / 2};
}

CubicSegment cubicOf(const SubpathWalker& walker)
{
    const auto& p = walker.points();
    return {p[0], p[1], p[2], p[3]};
}

double segmentLength(const SubpathWalker& walker, double maximumError)
{
    if (walker.isCurve())
        return arcLength(cubicOf(walker), maximumError);
    return LineLength(walker.segmentStart(), walker.segmentEnd());
}

// The parameter at which what remains of a length ends on the segment, at most 1.
double parameterForRemainder(const SubpathWalker& walker, double remainder, double length, double maximumError)
{
    // Stays 0 for a straight segment without length, which avoids dividing by zero.
    double parameter = 0;
    if (walker.isCurve())
        parameter = arcLengthTo(cubicOf(walker), remainder, maximumError).parameter;
    else if (length > 0)
        parameter = remainder / length;
    return std::min(parameter, 1.0);
}

double maximumErrorFor(const BezierPath& path)
{
    // Shares an error of 0.5 for the whole path among its elements; with 10 elements each segment
    // may be off by 0.05.
    return 0.5 / std::max(1, path.elementCount());
}

// Where the sub-path of a close begins: the move right after the nearest earlier close,
// else element 0's point.
QPointF closeTarget(const BezierPath& path, int close)
{
    for (int i = close - 1; i >= 0; --i) {
        if (path.elementAt(i).type == ElementType::Close) {
            if (i + 1 < path.elementCount() && path.elementAt(i + 1).type == ElementType::MoveTo)
                return path.elementAt(i + 1).points[0];
            break;
        }
    }
    return path.elementAt(0).points[0];
}

}  // namespace

QPointF endPointForSegment(const BezierPath& path, int element)
{
    // An index out of range gives the origin, which is also what an empty path yields in
    // pointInfoForPosition.
    if (element < 0 || element >= path.elementCount())
        return QPointF();
    const BezierPath::Element& e = path.elementAt(element);
    return e.type == ElementType::Close ? path.elementAt(0).points[0] : e.endPoint();
}

PathPointInfo pointInfoForPosition(const BezierPath& path, double position)
{
    const int n = path.elementCount();
    if (n < 2)
        return {endPointForSegment(path, 0), QPointF()};
    int index = 0;
    double fraction = 0;
    // At 1 and above, the last segment is taken at its end, since an index of n - 1 would have no
    // element after it.
    if (position >= 1) {
        index = n - 2;
        fraction = 1;
    } else if (position > 0) {
        // With 5 elements there are 4 segments: position 0.6 gives 2.4, so the segment that ends
        // at element 3, at fraction 0.4.
        const double spread = (n - 1) * position;
        index = int(std::floor(spread));
        fraction = spread - index;
    }
    const QPointF start = endPointForSegment(path, index);
    const BezierPath::Element& segment = path.elementAt(index + 1);
    switch (segment.type) {
    case ElementType::CurveTo: {
        const SegmentPolynomial cubic = cubicSegment(start, segment.points[0], segment.points[1], segment.points[2]);
        return {cubic.pointAt(fraction), cubic.derivativeAt(fraction)};
    }
    case ElementType::Close: {
        const QPointF target = closeTarget(path, index + 1);
        return {start + (target - start) * fraction, target - start};
    }
    default:
        return {start + (segment.points[0] - start) * fraction, segment.points[0] - start};
    }
}

QPointF pointForPositionAndOffset(const BezierPath& path, double position, double offset)
{
    const PathPointInfo info = pointInfoForPosition(path, position);
    QPointF t = info.derivative;
    const double norm = std::hypot(t.x(), t.y());
    // Without a usable direction there is no side to shift to, so the point is returned without
    // the offset.
    if (!(norm >= 1e-15))
        return info.point;
    // Tangents are made to point towards +x, so the offset falls on the same side whichever way
    // the path runs. Both (3, 4) and (-3, -4) shift the point by (8, -6) for an offset of 10.
    if (t.x() < 0)
        t = -t;
    return info.point + QPointF(t.y(), -t.x()) * (offset / norm);
}

double normalForPosition(const BezierPath& path, double position)
{
    // The angle, in degrees, of the tangent turned by +90: a tangent along +x gives 90.
    const QPointF t = pointInfoForPosition(path, position).derivative;
    return float(std::atan2(t.x(), -t.y()) * 180.0 / M_PI);
}

double positionForPoint(const BezierPath& path, QPointF point)
{
    double parameter = 0;
    const int element = segmentHitByPoint(path, point, 5.0, &parameter);
    if (element == 0 || path.elementCount() < 2)
        return 0.5;
    // Undoes the spreading in pointInfoForPosition: element 3 at parameter 0.4 of 5 elements gives
    // 2.4 / 4 = 0.6. Element 0 has no segment before it and is answered with the middle, 0.5.
    return ((element - 1) + parameter) / (path.elementCount() - 1);
}

std::optional<QPointF> pointForPosition(const BezierPath& path, PathPosition position)
{
    const int i = position.elementIndex;
    const double t = position.parameter;
    if (i < 0 || i >= path.elementCount()) {
        qWarning().noquote() << QStringLiteral("Segment %1 is out of range").arg(i);
        return std::nullopt;
    }
    // Close to either end the stored point is returned instead of a computed one, so joints come
    // out without rounding. A close stores no point and is worked out below even at 1.
    if (t < 1e-10)
        return currentpointForSegment(path, i);
    const BezierPath::Element& e = path.elementAt(i);
    if (t > 0.9999999999 && e.type != ElementType::Close)
        return e.endPoint();
    const std::optional<QPointF> start = currentpointForSegment(path, i);
    if (!start)
        return std::nullopt;
    switch (e.type) {
    case ElementType::CurveTo:
        return cubicSegment(*start, e.points[0], e.points[1], e.points[2]).pointAt(t);
    case ElementType::MoveTo:
    case ElementType::LineTo:
        return *start + (e.points[0] - *start) * t;
    case ElementType::Close: {
        const int move = subpathStartingElementForElement(path, i);
        if (move < 0) {
            qWarning().noquote() << QStringLiteral("Segment %1 has no preceding moveto").arg(i);
            return std::nullopt;
        }
        return *start + (path.elementAt(move).points[0] - *start) * t;
    }
    }
    return std::nullopt;
}

double lengthToSegment(const BezierPath& path, int element, double parameter, double* total)
{
    SubpathWalker walker;
    if (!walker.start(path, 0, false)) {
        if (total != nullptr)
            *total = 0;
        return 0;
    }
    const double maximumError = maximumErrorFor(path);
    double length = 0;
    double sum = 0;
    bool reached = false;
    // Segments before the element count whole, then its part up to the parameter. Lines of 10, 20
    // and 30 with element 2 at 0.5 give 10 + 10 = 20 and a total of 60. An element past the last
    // segment gives the whole length.
    while (walker.next()) {
        const double segment = segmentLength(walker, maximumError);
        if (!reached) {
            if (walker.segmentIndex() < element) {
                length += segment;
            } else {
                reached = true;
                if (parameter > 0) {
                    if (walker.isCurve()) {
                        CubicSegment left;
                        CubicSegment right;
                        // A curve's parameter is not a share of its length, so the curve is split
                        // there and the left part measured.
                        subdivideBezierAtT(cubicOf(walker), left, right, std::min(parameter, 1.0));
                        length += arcLength(left, maximumError);
                    } else {
                        length += std::min(parameter, 1.0) * segment;
                    }
                }
                // Only a caller who wants the total needs the rest of the walk.
                if (total == nullptr)
                    return length;
            }
        }
        sum += segment;
    }
    if (total != nullptr)
        *total = sum;
    return length;
}

int segmentAndParameterAfterLength(const BezierPath& path, double length, bool fractional, double* parameter)
{
    if (parameter != nullptr)
        *parameter = 0;
    SubpathWalker walker;
    // A length that is not above 0, or a path that cannot be walked, gives element 0 at parameter
    // 0.
    if (!(length > 0) || !walker.start(path, 0, false))
        return 0;
    const double maximumError = maximumErrorFor(path);
    if (fractional) {
        if (length >= 1) {
            if (parameter != nullptr)
                *parameter = 1;
            return path.elementCount() - 1;
        }
        double sum = 0;
        // A copy does the measuring, so that walker itself still stands at the start for the
        // search below.
        SubpathWalker measure = walker;
        while (measure.next())
            sum += segmentLength(measure, maximumError);
        length *= sum;
        int last = 0;
        while (walker.next()) {
            last = walker.segmentIndex();
            const double segment = segmentLength(walker, maximumError);
            if (segment > length) {
                if (parameter != nullptr)
                    *parameter = parameterForRemainder(walker, length, segment, maximumError);
                return last;
            }
            length -= segment;
        }
        if (parameter != nullptr)
            *parameter = 1;
        return last;
    }
    int last = 0;
    while (walker.next()) {
        last = walker.segmentIndex();
        const double segment = segmentLength(walker, maximumError);
        // A plain length that ends on a joint stays on the segment it completes: 30 along lines of
        // 10, 20 and 30 gives element 2 at 1.
        if (!(segment < length)) {
            if (parameter != nullptr)
                *parameter = parameterForRemainder(walker, length, segment, maximumError);
            return last;
        }
        length -= segment;
    }
    // The length goes beyond the path, so the end of the last segment is the answer.
    if (parameter != nullptr)
        *parameter = 1;
    return last;
}
