// The object road of pasting: canvas objects read from "QL_Graphics_Object" data.

#include "canvas/QLCanvasClasses.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLShapeGroup.h"
#include "platform/ArchiveRegistry.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/Pasteboard.h"

namespace {

// Not owned. While it is null, objectRegistry() falls back to the canvas classes alone.
const platform::ArchiveRegistry* gObjectRegistry = nullptr;

bool isConnectorLine(const QLDrawableElement& object)
{
    // A range test, so it depends on the connector types staying next to each other in the
    // enumeration, with right-angle first and call-out last.
    return object.elementType() >= kQLElementTypeRightAngle && object.elementType() <= kQLElementTypeCallOut;
}

// Inside as the platform tests points: the right and bottom edges lie outside.
bool liesInsideRect(const QRectF& rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

// Right-angle, elbow and call-out lines take their width again and move by their origin
// correction: inside a group by their location, on their own by moving.
void repairConnectors(QLDrawableElement& object)
{
    // Only direct members of the group are looked at, and the group itself is not moved.
    if (auto* group = dynamic_cast<QLShapeGroup*>(&object)) {
        for (const QLDrawableRef& member : group->groupObjects()) {
            auto* line = dynamic_cast<QLDrawableShape*>(member.get());
            if (line == nullptr || !isConnectorLine(*line))
                continue;
            // The value stays the same; the call is made for the setter's own work. It comes
            // before the deltas are read, so keep this order.
            line->setStrokeWidth(line->strokeWidth());
            line->setLocation(line->location() + QPointF(line->deltaX(), line->deltaY()));
        }
        return;
    }
    auto* line = dynamic_cast<QLDrawableShape*>(&object);
    if (line == nullptr || !isConnectorLine(*line))
        return;
    line->setStrokeWidth(line->strokeWidth());
    line->moveToPoint(line->location() + QPointF(line->deltaX(), line->deltaY()));
}

}  // namespace

QStringList QLElementOwnerLayer::pasteboardTypes()
{
    return {kQLDrawableObjectPasteboardType,   platform::kPasteboardTypeTIFF,   platform::kPasteboardTypeFileNames,
            platform::kPasteboardTypeRTFD,     platform::kPasteboardTypeRTF,    platform::kPasteboardTypeString,
            platform::kPasteboardTypePDF,      QStringLiteral("MediaDragType"), QStringLiteral("BankBoard"),
            QStringLiteral("SymbolBankData")};
}

QStringList QLElementOwnerLayer::pasteTypes()
{
    // Starts from the full list, so a type added to pasteboardTypes() can be pasted too unless it
    // is removed here.
    QStringList types = pasteboardTypes();
    types.removeAll(platform::kPasteboardTypeFileNames);
    types.removeAll(platform::kPasteboardTypePDF);
    return types;
}

const platform::ArchiveRegistry& QLElementOwnerLayer::objectRegistry()
{
    // Built once, on the first call. The global pointer is tested on each call, so a registry set
    // later still takes effect.
    static const platform::ArchiveRegistry canvasOnly = [] {
        platform::ArchiveRegistry registry;
        addCanvasClasses(registry);
        return registry;
    }();
    return gObjectRegistry != nullptr ? *gObjectRegistry : canvasOnly;
}

void QLElementOwnerLayer::setObjectRegistry(const platform::ArchiveRegistry* registry)
{
    // Only the pointer is kept, so the registry must outlive its use here. Null brings back the
    // canvas-only registry.
    gObjectRegistry = registry;
}

// Pastes the first archived object, moved by the offset. A temporary group is pasted as an
// ordinary group, taken apart again and its members regrouped, so that the layer builds the
// temporary group itself.
void QLElementOwnerLayer::addObjectsFromPasteboard(const platform::Pasteboard& pasteboard, double dx, double dy)
{
    if (lockedOrHidden())
        return;
    if (pasteboard.availableTypeFromArray(pasteTypes()) != kQLDrawableObjectPasteboardType)
        return;
    const auto pasted = platform::KeyedUnarchiver::unarchiveObjects<QLDrawableElement>(
        objectRegistry(), pasteboard.dataForType(kQLDrawableObjectPasteboardType));
    // Data that cannot be read and an empty list both leave the layer as it was.
    if (!pasted || pasted->isEmpty())
        return;
    const QLDrawableRef first = pasted->first();
    if (!first->groupedTemporarly() || dynamic_cast<QLShapeGroup*>(first.get()) == nullptr) {
        addObjectsOffsetBy({first}, dx, dy);
        return;
    }
    // Cleared before the copy is made, so the pasted group enters the layer as a plain one.
    first->setGroupedTemporarly(false);
    addObjectsOffsetBy({first}, dx, dy);
    if (mObjects.isEmpty())
        return;
    // The layer holds a copy and not the unarchived object, so the group to take apart is fetched
    // from the top of the list.
    const QLDrawableRef top = mObjects.last();
    auto* group = dynamic_cast<QLShapeGroup*>(top.get());
    if (group == nullptr)
        return;
    // The member list is taken before ungrouping, because it is needed afterwards to build the
    // temporary group.
    const QList<QLDrawableRef> members = group->groupObjects();
    group->ungroupObjects();
    createAndAddTempGroupWithObjects(members);
}

void QLElementOwnerLayer::addObjectsOffsetBy(const QList<QLDrawableRef>& objects, double dx, double dy)
{
    QLCanvasDrawing* page = drawing();
    const QRectF interior = page != nullptr ? page->interior() : QRectF();
    // The offset, the factor and the count of tries carry over from one object to the next, so an
    // offset turned round for one object is also the starting offset for those after it.
    double factor = -1.0;
    int tries = 0;
    for (const QLDrawableRef& object : objects) {
        const QLDrawableRef copy = object->copy();
        // Looks for an offset that keeps the location on the page. With a page from 0 to 100, an
        // object at x 90 and dx 20, the point 110 is outside, so dx becomes -20 and 70 fits.
        // Further misses multiply by -2, -3 and -4. After four misses the latest offset is taken
        // as it is.
        do {
            const QPointF location = copy->location();
            // The anchor is the location before the move; the copy itself stays still until the
            // loop ends.
            if (mRecordPasteOffset)
                mPasteAnchor = location;
            const QPointF moved = location + QPointF(dx, dy);
            if (liesInsideRect(interior, moved))
                break;
            if (moved.x() >= interior.right() || moved.x() < interior.left())
                dx *= factor;
            if (moved.y() >= interior.bottom() || moved.y() < interior.top())
                dy *= factor;
            setPasteOffsetXY(dx, dy);
            factor -= 1.0;
            ++tries;
        } while (tries <= 3);
        copy->moveByX(dx, dy);
        addObject(copy);
        repairConnectors(*copy);
    }
}
