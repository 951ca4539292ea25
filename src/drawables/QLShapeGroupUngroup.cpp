#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLShapeGroup.h"

namespace {

// Takes a member out of the group's content space into the layer's, given the group's
// rendering transform and angle; a temporary group's member that it did not change returns
// to where it stood.
void placeOnLayer(QLDrawableElement& member, const QTransform& toLayer, double turn, bool temporary)
{
    if (auto* nested = dynamic_cast<QLShapeGroup*>(&member)) {
        if (temporary && nested->returnToStanding())
            return;
        const QPointF at = nested->location();
        nested->rotateByAngle(turn);
        nested->moveToPoint(toLayer.map(at));
    } else if (auto* shape = dynamic_cast<QLDrawableShape*>(&member)) {
        // Unchanged since the group took it, the shape would adopt the outline it draws.
        if (temporary && shape->fitsItsOutline() && shape->returnToStanding())
            return;
        const QPointF at = shape->location();
        const platform::BezierPath outline = shape->transformedPath().transformed(toLayer);
        shape->moveToPoint(toLayer.map(at));
        shape->rotateByAngle(turn);
        shape->adoptPath(outline);
    } else if (auto* path = dynamic_cast<QLDrawablePath*>(&member)) {
        path->setPath(path->path().transformed(toLayer));
    }
}

}  // namespace

void QLShapeGroup::ungroupToLayer(QLGroupHost& layer)
{
    registerUndo<QLShapeGroup>([old = mObjects](QLShapeGroup& self) { self.setObjects(old); });
    const qsizetype start = layer.indexOfObject(this);
    for (const auto& member : mObjects)
        member->setParent(layer.hostParent());
    const QTransform toLayer = renderingTransform();
    const bool temporary = groupedTemporarly();
    std::set<qsizetype> indexes;
    for (qsizetype i = 0; i < mObjects.size(); ++i) {
        QLDrawableElement& member = *mObjects[i];
        if (!temporary)
            member.setOpacityValue(member.opacity() * opacity());
        placeOnLayer(member, toLayer, angle(), temporary);
        indexes.insert(temporary ? member.elementIndex() : start + i);
    }
    // Members that share an index (a damaged archive) go where the group stood instead.
    if (qsizetype(indexes.size()) != mObjects.size()) {
        indexes.clear();
        for (qsizetype i = 0; i < mObjects.size(); ++i)
            indexes.insert(std::max<qsizetype>(start, 0) + i);
    }
    const Members members = mObjects;
    mObjects.clear();
    layer.addObjectsAtIndexesInSet(members, indexes);
}

void QLShapeGroup::ungroupObjects()
{
    QLDrawableOwner* layer = owner();
    auto* host = dynamic_cast<QLGroupHost*>(layer);
    if (host == nullptr)
        return;
    // The layer lets go of the group below; keep it alive until the end.
    const auto keep = shared_from_this();
    layer->recordSelectionForUndo();
    ungroupToLayer(*host);
    host->removeHostedObject(this);
    layer->commitSelectionUndoWithActionName(QStringLiteral("Ungroup"));
}
