// When the selection commands may be chosen.

#include "canvas/QLSelectionValidation.h"

#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLShapeGroup.h"
#include "platform/gui/Pasteboard.h"

#include <algorithm>

namespace {

// A plain function around the member call, so that countInLockState can hand it to
// countSelectedObjectsReturning, which compares each answer with the wanted state.
int lockStateOf(const QLDrawableElement& object)
{
    return object.lockState();
}

// Selected objects (a temporary group's members) with the lock state.
qsizetype countInLockState(const QLElementDrawingLayer& layer, int state)
{
    return layer.selectionLists().countSelectedObjectsReturning(state, lockStateOf);
}

// A selected object is locked or a locked clone.
bool selectionHoldsLockedObject(const QLElementDrawingLayer& layer)
{
    return countInLockState(layer, kQLLockStateLocked) > 0 || countInLockState(layer, kQLLockStateClone) > 0;
}

// The predicate is a plain function pointer, so the lambdas in kRules cannot capture anything; all
// they know comes through the layer argument.
struct Rule {
    const char* command;
    bool (*enabled)(const QLElementDrawingLayer&);
};

// Shared by cut, delete, lock and hide: one available object is enough, so a mixed selection still
// enables them.
bool hasAvailable(const QLElementDrawingLayer& layer)
{
    return layer.selectionLists().countSelectedAvailableObjects() > 0;
}

bool hasSelection(const QLElementDrawingLayer& layer)
{
    return layer.selectionNotEmpty();
}

// The single selection may move in the stacking order, up (towardsTop) or down.
bool singleMayMove(const QLElementDrawingLayer& layer, bool towardsTop)
{
    const QLDrawableRef single = layer.singleSelection();
    // The null test must stay first, as the other two read the object. A locked, cloned or hidden
    // object keeps its place in the order.
    if (single == nullptr || single->lockState() != kQLLockStateNone || !single->visible())
        return false;
    // Compared by identity: an object already at the end it would move towards is refused, and one
    // that is both top and bottom is refused both ways.
    return towardsTop ? single != layer.topObject() : single != layer.bottomObject();
}

// Searched from the start by the exact command text, colon included, and the first match decides.
// A command without an entry here is not refused but falls through to the single selection in
// enablesMenuItem, so removing a row changes who answers.
const Rule kRules[] = {
    {"cut:", hasAvailable},
    {"delete:", hasAvailable},
    {"lockObject:", hasAvailable},
    {"hideObject:", hasAvailable},
    {"selectAll:", [](const QLElementDrawingLayer& layer) { return !layer.lockedOrHidden(); }},
    {"copy:", hasSelection},
    {"duplicate:", hasSelection},
    {"selectNone:", hasSelection},
    {"unlockObject:",
     [](const QLElementDrawingLayer& layer) { return countInLockState(layer, kQLLockStateLocked) > 0; }},
    {"revealHiddenObjects:",
     [](const QLElementDrawingLayer& layer) {
         // Goes through the layer's objects instead of the selection and stops at the first hidden
         // one. Members inside a group are not looked at.
         return std::any_of(layer.objects().cbegin(), layer.objects().cend(),
                            [](const QLDrawableRef& object) { return !object->visible(); });
     }},
    {"paste:",
     [](const QLElementDrawingLayer&) {
         // Asks only whether one of the owner layer's types is on offer; a null name means none
         // is. The contents are not read here.
         return !platform::Pasteboard::general().availableTypeFromArray(QLElementOwnerLayer::pasteboardTypes()).isNull();
     }},
    // A multiple selection is one temporary group: its members are counted.
    {"groupObjects:", [](const QLElementDrawingLayer& layer) { return layer.selectionLists().countSelectedAvailableObjectsForGrouping() > 1; }},
    {"objectBringForward:", [](const QLElementDrawingLayer& layer) { return singleMayMove(layer, true); }},
    {"objectBringToFront:", [](const QLElementDrawingLayer& layer) { return singleMayMove(layer, true); }},
    {"objectSendBackward:", [](const QLElementDrawingLayer& layer) { return singleMayMove(layer, false); }},
    {"objectSendToBack:", [](const QLElementDrawingLayer& layer) { return singleMayMove(layer, false); }},
    {"joinPaths:", [](const QLElementDrawingLayer& layer) { return layer.selectionLists().selectedAvailableObjectsOfClass<QLDrawablePath>().size() >= 2; }},
};

}  // namespace

bool QLSelectionValidation::enablesMenuItem(const platform::MenuItem& item) const
{
    // A linear search over the short table; reaching the end means the layer has no rule of its
    // own.
    const auto rule = std::find_if(std::cbegin(kRules), std::cend(kRules),
                                   [&item](const Rule& candidate) { return item.command == QLatin1String(candidate.command); });
    if (rule != std::cend(kRules))
        return rule->enabled(mLayer);
    // Others go by the single selection; an object that does not know the command leaves it
    // enabled.
    const QLDrawableRef single = mLayer.singleSelection();
    // The item comes in as const, so validate gets a copy to work on; whatever is changed in it
    // does not reach the caller.
    platform::MenuItem asked = item;
    // Without a single selection the answer is false. With one, validate is asked only after
    // respondsTo has said yes, because an unknown command counts as enabled.
    return single != nullptr && (!single->respondsTo(item.command) || single->validate(item.command, asked));
}

bool QLSelectionValidation::isLockAndCloneButtonEnabled() const
{
    // Off once every counted object is a clone: with three selected, two clones give 2 != 3 and
    // the button is on, three clones give 3 != 3 and it is off.
    return countInLockState(mLayer, kQLLockStateClone) != mLayer.selectionLists().countSelectedObjectsForGrouping();
}

bool QLSelectionValidation::isLockButtonEnabled() const
{
    const qsizetype n = mLayer.selectionLists().countSelectedObjectsForGrouping();
    // Locking has something to do while not all are locked. Three selected with two locked gives 3
    // != 2, so on; with all three locked both tests fail, so off. Three clones leave it on, since
    // none of them is in the locked state.
    return n != countInLockState(mLayer, kQLLockStateLocked) || n == countInLockState(mLayer, kQLLockStateClone);
}

bool QLSelectionValidation::isUnLockButtonEnabled() const
{
    const qsizetype n = mLayer.selectionLists().countSelectedObjectsForGrouping();
    const qsizetype locks = countInLockState(mLayer, kQLLockStateLocked);
    const qsizetype clones = countInLockState(mLayer, kQLLockStateClone);
    // For at most one counted object, either state is enough to offer unlocking.
    if (n <= 1)
        return locks > 0 || clones > 0;
    // Several objects must all share one state. With two locked and one clone, n is 3 and locks is
    // 2, so the answer is false and the clone count is not consulted.
    if (locks > 0)
        return n == locks;
    return clones > 0 && n == clones;
}

bool QLSelectionValidation::shouldEnableOrderingOfElements() const
{
    // One locked or cloned object among the selection blocks reordering for all of it.
    if (selectionHoldsLockedObject(mLayer))
        return false;
    const QLShapeGroup* top = mLayer.selectionLists().topTemporaryGroup();
    // A temporary group stands in the layer as one object, so it is swapped for its members: one
    // other object plus a group of three counts 2 + 3 - 1 = 4. Two objects selected together on an
    // otherwise empty layer give 1 + 2 - 1 = 2 and still pass the test below.
    const qsizetype held = mLayer.countObjects() + (top != nullptr ? top->groupObjects().size() - 1 : 0);
    return mLayer.selectionLists().countSelectedObjectsForGrouping() > 0 && held > 1;
}

bool QLSelectionValidation::shouldEnableGroupingOfElements() const
{
    if (selectionHoldsLockedObject(mLayer))
        return false;
    // Covers both directions: several objects can be grouped, and a lone permanent group can be
    // taken apart although it counts as a single selection.
    return mLayer.selectionLists().countSelectedObjectsForGrouping() > 1 || canUnGroupElements();
}

bool QLSelectionValidation::canUnGroupElements() const
{
    const QLDrawableRef single = mLayer.singleSelection();
    // The cast gives null for no selection as well as for an object that is not a group, so one
    // test covers both. A temporary group is only a multiple selection and has nothing to ungroup.
    const auto* group = dynamic_cast<const QLShapeGroup*>(single.get());
    return group != nullptr && !group->groupedTemporarly();
}
