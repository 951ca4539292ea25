// The tool layer's mouse road: down decides what the press does, drags carry it out,
// up ends it as one undo step.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasTool.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerHitTest.h"
#include "canvas/QLLayerRendering.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLSelectionLists.h"
#include "canvas/QLSelectionStyleSync.h"
#include "canvas/QLShapeTokenNames.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLTextShape.h"
#include "geometry/RectFunctions.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/CursorStack.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace {

// Turns a press, its drags and its release into drawing, marquee selection, moving or knob
// editing. mouseDown() takes the tool from the document, hit-tests the press and stores the mode
// and the anchor, and mouseDragged() and mouseUp() branch on that stored mode. The three phases
// also share the latest part code held by hitTesting() and the flag of the open undo group, so
// they depend on running in that order. Objects locked as clones are only remembered on the press;
// the first drag makes the copies.
constexpr int kMovePart = 105;
// Names the object itself rather than one of its knobs: a hit with this part starts a move, and
// group drags pass it on to each object.
constexpr int kBodyPart = -1;

using platform::Modifier;

// An inclusive range of tool ids that share one pen type. The flag decides whether the prototype
// takes the document's stroke colour or has its stroke colour cleared.
struct PenTools {
    quint32 first;
    quint32 last;
    const char* penType;
    bool keepsStrokeColour;
};

// Pen tools among the document's tool ids and what they set on the tool's prototype.
constexpr PenTools kPenTools[] = {
    {2002, 2005, "Normal", true},
    {2006, 2009, "Highlighter", true},
    {2010, 2010, "Eraser", false},
};

// The ranges do not overlap, so the first match is the only one: 2007 finds the Highlighter entry.
// Null, as for 2011 or 0, means the tool is not a pen.
const PenTools* penToolFor(quint32 id)
{
    for (const PenTools& pen : kPenTools)
        if (id >= pen.first && id <= pen.last)
            return &pen;
    return nullptr;
}

// Null for a null object, for anything that is no group, and for a lasting group. What remains is
// the wrapper that holds a multiple selection, so callers can test and use it in one condition.
QLShapeGroup* temporaryGroupOrNull(const QLDrawableRef& object)
{
    QLShapeGroup* group = object != nullptr ? object->asShapeGroup() : nullptr;
    return group != nullptr && group->groupedTemporarly() ? group : nullptr;
}

}  // namespace

// Without a view the event's location is taken as page coordinates unchanged.
QPointF QLElementDrawingToolLayer::drawingPoint(const platform::MouseEvent& event, QLDrawingView* view) const
{
    return view != nullptr ? view->convertToDrawing(event.location) : event.location;
}

// The order of the tests is the priority. A current tool wins over whatever was hit, except that a
// text tool yields to an unlocked text box. Only without a tool do a miss, the body and the knobs
// matter. The hit test has to come first, because the part code read below belongs to it.
int QLElementDrawingToolLayer::draggingModeForPoint(QPointF point, QLDrawableRef* target)
{
    const QLDrawableRef hit = hitTest(point);
    if (target != nullptr)
        *target = hit;
    const int part = hitTesting().latestPartCode();
    if (drawingTool() != nullptr) {
        const bool makesText = dynamic_cast<const QLTextShape*>(drawingTool()->prototype()) != nullptr;
        const bool typable = dynamic_cast<const QLTextShape*>(hit.get()) != nullptr && hit->lockState() == kQLLockStateNone;
        return makesText && typable ? kTypeInText : kRunTool;
    }
    if (hit == nullptr)
        return kMarquee;
    // A layer that does not allow editing never reports a knob press; a hit on a knob counts as a
    // move there.
    if (part == kBodyPart || !allowsEditing())
        return kMoveSelection;
    if (hit->requireSelectionTool() && part == kMovePart)
        return kMoveSelection;
    return kPressKnob;
}

void QLElementDrawingToolLayer::chooseToolFromDocument()
{
    QLCanvasDocument* doc = document();
    const quint32 id = doc != nullptr ? doc->activeTool() : 0;
    const QLShapeTokenNames* names = QLShapeTokenNames::shared();
    const QString name = names != nullptr ? names->toolNameForIdentifier(id) : QString();
    const std::shared_ptr<QLCanvasTool> tool = QLCanvasTool::canvasToolWithName(name);
    const PenTools* pen = penToolFor(id);
    QLDrawableElement* prototype = tool != nullptr ? tool->prototype() : nullptr;
    // A tool that is not a pen goes through null first, so it is set anew even when it was already
    // current. A pen chosen again simply stays in place while its prototype is updated.
    if (pen == nullptr) {
        setDrawingTool(nullptr);
    } else if (prototype != nullptr) {
        if (pen->keepsStrokeColour) {
            prototype->setElementType(kQLElementTypeFreehand);
            // The document cannot be null here: without one the id is 0, which lies in no pen
            // range.
            prototype->setStrokeColor(doc->strokeColor());
        } else {
            prototype->setStrokeColor(std::nullopt);
        }
        prototype->setPenType(QString::fromLatin1(pen->penType));
    }
    setDrawingTool(tool);
    if (tool == nullptr)
        setAutomaticallyRevertsToSelectionTool(true);
}

void QLElementDrawingToolLayer::mouseDown(const platform::MouseEvent& event, QLDrawingView* view)
{
    redrawEntireScene();
    mMouseEverMoved = false;
    if (!allowsEditing())
        return;
    QLElementDrawingLayer::mouseDown(event, view);
    mAnchor = drawingPoint(event, view);
    // Has to come before draggingModeForPoint(), whose answer depends on the current tool. With
    // automatic reverting off, the tool set earlier stays in force.
    if (mAutoSelectionTool)
        chooseToolFromDocument();
    const bool command = event.has(Modifier::Command);
    QLDrawableRef target;
    mDraggingMode = draggingModeForPoint(mAnchor, &target);

    // A click outside a multiple selection lets it go.
    const QLDrawableRef top = objects().isEmpty() ? nullptr : topObject();
    // The wrapper is looked for only at the top of the layer. A miss or a press on another object
    // dissolves it, while Command keeps it so that the press can still add or remove members.
    if (!command && (hitTesting().latestPartCode() == 0 || target != top) && temporaryGroupOrNull(top) != nullptr) {
        temporaryGroupOrNull(top)->ungroupObjects();
        deselectAll();
    }

    // Moving, knobs and the marquee open their undo group on the first drag, so a plain click
    // leaves no empty step. A tool opens its group right here, since it already acts on the press.
    mUndoGroupOpen = false;
    switch (mDraggingMode) {
    case kMarquee:
        setSelectionShouldHideDuringDrag(false);
        if (!command && !event.has(Modifier::Shift)) {
            deselectAll();
            layerSelection().setUndoActionNameForSelectionOp(QStringLiteral("Deselect All"));
        }
        break;
    case kMoveSelection:
        // Has to run before pressSelection(), while singleSelection() still gives the object that
        // was selected before this press.
        mStyleSync->takeStyleFromPressedObject(singleSelection(), target);
        pressSelection(target, event);
        break;
    case kRunTool:
        if (undoManager() != nullptr)
            undoManager()->beginUndoGrouping();
        mUndoGroupOpen = true;
        setSelectionShouldHideDuringDrag(true);
        // The part the tool returns replaces the one from the hit test; the drags and finishTool()
        // read it back.
        hitTesting().setLatestPartCode(drawingTool()->mouseDownAtPoint(mAnchor, target.get(), this, event));
        break;
    case kPressKnob:
        // Recorded before the selection is replaced, so that undo can return to the earlier one.
        recordSelectionForUndo();
        setSelectionShouldHideDuringDrag(false);
        replaceSelection(target);
        target->mouseDownAtPoint(mAnchor, hitTesting().latestPartCode(), event);
        break;
    case kTypeInText:
        replaceSelection(target);
        // The static cast holds because kTypeInText is returned only after a dynamic cast of this
        // same hit to QLTextShape succeeded.
        static_cast<QLTextShape&>(*target).startEditingAtPoint(mAnchor);
        break;
    }
    invalidateRenderingCache();
    redrawEntireScene();
}

// Expects a target, which kMoveSelection implies, and sorts the press into clone sources, a
// temporary group, or a plain object. Clone sources get no mouse-down here: copyPressedClones()
// presses their copies once the drag begins.
void QLElementDrawingToolLayer::pressSelection(QLDrawableRef target, const platform::MouseEvent& event)
{
    target->setIsAcceleratorMenuDispalyed(false);
    setSelectionShouldHideDuringDrag(false);
    if (target->lockState() == kQLLockStateClone && target->handlesSoftGrouping())
        target = hitTesting().getSoftGroupElementForElement(target);
    // Tested again because the soft group's element may have another lock state than the object
    // pressed.
    if (target->lockState() == kQLLockStateClone) {
        mSourceElements = {target};
        changeSelectionWithTarget(target, event);
        return;
    }
    if (QLShapeGroup* group = temporaryGroupOrNull(target)) {
        // Collected before the selection changes, since a Command press can dissolve the group
        // there. A single clone among the members is enough to hold back the mouse-down for the
        // whole group until the first drag.
        QList<QLDrawableRef> clones;
        for (const QLDrawableRef& member : group->groupObjects())
            if (member->lockState() == kQLLockStateClone)
                clones.append(member);
        changeSelectionWithTarget(target, event);
        if (!clones.isEmpty())
            mSourceElements = clones;
        else
            dragObjectsAsGroup(selectedAvailableObjects(), mAnchor, event, 1);
        return;
    }
    changeSelectionWithTarget(target, event);
    QList<QLDrawableRef> moving = selectedAvailableObjects();
    // A target taken into a new multiple selection moves with its group, not twice.
    if (!moving.contains(target) && containsObject(target.get()))
        moving.append(target);
    dragObjectsAsGroup(moving, mAnchor, event, 1);
}

// Pressing a selected object without Command changes nothing, so a multiple selection survives and
// can be dragged. Shift is tested first and adds even when Command is held too; Command alone
// toggles, and a bare press replaces. Whenever more than one available object is selected
// afterwards, they are wrapped in a temporary group that becomes the selection.
void QLElementDrawingToolLayer::changeSelectionWithTarget(const QLDrawableRef& target, const platform::MouseEvent& event)
{
    const bool command = event.has(Modifier::Command);
    const bool selected = isSelected(target.get());
    if (selected && !command)
        return;
    QLCanvasDocument* doc = document();
    if (doc != nullptr && !doc->shouldSelectShape())
        return;
    QString name;
    if (event.has(Modifier::Shift)) {
        addToSelection(target);
        name = QStringLiteral("Add Selection");
    } else if (command && selected) {
        if (QLShapeGroup* group = temporaryGroupOrNull(target)) {
            QLDrawingView* view = doc != nullptr ? doc->activeCanvasView() : nullptr;
            const QPointF point = drawingPoint(event, view);
            // Takes single members out of a multiple selection. The group is dissolved into the
            // layer and the members not under the point are selected again: with A, B and C
            // grouped and the click on B, A and C come back and, if both are available, form a new
            // group below.
            if (group->hitPart(point) == kBodyPart) {
                const QList<QLDrawableRef> members = group->groupObjects();
                layerSelection().removeFromSelection(target);
                group->ungroupToLayer(*this);
                removeObject(target);
                for (const QLDrawableRef& member : members)
                    if (member->hitPart(point) == 0)
                        addToSelection(member);
            }
        } else {
            layerSelection().removeFromSelection(target);
        }
        name = QStringLiteral("Remove Selection");
    } else if (command) {
        addToSelection(target);
        name = QStringLiteral("Add Selection");
    } else {
        replaceSelection(target);
        name = QStringLiteral("Change Selection");
    }
    const QList<QLDrawableRef> available = selectedAvailableObjects();
    if (available.size() > 1) {
        if (const QLDrawableRef group = createAndAddTempGroupWithObjects(available))
            replaceSelection(group);
    } else if (available.isEmpty()) {
        QLCanvasDrawing* page = drawing();
        QLDrawingView* view = page != nullptr ? page->currentView() : nullptr;
        // With nothing available left in the selection, the cursor the view had set no longer
        // applies. Clearing the flag along with the pop keeps a second pass from popping a cursor
        // that belongs to someone else.
        if (view != nullptr && view->isCursorSet()) {
            platform::popCursor();
            view->setIsCursorSet(false);
            view->setPreviousPartCode(0);
        }
    }
    layerSelection().setUndoActionNameForSelectionOp(name);
}

// Several objects share one point, snapped once unless Control is held, and their own snapping is
// off during the call, so their spacing survives. Snapped one by one to a grid of 10, objects at 3
// and 8 would land on 0 and 10. A single object gets the raw point and keeps its own snapping.
void QLElementDrawingToolLayer::dragObjectsAsGroup(const QList<QLDrawableRef>& objects, QPointF point,
                                                   const platform::MouseEvent& event, int phase)
{
    const bool several = objects.size() > 1;
    QLCanvasDrawing* page = drawing();
    if (several && !event.has(Modifier::Control) && page != nullptr)
        point = page->snapToGrid(point);
    for (const QLDrawableRef& object : objects) {
        // Remembered so that each object gets its own setting back after the call.
        const bool snapping = object->mouseSnappingEnabled();
        if (several)
            object->setMouseSnappingEnabled(false);
        if (phase == 1) {
            object->mouseDownAtPoint(point, kBodyPart, event);
            object->refresh();
        } else if (phase == 2) {
            object->mouseDraggedAtPoint(point, kBodyPart, event);
        } else {
            object->mouseUpAtPoint(point, kBodyPart, event);
            object->refresh();
        }
        object->setMouseSnappingEnabled(snapping);
    }
}

// Leaves the clone sources where they are and lets fresh copies follow the mouse, together with
// the other members of a pressed group. With A, B and the clone source C in the group, the list
// becomes A, B and then the copy of C, which are grouped again and selected.
void QLElementDrawingToolLayer::copyPressedClones(QPointF point, const platform::MouseEvent& event)
{
    QList<QLDrawableRef> moved;
    const QLDrawableRef top = objects().isEmpty() ? nullptr : topObject();
    if (QLShapeGroup* group = temporaryGroupOrNull(top)) {
        moved = group->groupObjects();
        group->ungroupToLayer(*this);
        removeObject(top);
    }
    for (const QLDrawableRef& source : std::as_const(mSourceElements))
        moved.removeAll(source);
    for (const QLDrawableRef& source : std::as_const(mSourceElements)) {
        const QLDrawableRef clone = source->copy();
        // Without this the copy would keep the clone lock, and the next drag on it would make yet
        // another copy.
        clone->setLockState(kQLLockStateNone);
        addObject(clone);
        moved.append(clone);
    }
    if (moved.size() > 1)
        createAndAddTempGroupWithObjects(moved);
    // Relies on what was added last, the new group or the single copy, being the top object.
    if (!objects().isEmpty())
        replaceSelection(topObject());
    // The copies did not exist at the press, so they get their mouse-down now, at the point of the
    // first drag. Clearing the sources afterwards limits this to once per press.
    dragObjectsAsGroup(selectedAvailableObjects(), point, event, 1);
    mSourceElements.clear();
}

void QLElementDrawingToolLayer::mouseDragged(const platform::MouseEvent& event, QLDrawingView* view)
{
    const QPointF point = drawingPoint(event, view);
    if (!mMouseEverMoved) {
        if (!mSourceElements.isEmpty())
            copyPressedClones(point, event);
        recordSelectionForUndo();
    }
    mMouseEverMoved = true;
    QLCanvasDocument* doc = document();
    if ((doc != nullptr && !doc->shouldSelectShape()) || !allowsEditing())
        return;
    QLElementDrawingLayer::mouseDragged(event, view);
    // A tool opened its group on the press; the other modes do so on their first drag. The flag
    // set at the end of this method keeps later drags in the same group, so the whole gesture is
    // one undo step.
    if (!mUndoGroupOpen && undoManager() != nullptr)
        undoManager()->beginUndoGrouping();
    const bool play = doc != nullptr && doc->currentDocumentMode() == QLDrawablePage::kPlayMode;
    switch (mDraggingMode) {
    case kMarquee:
        // The anchor stays fixed, so the mouse may go to any side of it. In play mode no marquee
        // is drawn.
        if (!play)
            setMarquee(NSRectFromTwoPoints(mAnchor, point));
        break;
    case kMoveSelection:
        dragSelection(point, event);
        break;
    case kRunTool:
        drawingTool()->mouseDraggedToPoint(point, singleSelection().get(), creationPartcode(point), this, event);
        break;
    case kPressKnob:
        if (const QLDrawableRef single = singleSelection())
            single->mouseDraggedAtPoint(point, hitTesting().latestPartCode(), event);
        break;
    }
    mUndoGroupOpen = true;
    // A gesture that was dragged must not also count as a click, so mouseUp() then skips the
    // object's action.
    mDisableActionWhileDragging = true;
}

void QLElementDrawingToolLayer::dragSelection(QPointF point, const platform::MouseEvent& event)
{
    recordSelectionForUndo();
    // Despite its name the rect is where dragging works: a point outside it leaves the objects
    // where they are.
    if (!rendering().dragExclusionRect().contains(point))
        return;
    if (selectionShouldHideDuringDrag())
        rendering().setSelectionVisible(false);
    const QList<QLDrawableRef> moving = selectedAvailableObjects();
    bool veto = false;
    // The move is all or nothing. The whole selection is checked before anything moves, and one
    // locked object, or one locked member of a temporary group, holds back the rest.
    for (const QLDrawableRef& object : moving) {
        const QLShapeGroup* group = temporaryGroupOrNull(object);
        if (group == nullptr && object->lockState() == kQLLockStateLocked)
            return;
        if (group != nullptr)
            for (const QLDrawableRef& member : group->groupObjects())
                veto = veto || member->lockState() == kQLLockStateLocked;
    }
    if (!veto)
        dragObjectsAsGroup(moving, point, event, 2);
}

int QLElementDrawingToolLayer::creationPartcode(QPointF point) const
{
    const QLDrawableRef single = singleSelection();
    // With no single selection, for line kinds and for types ordered before kQLElementTypeLine,
    // the part the tool gave on the press stays in use.
    if (single == nullptr || isLineKind(single->elementType()) || single->elementType() < kQLElementTypeLine)
        return hitTesting().latestPartCode();
    constexpr double epsilon = std::numeric_limits<float>::epsilon();
    const double dx = point.x() - mAnchor.x();
    const double dy = point.y() - mAnchor.y();
    // The part is a sum of directions: 4 for positive x, 1 for negative x, 8 for positive y and 2
    // for negative y. From (10, 10) to (30, 5) dx is 20 and dy is -5, which gives 4 + 2 = 6.
    int part;
    if (std::abs(dx) < epsilon)
        part = dy > 0 ? 8 : 2;
    else if (dx > 0)
        part = dy > 0 ? 12 : 6;
    else
        part = dy > 0 ? 9 : 3;
    // Overrides the choice above when y has not changed: dx 20 with dy 0 first gives 6 and then 4.
    // A point still on the anchor ends as 1.
    if (std::abs(dy) < epsilon)
        part = dx > 0 ? 4 : 1;
    return part;
}

void QLElementDrawingToolLayer::setMarquee(const QRectF& rect)
{
    // The old rect is invalidated as well as the new one; otherwise a shrinking marquee would
    // leave its former outline on the screen.
    setNeedsDisplayInRect(mMarquee);
    mMarquee = rect;
    setNeedsDisplayInRect(mMarquee);
}

void QLElementDrawingToolLayer::mouseUp(const platform::MouseEvent& event, QLDrawingView* view)
{
    // A click without a drag leaves its sources unused. Kept any longer, they would be copied by
    // the next drag, whatever that one pressed.
    mSourceElements.clear();
    if (!allowsEditing()) {
        // A press that began while editing was allowed still ends its undo group.
        if (mUndoGroupOpen && undoManager() != nullptr)
            undoManager()->endUndoGrouping();
        mUndoGroupOpen = false;
        return;
    }
    QLElementDrawingLayer::mouseUp(event, view);
    const QPointF point = drawingPoint(event, view);
    QLCanvasDocument* doc = document();
    switch (mDraggingMode) {
    case kRunTool:
        finishTool(point, event);
        break;
    case kMoveSelection:
        finishMove(point, event);
        break;
    case kPressKnob:
        commitSelectionUndoWithActionName();
        if (const QLDrawableRef single = singleSelection())
            single->mouseUpAtPoint(point, hitTesting().latestPartCode(), event);
        markDocumentChanged();
        break;
    case kMarquee:
        if (doc != nullptr && doc->currentDocumentMode() == QLDrawablePage::kPlayMode)
            break;
        // Reads mMarquee, so it has to run before the marquee is cleared.
        selectMarquee();
        setMarquee(QRectF());
        if (selectionLists().countAllSelectedObjects() > 1 && mUndoGroupOpen && undoManager() != nullptr)
            undoManager()->setActionName(platform::localizedString(QStringLiteral("Select Objects")));
        break;
    }
    // Done while the undo group is still open, so that any undo it registers joins the same step.
    mStyleSync->writeSelectionStyle();
    mMouseEverMoved = false;
    mDraggingMode = kIdle;
    if (mUndoGroupOpen && undoManager() != nullptr)
        undoManager()->endUndoGrouping();
    mUndoGroupOpen = false;
    // With automatic reverting the tool serves one press only; the next mouseDown() asks the
    // document again.
    if (mAutoSelectionTool)
        setDrawingTool(nullptr);
    if (!mDisableActionWhileDragging)
        runClickAction(point);
    mDisableActionWhileDragging = false;
}

void QLElementDrawingToolLayer::finishTool(QPointF point, const platform::MouseEvent& event)
{
    // Read before the tool's mouse-up, which may change the selection; the object is still needed
    // for the follow-up below.
    const QLDrawableRef created = singleSelection();
    const std::shared_ptr<QLCanvasTool> tool = drawingTool();
    if (tool == nullptr)
        return;
    tool->mouseUpAtPoint(point, created.get(), hitTesting().latestPartCode(), this, event);
    if (undoManager() != nullptr)
        undoManager()->setActionName(tool->actionName());
    markDocumentChanged();
    if (created == nullptr)
        return;
    const int type = created->elementType();
    // The types from kQLElementTypeRightAngle to kQLElementTypeCallOut, both included, are drawn
    // out as one object and then swapped for a path shape, which stays selected. A text shape
    // stays selected too; the rest are deselected.
    if (type >= kQLElementTypeRightAngle && type <= kQLElementTypeCallOut)
        replaceLineKindByShape(created);
    else if (type != kQLElementTypeTextShape)
        deselectAll();
}

void QLElementDrawingToolLayer::replaceLineKindByShape(const QLDrawableRef& created)
{
    const auto shape = QLDrawableShape::drawableShapeWithPath(created->renderingPath(), created->strokeColor(), 0);
    shape->setElementType(created->elementType());
    // Taking the original's index keeps the stacking order, and the original has to be in the
    // layer still for that index to be found.
    addObjectAtIndex(shape, indexOfObject(created.get()));
    shape->setStrokeWidth(created->strokeWidth());
    shape->moveToPoint(shape->location() + QPointF(shape->deltaX(), shape->deltaY()));
    // The selection moves to the new shape before the old one goes, so it does not point to a
    // removed object.
    replaceSelection(shape);
    removeObject(created);
}

void QLElementDrawingToolLayer::finishMove(QPointF point, const platform::MouseEvent& event)
{
    if (mMouseEverMoved)
        commitSelectionUndoWithActionName();
    // Undoes the hiding done by dragSelection().
    if (selectionShouldHideDuringDrag()) {
        rendering().setSelectionVisible(true);
        layerSelection().refreshSelectedObjects();
    }
    // Sent even when the mouse never moved, to match the mouse-down that pressSelection() gave the
    // objects.
    dragObjectsAsGroup(selectedAvailableObjects(), point, event, 3);
    if (selectionLists().countAllSelectedObjects() > 1 && mUndoGroupOpen && undoManager() != nullptr)
        undoManager()->setActionName(platform::localizedString(QStringLiteral("Move Multiple Objects")));
    // Learns the paste offset from where the first selected object was dropped: with the anchor at
    // (100, 100) and a drop at (130, 120) it is (30, 20). It runs after the mouse-up above so that
    // the location is final, and the flag is cleared so that only one move counts.
    if (recordsPasteOffset()) {
        const QList<QLDrawableRef> moved = selectionLists().selectedObjects();
        if (!moved.isEmpty()) {
            const QPointF offset = moved.first()->location() - pasteAnchor();
            setPasteOffsetXY(offset.x(), offset.y());
        }
        setRecordsPasteOffset(false);
    }
    if (mMouseEverMoved)
        markDocumentChanged();
}

void QLElementDrawingToolLayer::selectMarquee()
{
    // A click without a drag draws no marquee.
    if (mMarquee.isNull())
        return;
    // A marquee that meets no object leaves the selection as it is.
    const QList<QLDrawableRef> hits = objectsInRect(mMarquee);
    if (hits.isEmpty())
        return;
    if (hits.size() == 1) {
        replaceSelection(hitTesting().getSoftGroupElementForElement(hits.first()));
        return;
    }
    // The hits themselves until one carries objects; from then on a list of its own.
    QList<QLDrawableRef> list;
    bool apart = false;
    // Carried objects lie above their widget, so a later hit may be one of them.
    QSet<const QLDrawableElement*> carriedObjects;
    // Counts separate things, a widget with all it carries being one. Hits W, A and B, where W
    // carries A and B, make one unit and select the soft group; a further hit X makes two, and W,
    // A, B and X get a temporary group.
    int units = 0;
    QLDrawableRef softGroupHit;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const QLDrawableRef& hit = hits[i];
        const QList<QLDrawableRef> carried = hitTesting().getSoftGroupableElementsForElement(hit);
        if (!carried.isEmpty()) {
            if (!apart) {
                list.reserve(hits.size());
                // The earlier hits carried nothing, so each stands for itself: with hits X, W, A
                // the list starts as X when W is reached.
                list.append(hits.first(i));
                apart = true;
            }
            list.append(hit);
            // Carried objects join the list even when the marquee missed them, so a widget is not
            // grouped without its load.
            for (const QLDrawableRef& object : carried) {
                list.append(object);
                carriedObjects.insert(object.get());
            }
            softGroupHit = hit;
            ++units;
        } else if (!carriedObjects.contains(hit.get())) {
            if (apart)
                list.append(hit);
            ++units;
        }
    }
    if (units == 1 && softGroupHit != nullptr) {
        replaceSelection(hitTesting().getSoftGroupElementForElement(softGroupHit));
        return;
    }
    if (const QLDrawableRef group = createAndAddTempGroupWithObjects(apart ? list : hits))
        replaceSelection(group);
}

// Runs the action of the object under the release point, in play mode only; an object without
// behaviour ignores the click.
void QLElementDrawingToolLayer::runClickAction(QPointF point)
{
    QLDrawableRef target;
    mDraggingMode = draggingModeForPoint(point, &target);
    QLCanvasDocument* doc = document();
    if (target == nullptr || target->behavior() == nullptr || doc == nullptr
        || doc->currentDocumentMode() != QLDrawablePage::kPlayMode)
        return;
    QLElementAction* action = target->behavior();
    // The action has to know its element before it is executed.
    action->setCurrentElement(target);
    const int result = action->executeAction();
    // A result of 1 counts as success; any other value goes to the document as an error for this
    // type of action.
    if (result != 1)
        doc->actionErrorMessage(action->actionType(), result);
}
