// The effects and actions of the selection: applied, removed and read.

#include "canvas/QLSelectionEffects.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionEffectRules.h"
#include "drawables/QLElementAction.h"
#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"

namespace {

// Removing an action of this type first runs revealHiddenObject() on it, see
// applyBehaviorToSelectedObjects().
constexpr int kShowHideAction = 2;

// Free-hand strokes, maths widgets, labels and web widgets take no effect.
bool takesNoEffect(int type)
{
    // The numeric range also covers whatever types lie between 29 and the label type, so
    // renumbering or inserting types there changes what takes effects.
    return type == kQLElementTypeFreehand || (type >= 29 && type <= kQLElementTypeWidgetLabel) || type == kQLElementTypeWebWidget;
}

// Maths widgets, Flash and web widgets take no action.
bool takesNoAction(int type)
{
    return (type >= 29 && type <= 32) || type == kQLElementTypeFlash || type == kQLElementTypeWebWidget;
}

bool hasBehaviorAction(const QLDrawableElement& object)
{
    // An action of type 0 stands for no action, as it does in getActionOfSelectedObjects().
    return object.behavior() != nullptr && object.behavior()->actionType() != 0;
}

}  // namespace

// Each object gets a copy of its own, so the caller keeps its effect. Removal passes the same two
// tests as applying: an object that fails them keeps the effect it has.
void QLSelectionEffects::applyEffectToSelectedObjects(const QLElementEffect* effect)
{
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        if (object->canApplyEffect() && !takesNoEffect(object->elementType()))
            object->setEffect(effect != nullptr ? effect->copy() : nullptr);
    if (QLCanvasDrawing* page = mLayer.drawing())
        page->setNeedsDisplay(true);
}

void QLSelectionEffects::applyBehaviorToSelectedObjects(const QLElementAction* action)
{
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping()) {
        if (takesNoAction(object->elementType()))
            continue;
        // The reveal comes before setBehavior(), because it runs on the old action, which is about
        // to be replaced.
        QLElementAction* current = object->behavior();
        if (action == nullptr && current != nullptr && current->actionType() == kShowHideAction) {
            // An action read from a lesson has not run yet and so knows no carrier.
            current->setCurrentElement(object);
            current->revealHiddenObject();
        }
        object->setBehavior(action != nullptr ? action->copy() : nullptr);
    }
}

QLElementEffect* QLSelectionEffects::getEffectOfSelectedObjects() const
{
    const QList<QLDrawableRef> objects = mLayer.selectedAvailableObjectsForGrouping();
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    if (objects.isEmpty() || rules == nullptr || rules->isWidgetElementsOnly(objects)
        || !rules->isSelectedObjectsHaveSameEffect(objects))
        return nullptr;
    // The object's own effect, not a copy. Type 0 counts as no effect, so it is reported as null.
    QLElementEffect* effect = objects.first()->effect();
    return effect != nullptr && effect->effectType() != 0 ? effect : nullptr;
}

QLElementAction* QLSelectionEffects::getActionOfSelectedObjects() const
{
    const QList<QLDrawableRef> objects = mLayer.selectedAvailableObjectsForGrouping();
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    // The same kind is not enough: two actions of one kind with different targets give null.
    if (objects.isEmpty() || rules == nullptr || rules->isWidgetElementsOnly(objects)
        || !rules->isAllObjectsHaveSameAction(objects) || !rules->isObjectsWithSameTarget(objects))
        return nullptr;
    QLElementAction* action = objects.first()->behavior();
    return action != nullptr && action->actionType() != 0 ? action : nullptr;
}

bool QLSelectionEffects::isObjectsHasEffect() const
{
    const auto carries = [](const QLDrawableElement& object) { return object.hasEffect() || object.behavior() != nullptr; };
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjects()) {
        if (carries(*object))
            return true;
        // Groups are entered one level deep: a nested group is judged by its own effect and
        // action, not by those of its members.
        if (const auto* group = dynamic_cast<const QLShapeGroup*>(object.get()))
            for (const QLDrawableRef& member : group->groupObjects())
                if (carries(*member))
                    return true;
    }
    return false;
}

bool QLSelectionEffects::selectionContainsObjectsWithBehavior() const
{
    // A group's own action is passed over; a temporary group's members are judged one by one,
    // since the list has them in its place.
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        if (dynamic_cast<const QLShapeGroup*>(object.get()) == nullptr && hasBehaviorAction(*object))
            return true;
    return false;
}

QImage QLSelectionEffects::getPreviewImageForEffect() const
{
    const QList<QLDrawableRef> objects = mLayer.selectedAvailableObjectsForGrouping();
    // Walks from the end, so the last object whose type takes effects gives the picture. Only the
    // type is asked, not canApplyEffect().
    for (auto object = objects.crbegin(); object != objects.crend(); ++object)
        if (!takesNoEffect((*object)->elementType()))
            return (*object)->imageRepresentation();
    return QImage();
}
