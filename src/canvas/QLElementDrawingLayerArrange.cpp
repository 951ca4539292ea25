// The selection layer's arranging commands: stacking order, grouping, lock states,
// hiding, reflection and joining paths.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLShapeGroup.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/Beep.h"

#include <algorithm>

namespace {

// Space left between a source and its mirrored copy. A plain shape 80 wide at x 100, flipped
// horizontally, gets its copy at x 190: 100 + 80 + 10.
constexpr double kFlipGap = 10.0;
// The least distance handed to join; joinPaths raises it when the page's nudge step is wider.
constexpr double kJoinTolerance = 2.0;
constexpr int kColinearJoinTag = 200;

struct Flip {
    const char* shapeCommand;
    const char* undoName;
    bool horizontal;
};

// The row number is the type that flipWithType takes, so the order matters: 0 is horizontal, 1
// vertical.
constexpr Flip kFlips[] = {
    {"toggleHorizontalFlip:", "FlipHorizontally", true},
    {"toggleVerticalFlip:", "FlipVertically", false},
};

// An object can carry a behaviour whose action type is 0. That counts as no action, so the null
// test alone is not enough.
bool hasAction(const QLDrawableElement& object)
{
    return object.behavior() != nullptr && object.behavior()->actionType() != 0;
}

// A shape turns itself over; a path has its points mirrored about the centre of its bounds.
void mirror(QLDrawableElement& object, const Flip& flip, const void* layer)
{
    // The last transform added reaches the points first: they move so that the centre lies at the
    // origin, are mirrored, and move back. With a centre at x 50, a point at x 30 goes to -20,
    // then 20, then 70. The bounds stay where they were, so the caller can place the copy
    // separately.
    if (auto* path = dynamic_cast<QLDrawablePath*>(&object)) {
        const QPointF centre = path->path().bounds().center();
        QTransform about;
        about.translate(centre.x(), centre.y());
        about.scale(flip.horizontal ? -1 : 1, flip.horizontal ? 1 : -1);
        about.translate(-centre.x(), -centre.y());
        path->setPath(path->path().transformed(about));
        return;
    }
    object.perform(QString::fromLatin1(flip.shapeCommand), layer);
}

// A range test on the enumerators: a type inserted between these two would become a connector as
// well.
bool isConnector(const QLDrawableElement& object)
{
    return object.elementType() >= kQLElementTypeRightAngle && object.elementType() <= kQLElementTypeCallOut;
}

// How far the source takes up room along the flip's axis.
QRectF extentOf(const QLDrawableElement& object)
{
    // Just the first outline is measured; an object without one, or with an empty one, falls back
    // to its logical bounds.
    const QList<platform::BezierPath> outline = object.selectionPath();
    if (!outline.isEmpty() && !outline.first().isEmpty())
        return outline.first().bounds();
    return object.logicalBounds();
}

}  // namespace

// The operation runs once per object, so the direction of the walk decides how the objects end up
// among themselves. If it puts an object on top, walking A, B, C leaves C highest, as before. If
// it puts an object at the bottom, the same walk leaves C lowest, and reverse is needed to keep A
// below C.
void QLElementDrawingLayer::changeOrderWithOperation(OrderOperation operation, bool reverse, const QString& name)
{
    // A temporary group's members come in its order, which is their stacking order.
    QList<QLDrawableRef> list = selectedAvailableObjectsForGrouping();
    // Leaves before the selection is recorded, so no record is opened without a commit.
    if (list.isEmpty())
        return;
    // The record has to come before deselectAll, or undo would have an empty selection to restore.
    // The list was read earlier for the same reason.
    recordSelectionForUndo();
    deselectAll();
    if (reverse)
        std::reverse(list.begin(), list.end());
    for (const QLDrawableRef& object : list)
        (this->*operation)(object);
    // Back to stacking order, because selectAsOneUnit builds the new temporary group from the list
    // as it stands.
    if (reverse)
        std::reverse(list.begin(), list.end());
    selectAsOneUnit(list);
    scrollToSelection();
    commitSelectionUndoWithActionName(name);
}

// The selection itself does not change here, so nothing is recorded for it and just the action
// gets its name.
void QLElementDrawingLayer::changeOrderOfSingleSelection(OrderOperation operation, const QString& name)
{
    const QLDrawableRef single = singleSelection();
    if (locked() || single == nullptr)
        return;
    (this->*operation)(single);
    if (undoManager() != nullptr)
        undoManager()->setActionName(platform::localizedString(name));
}

// Makes no new group: a multiple selection is already held in a temporary group, and grouping
// clears that group's temporary flag. The selection must therefore consist of that one group.
void QLElementDrawingLayer::groupObjects()
{
    if (locked() || !selectionNotEmpty())
        return;
    recordSelectionForUndo();
    const QList<QLDrawableRef> list = selectedAvailableObjects();
    const QString name = QStringLiteral("Group");
    // Several separate objects mean there is no single temporary group to convert. The record
    // opened above is closed and nothing is grouped.
    if (list.size() > 1) {
        commitSelectionUndoWithActionName(name);
        return;
    }
    const QList<QLDrawableRef> members = selectedAvailableObjectsForGrouping();
    // The members are asked, not the group around them. One member with an action is enough to
    // have the document decide, and without a document the grouping goes ahead.
    const bool withActions = std::any_of(members.cbegin(), members.cend(), [](const QLDrawableRef& object) { return hasAction(*object); });
    QLCanvasDocument* doc = document();
    if (withActions && doc != nullptr && !doc->isApplyActionsToGroupedObjects(true)) {
        commitSelectionUndoWithActionName(name);
        return;
    }
    auto* group = list.isEmpty() ? nullptr : dynamic_cast<QLShapeGroup*>(list.first().get());
    if (group == nullptr)
        return;
    setGroupTemporary(list.first(), false);
    commitSelectionUndoWithActionName(name);
}

// Undoing calls this method with the opposite flag, which registers the next inverse, so undo and
// redo can alternate. The weak pointer keeps the undo entry from holding the group alive; if the
// group is gone, the entry does nothing.
void QLElementDrawingLayer::setGroupTemporary(const QLDrawableRef& group, bool temporary)
{
    // Undoable, so that undoing a grouping gives the multiple selection back.
    registerUndo<QLElementDrawingLayer>([weak = std::weak_ptr<QLDrawableElement>(group), temporary](QLElementDrawingLayer& self) {
        if (const QLDrawableRef held = weak.lock())
            self.setGroupTemporary(held, !temporary);
    });
    group->setGroupedTemporarly(temporary);
    group->refresh();
}

void QLElementDrawingLayer::groupObjectsTemporarly()
{
    if (locked() || selection().size() <= 1)
        return;
    // A null result leaves the selection as it was.
    if (const QLDrawableRef group = createAndAddTempGroupWithObjects(selectedAvailableObjects()))
        replaceSelection(group);
}

void QLElementDrawingLayer::unGroupObject()
{
    const QLDrawableRef single = singleSelection();
    // Casting a null pointer gives null, so the test below covers both a missing single selection
    // and an object that is no group.
    auto* group = dynamic_cast<QLShapeGroup*>(single.get());
    if (group == nullptr)
        return;
    QLCanvasDocument* doc = document();
    // Here the group's own action counts, not its members'; false tells the document that this is
    // an ungrouping.
    if (hasAction(*group) && doc != nullptr && !doc->isApplyActionsToGroupedObjects(false))
        return;
    unGroupElement(*group);
}

void QLElementDrawingLayer::unGroupElement(QLShapeGroup& group)
{
    // The members are fetched before the group is dissolved, since they are needed afterwards to
    // form the temporary group that keeps the pieces selected together.
    const QList<QLDrawableRef> members = group.groupObjects();
    group.ungroupObjects();
    if (const QLDrawableRef made = createAndAddTempGroupWithObjects(members))
        replaceSelection(made);
}

void QLElementDrawingLayer::setLockStateOfSelection(int lockState, const QString& name)
{
    if (locked())
        return;
    if (undoManager() != nullptr)
        undoManager()->setActionName(platform::localizedString(name));
    // This list leaves out hidden objects but not locked ones, which is what lets the same method
    // unlock a selection.
    for (const QLDrawableRef& object : selectedAvailableObjectsForGrouping())
        object->setLockState(lockState);
}

void QLElementDrawingLayer::hideObject()
{
    if (locked())
        return;
    recordSelectionForUndo();
    // Hiding works on the selection, so it has to come before deselectAll.
    setSelectedObjectsVisible(false);
    deselectAll();
    commitSelectionUndoWithActionName(QStringLiteral("Hide Objects"));
}

void QLElementDrawingLayer::showObject()
{
    if (locked())
        return;
    setSelectedObjectsVisible(true);
    if (undoManager() != nullptr)
        undoManager()->setActionName(platform::localizedString(QStringLiteral("Show Objects")));
}

void QLElementDrawingLayer::revealHiddenObjects()
{
    if (locked())
        return;
    recordSelectionForUndo();
    // The record is committed just when something was revealed; otherwise the user hears a beep
    // and no named action is made.
    if (setHiddenObjectsVisible())
        commitSelectionUndoWithActionName(QStringLiteral("Reveal Hidden Objects"));
    else
        platform::beep();
}

// Leaves the sources in place and adds mirrored copies to the right of them, or further along the
// y axis for a vertical flip. The copies end up selected as one unit.
void QLElementDrawingLayer::flipWithType(int type)
{
    // Guards the index into kFlips.
    if (type < 0 || type > 1)
        return;
    const Flip& flip = kFlips[type];
    const QList<QLDrawableRef> sources = selectedAvailableObjectsForGrouping();
    recordSelectionForUndo();
    deselectAll();
    QList<QLDrawableRef> copies;
    for (const QLDrawableRef& source : sources) {
        const QLDrawableRef copy = source->copy();
        auto* group = dynamic_cast<QLShapeGroup*>(copy.get());
        // A group's leaves, those of nested groups included, are mirrored one by one rather than
        // the group as a whole.
        if (group != nullptr)
            for (const QLDrawableRef& leaf : group->groupObjectswithoutAnySubgroup())
                mirror(*leaf, flip, this);
        else
            mirror(*copy, flip, this);
        addObject(copy);
        copies.append(copy);
        QPointF at = source->location();
        if (group != nullptr) {
            for (const QLDrawableRef& member : group->groupObjects()) {
                auto* line = dynamic_cast<QLDrawableShape*>(member.get());
                if (line == nullptr || !isConnector(*line))
                    continue;
                line->setStrokeWidth(line->strokeWidth());
                const double delta = flip.horizontal ? line->deltaX() : line->deltaY();
                // A connector inside a group is pulled back by its delta along the flip's axis, or
                // by half its stroke width when that delta is 0: a delta of 6 moves it by 6, a
                // delta of 0 with a stroke of 4 moves it by 2.
                const double back = delta != 0 ? delta : line->strokeWidth() / 2;
                line->setLocation(line->location() - (flip.horizontal ? QPointF(back, 0) : QPointF(0, back)));
            }
        }
        if (auto* line = dynamic_cast<QLDrawableShape*>(copy.get()); line != nullptr && isConnector(*line)) {
            line->setStrokeWidth(line->strokeWidth());
            // For a connector on its own the delta goes into the target point instead. At x 100
            // with a deltaX of 5 and an extent of 80, the copy goes to 95 + 90 = 185.
            at -= flip.horizontal ? QPointF(line->deltaX(), 0) : QPointF(0, line->deltaY());
        }
        const QRectF extent = extentOf(*source);
        at += flip.horizontal ? QPointF(extent.width() + kFlipGap, 0) : QPointF(0, extent.height() + kFlipGap);
        copy->moveToPoint(at);
    }
    selectAsOneUnit(copies);
    scrollToSelection();
    commitSelectionUndoWithActionName(QString::fromLatin1(flip.undoName));
}

void QLElementDrawingLayer::joinPaths(int tag)
{
    const QList<QLDrawableRef> paths = selectedAvailableObjectsOfClass<QLDrawablePath>();
    QLCanvasDrawing* page = drawing();
    if (paths.size() < 2 || page == nullptr)
        return;
    // A nudge step of 5 gives a tolerance of 5, one of 0.5 gives 2.
    const double tolerance = std::max(kJoinTolerance, page->nudgeOffset().width());
    const bool colinear = tag == kColinearJoinTag;
    recordSelectionForUndo();
    // The list was asked for by class, and the static casts here and in the loop rely on that.
    auto& first = static_cast<QLDrawablePath&>(*paths.first());
    bool joined = false;
    for (qsizetype i = 1; i < paths.size(); ++i) {
        // Each path is tried once, against the first as it has grown so far, and 0 means it did
        // not join. Pieces running A-B, B-C, C-D all join in that order; in the order A-B, C-D,
        // B-C the piece C-D is tried too early and stays separate.
        if (first.join(static_cast<const QLDrawablePath&>(*paths[i]), tolerance, colinear) == 0)
            continue;
        removeObject(paths[i]);
        joined = true;
    }
    if (joined)
        commitSelectionUndoWithActionName(QStringLiteral("Join Paths"));
    else
        platform::beep();
}
