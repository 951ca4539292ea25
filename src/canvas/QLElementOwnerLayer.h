#pragma once

#include "canvas/QLDrawingLayer.h"
#include "drawables/QLDrawableElement.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLHitReachIndex.h"
#include "drawables/QLStrokeHost.h"

#include <QList>
#include <QStringList>

#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QLElementViewContainer;
class QLShapeGroup;

namespace platform {
class ArchiveRegistry;
class Pasteboard;
}

using QLDrawableRef = std::shared_ptr<QLDrawableElement>;
// Indexes into a layer's object list, ascending.
using QLIndexSet = std::set<qsizetype>;

// The layer that owns a page's canvas objects in stacking order (index 0 lowest, the last
// object topmost). It adds, inserts, removes and reorders them with undo, queries and
// hit-tests them and snaps points to them. Several objects are held as one by a temporary
// group on top of the list, whose members remember their own indexes. Every change of the
// list is refused without a message while the layer is locked or hidden, except setObjects().
class QLElementOwnerLayer : public QLDrawingLayer, public QLDrawableParent, public QLGroupHost, public QLStrokeHost {
public:
    QLElementOwnerLayer();

    std::shared_ptr<QLDrawingLayer> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // The list itself, bottom to top, and from the top down.
    const QList<QLDrawableRef>& objects() const { return mObjects; }
    struct TopToBottom {
        const QList<QLDrawableRef>& objects;
        auto begin() const { return objects.crbegin(); }
        auto end() const { return objects.crend(); }
    };
    TopToBottom objectTopToBottomEnumerator() const { return {mObjects}; }
    // The objects, bottom to top, for which the query answers the value; a query answers
    // none for an object it does not apply to.
    QList<QLDrawableRef> objectsReturning(int value,
                                          const std::function<std::optional<int>(const QLDrawableElement&)>& query) const;
    // The union of the objects' bounds; the zero rectangle for none.
    QRectF unionOfAllObjectBounds() const;
    // A copy of every object, bottom to top.
    QList<QLDrawableRef> copiesOfAllObjects() const;
    // The layer keeps no styles: always empty.
    QVariantList allStyles() const { return {}; }
    qsizetype countObjects() const { return mObjects.size(); }
    QLDrawableRef objectAtIndex(qsizetype index) const { return mObjects.at(index); }
    // -1 when the object is not in the layer.
    qsizetype indexOfObject(const QLDrawableElement* object) const override;
    bool containsObject(const QLDrawableElement* object) const { return indexOfObject(object) >= 0; }
    // The list must not be empty.
    QLDrawableRef bottomObject() const;
    QLDrawableRef topObject() const;
    QList<QLDrawableRef> objectsAtIndexesInSet(const QLIndexSet& indexes) const;
    // The indexes of those objects that are in the layer.
    QLIndexSet indexSetForObjectsInArray(const QList<QLDrawableRef>& objects) const;
    // Visible and unlocked objects; none while the layer is locked or hidden.
    QList<QLDrawableRef> availableObjects() const;
    // Visible objects that meet the rectangle.
    QList<QLDrawableRef> objectsInRect(const QRectF& rect) const;

    void addObject(const QLDrawableRef& object);
    void addObjectAtIndex(const QLDrawableRef& object, qsizetype index);
    void addObjects(const QList<QLDrawableRef>& objects);
    void addObjectsAtIndexesInSet(const QList<QLDrawableRef>& objects, const QLIndexSet& indexes) override;
    void addObjectsAtSortedIndexes(const QList<QLDrawableRef>& objects, const std::vector<qsizetype>& indexes) override;
    virtual void removeObject(const QLDrawableRef& object);
    void removeObjectAtIndex(qsizetype index);
    void removeObjects(const QList<QLDrawableRef>& objects);
    void removeObjectsAtIndexesInSet(const QLIndexSet& indexes);
    virtual void removeAllObjects();
    void setObjects(const QList<QLDrawableRef>& objects);
    void moveObjectToIndex(const QLDrawableRef& object, qsizetype index);
    void moveObjectToBottom(const QLDrawableRef& object) { moveObjectToIndex(object, 0); }
    void moveObjectToTop(const QLDrawableRef& object) { moveObjectToIndex(object, mObjects.size() - 1); }
    void moveDownObject(const QLDrawableRef& object) { moveObjectToIndex(object, indexOfObject(object.get()) - 1); }
    void moveUpObject(const QLDrawableRef& object) { moveObjectToIndex(object, indexOfObject(object.get()) + 1); }
    void refreshAllObjects();
    QLDrawableParent* hostParent() override { return this; }
    platform::Archivable* parentArchivable() override { return this; }
    void removeHostedObject(const QLDrawableElement* object) override;

    // What the tracking loops of path objects ask: locations through the current view, and
    // the layer's own mouse-up when a loop ends its press.
    const QList<QLDrawableRef>& hostedObjects() const override { return mObjects; }
    void addHostedObjectAtIndex(const QLDrawableRef& object, qsizetype index) override { addObjectAtIndex(object, index); }
    QPointF pagePointOfTrackedEvent(const platform::MouseEvent& event) const override;
    void autoscrollForTrackedEvent(const platform::MouseEvent& event) override;
    void trackingEndedWithMouseUp(const platform::MouseEvent& event) override;
    void noteDocumentChangeDone() override { markDocumentChanged(); }
    void setIsFreehandDrawing(bool drawing) override;

    // Wraps the objects (temporary groups among them dissolved first) into a new temporary
    // group on top of the list; null for fewer than 2 objects.
    QLDrawableRef createAndAddTempGroupWithObjects(const QList<QLDrawableRef>& objects);
    // The list with a temporary group on top replaced by its members at their own indexes.
    QList<QLDrawableRef> objectBottomToTopArrayWithTempararyGroup() const;

    // The topmost object hit at the point, with its part code; null and 0 when none.
    virtual QLDrawableRef hitTest(QPointF point, int* partcode = nullptr) const;
    bool hitLayer(QPointF point) const override;
    // The point of the first knob, from the top down, of an object other than except that
    // lies under the point; the point itself when none does or snapping to objects is off.
    QPointF snapPoint(QPointF point, const QLDrawableElement* except, double tolerance) const;
    QPointF snappedMousePoint(QPointF point, const QLDrawableElement* element) override;

    // Each visible object meeting the rectangle, bottom to top, unselected.
    void drawRect(const QRectF& rect) override;
    void drawObjectsForCreatingImage() override;

    // Pasting. The types the layer reads, in order of preference.
    static QStringList pasteboardTypes();
    // Those a paste reads: all but file names and PDF.
    static QStringList pasteTypes();
    // The classes pasted objects may be of; the canvas's own until the application sets
    // its registry (which it keeps alive).
    static const platform::ArchiveRegistry& objectRegistry();
    static void setObjectRegistry(const platform::ArchiveRegistry* registry);
    // The first object of pasted "QL_Graphics_Object" data, copied and offset; a pasted
    // temporary group arrives as a new one of its members. Data that does not read
    // whole as canvas objects adds nothing.
    void addObjectsFromPasteboard(const platform::Pasteboard& pasteboard, double dx, double dy);
    // A copy of each object, moved by the offset, which is turned back while the moved
    // location would leave the page's interior (four tries for the whole call).
    void addObjectsOffsetBy(const QList<QLDrawableRef>& objects, double dx, double dy);
    // Stores nothing: pastes land where the originals were.
    void setPasteOffsetXY(double, double) {}
    QSizeF pasteOffset() const { return mPasteOffset; }
    // While set, each pasted object's location before the offset is the paste anchor.
    bool recordsPasteOffset() const { return mRecordPasteOffset; }
    void setRecordsPasteOffset(bool records) { mRecordPasteOffset = records; }
    QPointF pasteAnchor() const { return mPasteAnchor; }

    bool allowsEditing() const { return mAllowEditing && !lockedOrHidden(); }
    void setAllowsEditing(bool allow) { mAllowEditing = allow; }
    bool allowsSnapToObjects() const { return mAllowSnapToObjects; }
    void setAllowsSnapToObjects(bool allow) { mAllowSnapToObjects = allow; }
    // What the objects reach for hit tests, in list order, brought up to date; for passes
    // made while a view scale pin of the layer lives.
    const QLHitReachIndex& objectReaches() const;

    // Live views for every object that needs one, once the page is shown in a view.
    void addLiveViews() const { addRenderingViewForObjects(mObjects); }

protected:
    void initWithDrawing(QLCanvasDrawing* drawing) override;
    void copyInto(QLDrawingLayer& copy) const override;
    bool validateMenuItem(platform::MenuItem& item) override;

    void markDocumentChanged() const;

private:
    // Raises unless every object is set and none is held already.
    void requireObjectsNotHeld(const QList<QLDrawableRef>& objects) const;
    void adopt(const QLDrawableRef& object);
    // Live views for the objects that need one (group members included) in the container
    // of the page's current view, and their removal from that same container.
    void addRenderingViewForObjects(const QList<QLDrawableRef>& objects) const;
    void removeRenderingViewForObjects(const QList<QLDrawableRef>& objects) const;
    void forEachLiveView(const QList<QLDrawableRef>& objects, void (QLElementViewContainer::*message)(QLDrawableElement*),
                         void (QLShapeGroup::*groupMessage)()) const;
    void replaceObjects(const QList<QLDrawableRef>& objects);
    // Whether the objects are those at the places, in the same order: all held, bottom to top.
    bool listedInPlaces(const QList<QLDrawableRef>& objects, const std::vector<qsizetype>& places) const;
    // indexSetForObjectsInArray in rising order.
    std::vector<qsizetype> indexesOfObjects(const QList<QLDrawableRef>& objects) const;
    // removeObjectsAtIndexesInSet for indexes in rising order.
    void removeObjectsAtSortedIndexes(const std::vector<qsizetype>& indexes);
    // removeObjectsAtIndexesInSet, for indexes in rising order, without refreshing the
    // objects: the caller shows them.
    QList<QLDrawableRef> detachObjectsAtIndexes(const std::vector<qsizetype>& indexes);

    QList<QLDrawableRef> mObjects;
    mutable QLHitReachIndex mObjectReaches;
    bool mRecordPasteOffset = false;
    QPointF mPasteAnchor;
    QSizeF mPasteOffset = QSizeF(0, 0);
    bool mAllowEditing = false;
    bool mAllowSnapToObjects = false;
};
