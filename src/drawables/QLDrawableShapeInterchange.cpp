// The interchange frames of line kinds kept as shapes.

#include "drawables/QLDrawableShape.h"

#include "drawables/LineInterchange.h"

#include <cmath>

// A null rectangle means that no frame is stored yet. The one made here takes the location as the
// centre and drops the sign of the size: location (100, 80) with size (-40, 20) gives (80, 70, 40,
// 20).
QRectF QLDrawableShape::interchangeFrame()
{
    if (mBounds == QRectF()) {
        const double w = std::fabs(mScale.width());
        const double h = std::fabs(mScale.height());
        mBounds = QRectF(mLocation.x() - w / 2, mLocation.y() - h / 2, w, h);
    }
    return mBounds;
}

void QLDrawableShape::applyCorrection(double dx, double dy)
{
    // Adds the old correction back before taking the new one off, so applying the same correction
    // twice moves nothing. With mDx at 2 and dx at 5, x shifts by -3. It must be worked out before
    // mDx and mDy are overwritten.
    const QPointF moved(mLocation.x() - dx + mDx, mLocation.y() - dy + mDy);
    mDx = float(dx);
    mDy = float(dy);
    // Needed apart from the move, because moveToPoint does nothing when the location comes out
    // equal.
    invalidateAllCaches();
    moveToPoint(moved);
}

QRectF QLDrawableShape::boundsForLineSegmentWithStrokeWidth(int width, std::array<QPointF, 2>& points)
{
    const QRectF frame = interchangeFrame();
    const int type = elementType();
    // Stays empty for lines without an arrow head, which then pass null to the frame calculation.
    std::optional<std::array<QPointF, 3>> head;
    if (type == kQLElementTypeLineWithStartArrow || type == kQLElementTypeDottedLineWithStartArrow)
        head = getStartArrowPointsWithRespectToInitialPosition(true);
    else if (type == kQLElementTypeLineWithEndArrow || type == kQLElementTypeDottedLineWithEndArrow)
        head = getEndArrowPointsWithRespectToInitialPosition(true);
    const InterchangeFrame result =
        ::boundingRectForLineSegmentWithStrokeWidth(width, points, frame, head ? &*head : nullptr);
    // Only the size is stored. The stored origin stays as it was, and the shift of the origin goes
    // into the correction and so into the location.
    mBounds.setSize(result.frame.size());
    applyCorrection(result.dx, result.dy);
    return mBounds;
}

QRectF QLDrawableShape::boundsForRightAngleWithStrokeWidth(int width, std::array<QPointF, 3>& points)
{
    // interchangeFrame also fills mBounds when it is null, so the setSize below works on a frame
    // that has an origin.
    const InterchangeFrame result = ::boundingRectForRightAngleWithStrokeWidth(width, points, interchangeFrame());
    mBounds.setSize(result.frame.size());
    applyCorrection(result.dx, result.dy);
    return result.frame;
}

QRectF QLDrawableShape::boundsForElbowWithStrokeWidth(int width, std::array<QPointF, 4>& points)
{
    const InterchangeFrame result = ::boundingRectForElbowWithStrokeWidth(width, points, interchangeFrame());
    mBounds.setSize(result.frame.size());
    applyCorrection(result.dx, result.dy);
    return result.frame;
}

QRectF QLDrawableShape::boundsForCallOutWithStrokeWidth(int width, std::array<QPointF, 3>& points)
{
    const InterchangeFrame result = ::boundingRectForCallOutWithStrokeWidth(width, points, interchangeFrame());
    mBounds.setSize(result.frame.size());
    applyCorrection(result.dx, result.dy);
    return result.frame;
}

// The path must not be empty, or the index would become -1; the callers test for that first. With
// N = 4 and a path of two elements the indices are 0, 1, 1, 1.
template <std::size_t N>
std::array<QPointF, N> QLDrawableShape::savedPathPoints() const
{
    const platform::BezierPath saved = transformedPathForSaving();
    std::array<QPointF, N> points{};
    for (std::size_t i = 0; i < N; ++i) {
        // A path shorter than its kind repeats its last point.
        const int index = std::min<int>(int(i), saved.elementCount() - 1);
        points[i] = saved.elementAt(index).points[0];
    }
    return points;
}

QRectF QLDrawableShape::updateLineSegmentBoundsWithStrokeWidth(int width)
{
    if (transformedPathForSaving().isEmpty())
        return QRectF();
    // A local copy: what the calculation changes in these points is dropped, and the shape keeps
    // just the frame size and the correction.
    auto points = savedPathPoints<2>();
    return boundsForLineSegmentWithStrokeWidth(width, points);
}

void QLDrawableShape::updateRightAngleBoundsWithStrokeWidth(int width)
{
    if (transformedPathForSaving().isEmpty())
        return;
    auto points = savedPathPoints<3>();
    boundsForRightAngleWithStrokeWidth(width, points);
}

void QLDrawableShape::updateElbowBoundsWithStrokeWidth(int width)
{
    if (transformedPathForSaving().isEmpty())
        return;
    auto points = savedPathPoints<4>();
    boundsForElbowWithStrokeWidth(width, points);
}

void QLDrawableShape::updateCallOutBoundsWithStrokeWidth(int width)
{
    if (transformedPathForSaving().isEmpty())
        return;
    auto points = savedPathPoints<3>();
    boundsForCallOutWithStrokeWidth(width, points);
}

void QLDrawableShape::updateStrokeWidth(int width, int oldWidth)
{
    // Multiplying by 0.5 keeps half points: going from 3 to 4 moves the shape by 0.5 on both axes,
    // from 6 to 2 by -2.
    const double half = (width - oldWidth) * 0.5;
    moveToPoint(QPointF(mLocation.x() + half, mLocation.y() + half));
}

void QLDrawableShape::setStrokeWidth(int width)
{
    // Read before the base class stores the new width, since freehand strokes move by the
    // difference.
    const int old = strokeWidth();
    switch (elementType()) {
    case kQLElementTypeLine:
    case kQLElementTypeLineWithStartArrow:
    case kQLElementTypeLineWithEndArrow:
    case kQLElementTypeDottedLine:
    case kQLElementTypeDottedLineWithStartArrow:
    case kQLElementTypeDottedLineWithEndArrow:
        updateLineSegmentBoundsWithStrokeWidth(width);
        break;
    case kQLElementTypeRightAngle:
        updateRightAngleBoundsWithStrokeWidth(width);
        break;
    case kQLElementTypeElbow:
        updateElbowBoundsWithStrokeWidth(width);
        break;
    case kQLElementTypeCallOut:
        updateCallOutBoundsWithStrokeWidth(width);
        break;
    case kQLElementTypeFreehand:
        updateStrokeWidth(width, old);
        break;
    // Other kinds keep their location and frame whatever the width.
    default:
        break;
    }
    QLDrawableElement::setStrokeWidth(width);
    // The kept bounds and hit bitmap may depend on the stroke width, and the default case above
    // has not dropped them.
    invalidateAllCaches();
}
