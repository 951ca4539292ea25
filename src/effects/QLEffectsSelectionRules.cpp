/*
 * Answers questions about a selection as a whole: whether it holds only widgets, and whether its
 * objects share an effect, an action or an action's target. Code 0 stands for having no effect or
 * action, so objects without one can be compared like the rest. The target test builds on the
 * action test and inherits its refusals.
 */
#include "effects/QLEffectsSelectionRules.h"

#include "drawables/QLInteractiveShape.h"
#include "effects/QLBehavior.h"

#include <algorithm>

namespace {

constexpr int kFraction = 29;

int actionTypeOf(const QLDrawableElement& object)
{
    return object.behavior() != nullptr ? object.behavior()->actionType() : 0;
}

int effectTypeOf(const QLDrawableElement& object)
{
    return object.effect() != nullptr ? object.effect()->effectType() : 0;
}

bool holdsWebWidgetOrFraction(const QLSelectionEffectRules::Objects& objects)
{
    return std::any_of(objects.cbegin(), objects.cend(), [](const auto& object) {
        return object->elementType() == kQLElementTypeWebWidget || object->elementType() == kFraction;
    });
}

}  // namespace

bool QLEffectsSelectionRules::isWidgetElementsOnly(const Objects& objects) const
{
    // The emptiness check is needed because all_of is true for an empty list.
    return !objects.isEmpty() && std::all_of(objects.cbegin(), objects.cend(), [](const auto& object) {
        const int type = object->elementType();
        return (type >= kFraction && type <= kQLElementTypeWidgetLabel) || type == kQLElementTypeWebWidget;
    });
}

bool QLEffectsSelectionRules::isSelectedObjectsHaveSameEffect(const Objects& objects) const
{
    // Freehand objects are passed over here and in the loop, so freehand, swirl, swirl counts as
    // the same effect; a selection of freehand objects alone gives false.
    const auto first = std::find_if(objects.cbegin(), objects.cend(),
                                    [](const auto& object) { return object->elementType() != kQLElementTypeFreehand; });
    if (first == objects.cend() || !(*first)->hasEffect())
        return false;
    const int type = effectTypeOf(**first);
    for (const auto& object : objects) {
        if (object->elementType() == kQLElementTypeFreehand)
            continue;
        // One interactive shape that cannot take an effect decides the answer, whatever effect
        // type it reports.
        if (dynamic_cast<const QLInteractiveShape*>(object.get()) != nullptr && !object->canApplyEffect())
            return false;
        if (effectTypeOf(*object) != type)
            return false;
    }
    return true;
}

bool QLEffectsSelectionRules::isAllObjectsHaveSameAction(const Objects& objects) const
{
    if (objects.isEmpty() || holdsWebWidgetOrFraction(objects))
        return false;
    const int type = actionTypeOf(*objects.first());
    // If no object has an action, all types are 0 and the result is true; isObjectsWithSameTarget
    // turns that case down through its null check.
    return std::all_of(objects.cbegin(), objects.cend(), [type](const auto& object) { return actionTypeOf(*object) == type; });
}

bool QLEffectsSelectionRules::isObjectsWithSameTarget(const Objects& objects) const
{
    if (!isAllObjectsHaveSameAction(objects))
        return false;
    const auto* first = dynamic_cast<const QLBehavior*>(objects.first()->behavior());
    if (first == nullptr)
        return false;
    // Equal type codes are not enough here: each action is compared with the first one through
    // isEqualBehavior.
    return std::all_of(objects.cbegin(), objects.cend(), [first](const auto& object) {
        const auto* action = dynamic_cast<const QLBehavior*>(object->behavior());
        return action != nullptr && first->isEqualBehavior(*action);
    });
}
