// The eraser pen: a free-hand stroke that cuts the strokes it crosses.

#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLStrokeAreaIndex.h"
#include "drawables/QLStrokeHost.h"
#include "geometry/PathCutting.h"

#include <algorithm>
#include <set>

using platform::BezierPath;

void QLDrawablePath::visitStrokesTheEraserMayMeet(const BezierPath& eraser, const StrokeVisitor& visitor) const
{
    const QLStrokeHost* host = strokeHost();
    if (host == nullptr || mPathToDraw.isEmpty())
        return;
    // Before this event the eraser's path met no stroke (else it would have cut one and
    // started again), so while the strokes stay as they were only the segments the event
    // added can meet one: at most two, after a jog. Strokes changed since must meet none of
    // its segments.
    int fromSegment = std::max(1, mPathToDraw.elementCount() - 2);
    if (mStrokeAreas == nullptr || !mStrokeAreas->isCurrent()) {
        mStrokeAreas = std::make_unique<QLStrokeAreaIndex>(host->hostedObjects(), *this);
        fromSegment = 1;
    }
    mStrokeAreas->visitStrokesNearSegments(eraser, fromSegment, visitor);
}

std::vector<std::shared_ptr<QLDrawableElement>> QLDrawablePath::strokesTheEraserMayMeet() const
{
    BezierPath eraser = mPathToDraw;
    eraser.setLineWidth(strokeWidth());
    std::vector<std::shared_ptr<QLDrawableElement>> strokes;
    visitStrokesTheEraserMayMeet(eraser, [&strokes](const QLStrokeCandidate& candidate) {
        strokes.push_back(candidate.stroke);
        return false;
    });
    return strokes;
}

void QLDrawablePath::eraseIntersectingLinesAtPoint(QPointF point)
{
    BezierPath path = mPathToDraw;
    path.setLineWidth(strokeWidth());
    const CutOperand eraser(path);
    std::shared_ptr<QLDrawableElement> met;
    std::optional<CutOperand> metPath;
    visitStrokesTheEraserMayMeet(path, [&](const QLStrokeCandidate& candidate) {
        if (!isIntersectsWithPath(eraser, candidate.path))
            return false;
        met = candidate.stroke;
        metPath = candidate.path;
        return true;
    });
    if (met == nullptr)
        return;
    cutStroke(met, *metPath);
    // The eraser starts again where it cut, so one event cuts one stroke.
    mPathToDraw.removeAllPoints();
    mPathToDraw.moveTo(point);
    invalidateCache();
}

bool QLDrawablePath::eraseObject(const std::shared_ptr<QLDrawableElement>& stroke, QPointF)
{
    BezierPath target = stroke->renderingPath();
    target.setLineWidth(stroke->strokeWidth());
    cutStroke(stroke, CutOperand(target));
    return false;
}

void QLDrawablePath::cutStroke(const std::shared_ptr<QLDrawableElement>& stroke, const CutOperand& path)
{
    auto* host = dynamic_cast<QLGroupHost*>(owner());
    if (host == nullptr)
        return;
    BezierPath eraser = mPathToDraw;
    eraser.setLineWidth(std::max(stroke->strokeWidth(), strokeWidth()));
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(path, CutOperand(eraser));
    const qsizetype index = host->indexOfObject(stroke.get());
    if (!pieces || index < 0)
        return;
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
    const bool indexed = mStrokeAreas != nullptr && mStrokeAreas->isCurrent();
    if (!shapes.isEmpty())
        host->addObjectsAtIndexesInSet(shapes, indexes);
    host->removeHostedObject(stroke.get());
    // The index follows a cut that took place; it is made again after any other change.
    if (indexed && host->indexOfObject(stroke.get()) < 0)
        mStrokeAreas->replaceStroke(stroke.get(), shapes);
}
