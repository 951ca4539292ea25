// The eraser pen: a free-hand stroke that cuts the strokes it crosses.

#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLStrokeHost.h"
#include "geometry/PathCutting.h"
#include "geometry/StrokeWidthHit.h"

#include <algorithm>
#include <set>

using platform::BezierPath;

namespace {

bool isCuttable(const QLDrawableElement& object)
{
    return object.elementType() == kQLElementTypeFreehand && object.penType() != QLatin1String("Eraser");
}

// Whether the stroke's drawn area, grown by both widths, meets the eraser's path: strokes
// it does not meet cannot be cut, and their paths are never built.
bool mayMeet(const QLDrawableElement& stroke, const QRectF& eraserBounds, double eraserWidth)
{
    const double grow = stroke.strokeWidth() + kWidenedStrokeFactor * eraserWidth + 1.0;
    const QRectF area = stroke.visibleBoundsWithRespectToLayer().adjusted(-grow, -grow, grow, grow);
    // Closed intervals: the eraser's box of a straight run has no width or height.
    return area.left() <= eraserBounds.right() && eraserBounds.left() <= area.right()
           && area.top() <= eraserBounds.bottom() && eraserBounds.top() <= area.bottom();
}

// Whether a segment of the stroke, its box grown by the reach, meets the area.
bool anySegmentMeets(const BezierPath& stroke, const QRectF& area, double reach)
{
    QPointF current;
    for (const BezierPath::Element& element : stroke.elements()) {
        if (element.type == BezierPath::ElementType::MoveTo || element.type == BezierPath::ElementType::Close) {
            current = element.endPoint();
            continue;
        }
        double left = current.x();
        double right = left;
        double top = current.y();
        double bottom = top;
        for (int i = 0; i < element.pointCount(); ++i) {
            left = std::min(left, element.points[i].x());
            right = std::max(right, element.points[i].x());
            top = std::min(top, element.points[i].y());
            bottom = std::max(bottom, element.points[i].y());
        }
        if (left - reach <= area.right() && area.left() <= right + reach && top - reach <= area.bottom()
            && area.top() <= bottom + reach)
            return true;
        current = element.endPoint();
    }
    return false;
}

}  // namespace

// Before this event the eraser's path met no stroke (else it would have cut one and started
// again), so only the segments the event added can meet one: at most two, after a jog, so
// the last three points.
QRectF QLDrawablePath::eraserBoundsOfLastEvent() const
{
    const int count = mPathToDraw.elementCount();
    if (count == 0)
        return {};
    QPointF low = mPathToDraw.elementAt(count - 1).endPoint();
    QPointF high = low;
    for (int i = std::max(0, count - 3); i < count - 1; ++i) {
        const QPointF p = mPathToDraw.elementAt(i).endPoint();
        low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
    }
    return QRectF(low, high);
}

std::vector<std::shared_ptr<QLDrawableElement>> QLDrawablePath::strokesTheEraserMayMeet() const
{
    std::vector<std::shared_ptr<QLDrawableElement>> strokes;
    const QLStrokeHost* host = strokeHost();
    if (host == nullptr)
        return strokes;
    if (mPathToDraw.isEmpty())
        return strokes;
    const QRectF eraserBounds = eraserBoundsOfLastEvent();
    for (const std::shared_ptr<QLDrawableElement>& object : host->hostedObjects())
        if (object.get() != this && isCuttable(*object) && mayMeet(*object, eraserBounds, strokeWidth()))
            strokes.push_back(object);
    return strokes;
}

void QLDrawablePath::eraseIntersectingLinesAtPoint(QPointF point)
{
    BezierPath eraser = mPathToDraw;
    eraser.setLineWidth(strokeWidth());
    const QRectF lastSegments = eraserBoundsOfLastEvent();
    for (const std::shared_ptr<QLDrawableElement>& stroke : strokesTheEraserMayMeet()) {
        BezierPath target = stroke->renderingPath();
        target.setLineWidth(stroke->strokeWidth());
        // Then by segment boxes, before the exact test builds its own view of both paths.
        const double reach = stroke->strokeWidth() + kWidenedStrokeFactor * strokeWidth() + 1.0;
        if (!anySegmentMeets(target, lastSegments, reach) || !isIntersectsWithPath(eraser, target))
            continue;
        eraseObject(stroke, point);
        // The eraser starts again where it cut, so one event cuts one stroke.
        mPathToDraw.removeAllPoints();
        mPathToDraw.moveTo(point);
        invalidateCache();
        return;
    }
}

bool QLDrawablePath::eraseObject(const std::shared_ptr<QLDrawableElement>& stroke, QPointF)
{
    auto* host = dynamic_cast<QLGroupHost*>(owner());
    if (host == nullptr)
        return false;
    BezierPath eraser = mPathToDraw;
    eraser.setLineWidth(std::max(stroke->strokeWidth(), strokeWidth()));
    BezierPath target = stroke->renderingPath();
    target.setLineWidth(stroke->strokeWidth());
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(target, eraser);
    const qsizetype index = host->indexOfObject(stroke.get());
    if (!pieces || index < 0)
        return false;
    QList<std::shared_ptr<QLDrawableElement>> shapes;
    std::set<qsizetype> indexes;
    for (BezierPath piece : *pieces) {
        if (piece.isEmpty())
            continue;
        piece.setLineCapStyle(BezierPath::LineCap::Round);
        piece.setLineJoinStyle(BezierPath::LineJoin::Round);
        auto shape = QLDrawableShape::drawableShapeWithPath(piece, stroke->strokeColor(), stroke->strokeWidth());
        shape->setPenType(stroke->penType());
        shape->setElementType(kQLElementTypeFreehand);
        indexes.insert(index + shapes.size());
        shapes.append(shape);
    }
    if (!shapes.isEmpty())
        host->addObjectsAtIndexesInSet(shapes, indexes);
    host->removeHostedObject(stroke.get());
    return false;
}
