// The path object's commands that change the layer it lies on, and its point commands.

#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLStrokeHost.h"
#include "geometry/PathGeometry.h"
#include "geometry/BezierPathEditing.h"
#include "platform/LocalizedString.h"

namespace {

// Replaces a path on its layer by a shape or by its separate pieces, and edits single points of
// it. The two layer commands first check that the owner can host strokes and lists this object,
// then record the selection, add the new objects, remove this one and commit under an action name.
// The point commands compute a new path first and install it only if there is one.
constexpr double kInsertTolerance = 2.0;

}  // namespace

QLStrokeHost* QLDrawablePath::strokeHost() const
{
    // Gives null both without an owner and with an owner that does not host strokes, so callers
    // must check.
    return dynamic_cast<QLStrokeHost*>(owner());
}

void QLDrawablePath::convertToShape()
{
    QLDrawableOwner* layer = owner();
    auto* host = dynamic_cast<QLGroupHost*>(layer);
    QLStrokeHost* strokes = strokeHost();
    const qsizetype index = host != nullptr ? host->indexOfObject(this) : -1;
    // A null host has already given index -1, so past this test host, strokes and layer can all be
    // used.
    if (strokes == nullptr || index < 0)
        return;
    const std::shared_ptr<QLDrawableShape> shape = makeShape();
    layer->recordSelectionForUndo();
    // The shape takes the path's own index while the path is still in the list, which keeps its
    // place in the stacking order.
    strokes->addHostedObjectAtIndex(shape, index);
    if (elementType() != kQLElementTypeFreehand) {
        shape->updateLineSegmentBoundsWithStrokeWidth(strokeWidth());
        // The deltas are read only after the bounds update above, so keep these two calls in this
        // order.
        shape->moveToPoint(shape->location() + QPointF(shape->deltaX(), shape->deltaY()));
    }
    layer->replaceSelection(shape.get());
    host->removeHostedObject(this);
    layer->commitSelectionUndoWithActionName(platform::localizedString(QStringLiteral("Convert To Shape")));
}

void QLDrawablePath::breakApartOnLayer()
{
    QLDrawableOwner* layer = owner();
    auto* host = dynamic_cast<QLGroupHost*>(layer);
    QLStrokeHost* strokes = strokeHost();
    const qsizetype index = host != nullptr ? host->indexOfObject(this) : -1;
    if (strokes == nullptr || index < 0)
        return;
    const QList<std::shared_ptr<QLDrawablePath>> pieces = breakApart();
    // Tested before the selection is recorded, so a path that does not split leaves no undo step.
    if (pieces.size() < 2)
        return;
    layer->recordSelectionForUndo();
    // The size is read anew for each piece: with five objects on the layer, three pieces go to
    // indexes 5, 6 and 7.
    for (const std::shared_ptr<QLDrawablePath>& piece : pieces)
        strokes->addHostedObjectAtIndex(piece, strokes->hostedObjects().size());
    host->removeHostedObject(this);
    bool first = true;
    for (const std::shared_ptr<QLDrawablePath>& piece : pieces) {
        if (first)
            layer->replaceSelection(piece.get());
        else
            layer->addToSelection(piece.get());
        first = false;
    }
    layer->commitSelectionUndoWithActionName(platform::localizedString(QStringLiteral("Break Apart")));
}

int QLDrawablePath::pathInsertPointAt(QPointF point, int type)
{
    if (const std::optional<platform::BezierPath> inserted =
            insertControlPointAtPoint(mPathToDraw, point, kInsertTolerance, type))
        setPath(*inserted);
    return 0;
}

bool QLDrawablePath::pathDeletePointWithPartCode(int partcode)
{
    if (partcode <= 0)
        return false;
    // The current path stays as it is until a result exists, so returning false means nothing
    // changed.
    const std::optional<platform::BezierPath> deleted = deleteControlPointForPartcode(mPathToDraw, partcode);
    if (!deleted)
        return false;
    setPath(*deleted);
    return true;
}
