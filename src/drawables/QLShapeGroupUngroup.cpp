#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLShapeGroup.h"

#include <algorithm>
#include <vector>

namespace {

// Takes a member out of the group's content space into the layer's, given the group's
// rendering transform and angle.
void placeOnLayer(QLDrawableElement& member, const QTransform& toLayer, double turn)
{
    if (auto* nested = dynamic_cast<QLShapeGroup*>(&member)) {
        const QPointF at = nested->location();
        nested->rotateByAngle(turn);
        nested->moveToPoint(toLayer.map(at));
    } else if (auto* shape = dynamic_cast<QLDrawableShape*>(&member)) {
        const QPointF at = shape->location();
        const platform::BezierPath outline = shape->transformedPath().transformed(toLayer);
        shape->moveToPoint(toLayer.map(at));
        shape->rotateByAngle(turn);
        shape->adoptPath(outline);
    } else if (auto* path = dynamic_cast<QLDrawablePath*>(&member)) {
        path->setPath(path->path().transformed(toLayer));
    }
}

// A temporary group's member that it did not change returns to where it stood on the
// layer: a shape only when adopting the outline it draws would give it back as it is.
QLDrawableShape::Return returnOf(QLDrawableElement& member, const QLDrawableParent* layer)
{
    auto* shape = dynamic_cast<QLDrawableShape*>(&member);
    if (shape == nullptr || (shape->asShapeGroup() == nullptr && !shape->fitsItsOutline()))
        return {};
    return shape->takeStanding(layer);
}

}  // namespace

void QLShapeGroup::ungroupToLayer(QLGroupHost& layer)
{
    registerUndo<QLShapeGroup>([old = mObjects](QLShapeGroup& self) { self.setObjects(old); });
    const qsizetype start = layer.indexOfObject(this);
    QLDrawableParent* host = layer.hostParent();
    const bool temporary = groupedTemporarly();
    // Members going back where they stood do so together, in one undo step that puts them
    // back into the group; each takes back its reach stamp once the layer holds it.
    std::vector<Placement> back;
    std::vector<std::pair<QLDrawableShape*, quint64>> stamps;
    std::vector<bool> returned(size_t(mObjects.size()), false);
    if (temporary) {
        back.reserve(returned.size());
        stamps.reserve(returned.size());
    }
    const ParentLink onLayer{host, host->parentArchivable()->weak_from_this()};
    for (qsizetype i = 0; i < mObjects.size(); ++i) {
        const QLDrawableShape::Return stood = temporary ? returnOf(*mObjects[i], host) : QLDrawableShape::Return{};
        if (stood.standing == nullptr) {
            mObjects[i]->setParent(host);
            continue;
        }
        auto shape = std::static_pointer_cast<QLDrawableShape>(mObjects[i]);
        const QPointF at = shape->location();
        back.push_back({shape, shape->placeAt(onLayer, stood.standing->location), at});
        shape->resumeStanding(*stood.standing);
        stamps.emplace_back(shape.get(), stood.reachStamp);
        returned[size_t(i)] = true;
    }
    registerPlacing(std::move(back));
    const QTransform toLayer = renderingTransform();
    std::vector<qsizetype> indexes;
    indexes.reserve(size_t(mObjects.size()));
    for (qsizetype i = 0; i < mObjects.size(); ++i) {
        QLDrawableElement& member = *mObjects[i];
        if (!temporary)
            member.setOpacityValue(member.opacity() * opacity());
        if (!returned[size_t(i)])
            placeOnLayer(member, toLayer, angle());
        indexes.push_back(temporary ? member.elementIndex() : start + i);
    }
    if (!std::is_sorted(indexes.cbegin(), indexes.cend()))
        std::sort(indexes.begin(), indexes.end());
    // Members that share an index (a damaged archive) go where the group stood instead.
    if (std::adjacent_find(indexes.cbegin(), indexes.cend()) != indexes.cend())
        for (qsizetype i = 0; i < mObjects.size(); ++i)
            indexes[size_t(i)] = std::max<qsizetype>(start, 0) + i;
    const Members members = mObjects;
    mObjects.clear();
    layer.addObjectsAtSortedIndexes(members, indexes);
    // Back on the layer as they stood, the returned members answer hit tests as they did.
    for (const auto& [shape, stamp] : stamps)
        shape->resumeReachStamp(stamp);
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
