// Arrow heads of paths, from the element factory's unit paths.

#include "drawables/QLArrowHeadPaths.h"
#include "drawables/QLDrawablePath.h"
#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathGeometry.h"

#include <QTransform>

#include <cmath>
#include <numbers>

using platform::BezierPath;

namespace {

// Builds the path drawn at the start or end of a line for a numbered head kind. Kinds 1, 7 and 8
// get a head computed from the path itself, while the others place scaled copies of a unit element
// along the path, counted inwards from the chosen end. An empty path, or a kind that has no
// element, gives an empty head. A separate table tells how much length to trim for each kind.
constexpr double kHeadSide = 15.0;

BezierPath shifted(BezierPath path)
{
    // The element is scaled by kHeadSide after this shift, so half a unit here becomes 7.5 in the
    // finished head.
    path.applyTransform(QTransform::fromTranslate(0.5, 0));
    return path;
}

// How many copies of a kind's element a head holds and how they are spaced and scaled.
struct HeadCopies {
    int count;
    double spacing;
    double compression;
};

HeadCopies copiesForKind(int kind)
{
    if (kind == 5)
        return {2, 0.9, 0.75};
    if (kind == 6)
        return {3, 0.8, 0.6};
    // A single copy sits at offset 0, so its spacing and compression do not move it.
    return {1, 1.0, 1.05};
}

}  // namespace

BezierPath QLDrawablePath::arrowHeadForPathStart(const BezierPath& path)
{
    return arrowHeadForPath(path, 1, false);
}

BezierPath QLDrawablePath::arrowHeadForPathEnd(const BezierPath& path)
{
    return arrowHeadForPath(path, 1, true);
}

BezierPath QLDrawablePath::arrowHeadForPath(const BezierPath& path, int kind, bool atEnd)
{
    if (path.isEmpty())
        return {};
    const double length = pathLength(path);
    if (kind == 1 || kind == 7 || kind == 8) {
        const double headLength = std::hypot(kHeadSide, kHeadSide);
        // Two equal sides give 45 degrees; multiplying by 90 instead of 180 halves that to 22.5.
        const double headAngle = std::atan2(kHeadSide, kHeadSide) * 90 / std::numbers::pi;
        BezierPath head = atEnd ? bezierPathWithArrowHeadForEndOfLength(path, headLength, headAngle, true)
                                : bezierPathWithArrowHeadForStartOfLength(path, headLength, headAngle, true);
        if (kind == 8) {
            double slope = 0.0;
            const QPointF point = pointOnPathAtLength(path, atEnd ? length : 0.0, &slope);
            // Centred on the origin, the bar turns about its own middle and looks the same after a
            // half turn, so the end needs no extra rotation.
            BezierPath bar = BezierPath::rect(QRectF(-0.25, -11.25, 0.5, 22.5));
            QTransform place;
            place.translate(point.x(), point.y());
            place.rotateRadians(slope);
            bar.applyTransform(place);
            head.appendPath(bar);
        }
        return head;
    }
    const BezierPath element = arrowHeadElementForKind(kind);
    BezierPath head;
    if (element.isEmpty())
        return head;
    const HeadCopies copies = copiesForKind(kind);
    const bool squeezed = kind == 5 || kind == 6;
    for (int i = 0; i < copies.count; ++i) {
        // Kind 5 steps by 15 * 0.9 * 0.75 = 10.125. Kind 6 steps by 7.2, so its three copies lie
        // 0, 7.2 and 14.4 in from the end.
        const double offset = kHeadSide * i * copies.spacing * copies.compression;
        double slope = 0.0;
        const QPointF point = pointOnPathAtLength(path, atEnd ? length - offset : offset, &slope);
        if (atEnd)
            slope += std::numbers::pi;
        QTransform place;
        // QTransform applies the last call first: the element is scaled, then turned, then moved.
        // In another order the move itself would be scaled or turned.
        place.translate(point.x(), point.y());
        place.rotateRadians(slope);
        place.scale(squeezed ? kHeadSide * copies.spacing : kHeadSide, kHeadSide);
        BezierPath copy = element;
        copy.applyTransform(place);
        head.appendPath(copy);
    }
    return head;
}

BezierPath QLDrawablePath::arrowHeadElementForKind(int kind)
{
    const QLArrowHeadPaths* paths = QLArrowHeadPaths::shared();
    if (paths == nullptr)
        return {};
    BezierPath element;
    switch (kind) {
    case 1:
    case 7:
        element = shifted(paths->arrowhead());
        break;
    case 2:
        element = shifted(paths->inflectedArrowhead());
        break;
    case 3:
        element = paths->oval();
        break;
    case 4:
        element = paths->arrowTailFeatherWithRake(0.6f);
        break;
    case 5:
        element = paths->arrowTailFeatherWithRake(0.71f);
        break;
    case 6:
        element = paths->arrowTailFeatherWithRake(1.0f);
        break;
    case 8: {
        BezierPath head = paths->arrowhead();
        head.appendRect(QRectF(-0.5, -0.5, 0.025, 1.0));
        element = shifted(head);
        break;
    }
    // Kind 0 and unknown kinds end here, and arrowHeadForPath then returns an empty head.
    default:
        return {};
    }
    return element.reversed();
}

float QLDrawablePath::trimLengthForKind(int kind)
{
    switch (kind) {
    case 0:
    case 3:
        return 0.0f;
    case 2:
        return 3.35f;
    case 4:
    case 5:
    case 6:
        return 0.5f;
    // Kinds 1, 7 and 8 land here, and so does a number not listed above.
    default:
        return 4.5f;
    }
}
