/*
 * Keeps the set of selected objects and carries its changes through to the objects, the readers
 * and the undo manager. A change is skipped while the layer is locked or hidden or when nothing
 * would differ; otherwise it alters mSelection, publishes a fresh copy for isSelected(), calls the
 * objects concerned and posts a notification last. Undo comes in two ways: setSelection()
 * registers the former set itself, while other changes need recordSelectionForUndo() before them
 * and commitSelectionUndoWithActionName() after them.
 */
#include "canvas/QLLayerSelection.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerHitTest.h"
#include "drawables/QLShapeGroup.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/RectRules.h"

#include <algorithm>
#include <utility>

namespace {

const QLSelectionSet& emptySelection()
{
    static const QLSelectionSet none;
    return none;
}

QLSelectionSet setOf(const QList<QLDrawableRef>& objects)
{
    return QLSelectionSet(objects.cbegin(), objects.cend());
}

// The members of a that are not in b.
QList<QLDrawableRef> without(const QLSelectionSet& a, const QLSelectionSet& b)
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : a)
        if (!b.contains(object))
            result.append(object);
    return result;
}

}  // namespace

// The snapshot starts as an empty set rather than null, since isSelected() dereferences it without
// a check, even before the first change.
QLLayerSelection::QLLayerSelection(QLElementDrawingLayer& layer)
    : mLayer(layer)
    , mStaticSelection(std::make_shared<const QLSelectionSet>())
{
}

void QLLayerSelection::addCommands()
{
    mLayer.addSenderlessCommand("selectAll:", [this] { selectAllNamingUndo(); });
    mLayer.addSenderlessCommand("selectNone:", [this] { selectNoneNamingUndo(); });
}

QLDrawableRef QLLayerSelection::refFor(QLDrawableElement* object)
{
    if (object == nullptr)
        return nullptr;
    // An object that no shared pointer owns gives an expired weak pointer and so null; wrapping
    // the raw pointer anew would create a second owner.
    return std::dynamic_pointer_cast<QLDrawableElement>(object->weak_from_this().lock());
}

const QLSelectionSet& QLLayerSelection::selection() const
{
    // mSelection itself is left alone while the layer is locked or hidden, so it can show again
    // afterwards.
    return mLayer.lockedOrHidden() ? emptySelection() : mSelection;
}

QRectF QLLayerSelection::selectionBounds() const
{
    QRectF bounds;
    for (const QLDrawableRef& object : selection())
        bounds = platform::unionRect(bounds, object->apparentBounds());
    return bounds;
}

void QLLayerSelection::updateSnapshot()
{
    // Copies the set and swaps the pointer in one atomic store, so a reader has the old set or the
    // new one, not a mixture. A change here without this call would leave isSelected() with the
    // old answer.
    mStaticSelection.store(std::make_shared<const QLSelectionSet>(mSelection));
}

void QLLayerSelection::postSelectionDidChange() const
{
    platform::NotificationCenter::defaultCenter().post(kQLLayerSelectionDidChange, mLayer.document());
}

void QLLayerSelection::addToSelection(const QLDrawableRef& object)
{
    if (object == nullptr || mSelection.contains(object) || mLayer.lockedOrHidden())
        return;
    // What enters the set is the element found for the object, which can be a different one; it is
    // told after the snapshot is replaced, so isSelected() already answers true for it.
    const QLDrawableRef element = mLayer.hitTesting().getSoftGroupElementForElement(object);
    mSelection.insert(element);
    updateSnapshot();
    element->objectDidBecomeSelected();
    element->refresh();
    postSelectionDidChange();
}

void QLLayerSelection::addObjectsToSelection(const QList<QLDrawableRef>& objects)
{
    for (const QLDrawableRef& object : objects)
        addToSelection(object);
}

void QLLayerSelection::removeFromSelection(const QLDrawableRef& object)
{
    if (object == nullptr || !mSelection.contains(object) || mLayer.lockedOrHidden())
        return;
    // The object is refreshed and told while still in the set, so isSelected() answers true during
    // both calls.
    object->refresh();
    object->objectIsNoLongerSelected();
    mSelection.erase(object);
    updateSnapshot();
    postSelectionDidChange();
}

bool QLLayerSelection::exchangeSelection(const QList<QLDrawableRef>& objects)
{
    if (mLayer.lockedOrHidden())
        return false;
    const QLSelectionSet next = setOf(objects);
    if (next == mSelection)
        return false;
    // Only the difference is told: going from {A, B} to {B, C}, A leaves, C enters and B hears
    // nothing.
    const QList<QLDrawableRef> leaving = without(mSelection, next);
    const QList<QLDrawableRef> entering = without(next, mSelection);
    for (const QLDrawableRef& object : leaving)
        object->objectIsNoLongerSelected();
    for (const QLDrawableRef& object : leaving)
        object->refresh();
    mSelection = next;
    updateSnapshot();
    for (const QLDrawableRef& object : entering)
        object->objectDidBecomeSelected();
    for (const QLDrawableRef& object : entering)
        object->refresh();
    postSelectionDidChange();
    return true;
}

bool QLLayerSelection::replaceSelection(const QLDrawableRef& object)
{
    if (object == nullptr)
        return false;
    return exchangeSelection({mLayer.hitTesting().getSoftGroupElementForElement(object)});
}

void QLLayerSelection::setSelection(const QLSelectionSet& selection)
{
    if (mLayer.lockedOrHidden() || selection == mSelection)
        return;
    // The undo step calls this method with the former set, which registers its own inverse in turn
    // as long as selection changes are undoable.
    if (mSelectionIsUndoable)
        mLayer.registerUndo<QLElementDrawingLayer>(
            [previous = mSelection](QLElementDrawingLayer& self) { self.layerSelection().setSelection(previous); });
    // Refreshes the old selection; the same call after the exchange refreshes the new one. Unlike
    // in exchangeSelection(), an object in both sets is told that it left and then that it
    // entered.
    refreshSelectedObjects();
    // A box that ends its editing may remove itself: the leaving set is walked apart from the selection.
    const QLSelectionSet leaving = std::exchange(mSelection, selection);
    updateSnapshot();
    for (const QLDrawableRef& object : leaving)
        object->objectIsNoLongerSelected();
    for (const QLDrawableRef& object : mSelection)
        object->objectDidBecomeSelected();
    refreshSelectedObjects();
    postSelectionDidChange();
}

void QLLayerSelection::deselectAll()
{
    if (selectionNotEmpty()) {
        const QList<QLDrawableRef>& objects = mLayer.objects();
        const auto temporary = std::find_if(objects.cbegin(), objects.cend(), [](const QLDrawableRef& object) {
            return object->groupedTemporarly() && object->asShapeGroup() != nullptr;
        });
        // The group is dissolved before the selection is read again, so whatever ungrouping does
        // to the set is covered by the refresh and the exchange below.
        if (temporary != objects.cend())
            (*temporary)->asShapeGroup()->ungroupObjects();
        refreshSelectedObjects();
        const QLSelectionSet leaving = std::exchange(mSelection, {});
        updateSnapshot();
        for (const QLDrawableRef& object : leaving)
            object->objectIsNoLongerSelected();
        postSelectionDidChange();
    }
    QLCanvasDocument* doc = mLayer.document();
    if (doc == nullptr)
        return;
    // Name and size are restored separately: a size of -1 with 18 remembered becomes 18, while a
    // name that is not empty stays.
    if (doc->currentFontName().isEmpty())
        doc->setCurrentFontName(doc->fontNameBeforeEmpty());
    if (doc->currentFontSize() == -1)
        doc->setCurrentFontSize(doc->fontSizeBeforeEmpty());
}

void QLLayerSelection::selectAll()
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc != nullptr && doc->isDrawingState())
        return;
    mLayer.setSelectionShouldHideDuringDrag(false);
    mLayer.createAndAddTempGroupWithObjects(mLayer.objects());
    // The new group is picked up as the topmost object, so this relies on its being added above
    // the others.
    if (!mLayer.objects().isEmpty())
        replaceSelection(mLayer.topObject());
}

void QLLayerSelection::selectAsOneUnit(const QList<QLDrawableRef>& objects)
{
    if (objects.size() >= 2)
        mLayer.createAndAddTempGroupWithObjects(objects);
    // This adds to the selection instead of replacing it. Two or more objects are selected through
    // the group now on top, a single one directly, and an empty list changes nothing.
    if (objects.size() >= 2 && !mLayer.objects().isEmpty())
        addToSelection(mLayer.topObject());
    else if (!objects.isEmpty())
        addToSelection(objects.first());
}

bool QLLayerSelection::setHiddenObjectsVisible()
{
    QLSelectionSet revealed;
    for (const QLDrawableRef& object : mLayer.objects()) {
        if (object->visible())
            continue;
        object->setVisible(true);
        revealed.insert(object);
    }
    if (revealed.empty())
        return false;
    setSelection(revealed);
    return true;
}

void QLLayerSelection::setSelectedObjectsVisible(bool visible)
{
    // Works on a copy, since setVisible() could lead to a change of the set being walked.
    for (const QLDrawableRef& object : QLSelectionSet(selection()))
        object->setVisible(visible);
}

void QLLayerSelection::refreshSelectedObjects()
{
    for (const QLDrawableRef& object : QLSelectionSet(selection()))
        object->refresh();
}

void QLLayerSelection::makeSelectedAvailableObjectsPerform(const std::function<void(QLDrawableElement&)>& action)
{
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjects())
        action(*object);
}

void QLLayerSelection::scrollToSelection()
{
    QLCanvasDrawing* page = mLayer.drawing();
    if (page != nullptr && selectionNotEmpty())
        page->scrollToRect(selectionBounds());
}

void QLLayerSelection::recordSelectionForUndo()
{
    mSelectionUndo.reset();
    if (mSelectionIsUndoable)
        mSelectionUndo = selection();
}

void QLLayerSelection::commitSelectionUndoWithActionName(const QString& name)
{
    bool registered = false;
    if (mSelectionIsUndoable && mSelectionUndo.has_value()) {
        // Taking the record out makes a second commit register nothing. An unchanged selection,
        // {A} before and {A} after, registers nothing either.
        const QLSelectionSet recorded = *std::exchange(mSelectionUndo, std::nullopt);
        if (selection() != recorded) {
            mLayer.registerUndo<QLElementDrawingLayer>(
                [recorded](QLElementDrawingLayer& self) { self.layerSelection().setSelection(recorded); });
            registered = true;
        }
    }
    // A registered change is named after the selection operation when no name is given.
    platform::UndoManager* undo = mLayer.undoManager();
    // Null and empty differ here: an empty name that is not null counts as given. A given name is
    // set even when nothing was registered.
    if (undo != nullptr && (registered || !name.isNull()))
        undo->setActionName(name.isNull() ? mUndoActionName : name);
}

void QLLayerSelection::setUndoActionNameForSelectionOp(const QString& key)
{
    if (mSelectionIsUndoable)
        mUndoActionName = platform::localizedString(key);
}

void QLLayerSelection::selectAllNamingUndo()
{
    recordSelectionForUndo();
    // selectAll() ends in exchangeSelection(), which registers no undo, so the calls around it
    // supply the step.
    selectAll();
    commitSelectionUndoWithActionName(QStringLiteral("Select All"));
}

void QLLayerSelection::selectNoneNamingUndo()
{
    recordSelectionForUndo();
    deselectAll();
    commitSelectionUndoWithActionName(QStringLiteral("Deselect All"));
}
