#pragma once

#include "canvas/QLSelectionEffectRules.h"

// The effects and actions toolbar's tests of the selected objects.
class QLEffectsSelectionRules : public QLSelectionEffectRules {
public:
    bool isWidgetElementsOnly(const Objects& objects) const override;
    // The first object that is no free-hand stroke has an effect, and every other such
    // object one of its type; a media or widget object that takes no effect fails.
    bool isSelectedObjectsHaveSameEffect(const Objects& objects) const override;
    // Every action type (0 without one) equals the first; never with a web widget or fraction.
    bool isAllObjectsHaveSameAction(const Objects& objects) const override;
    bool isObjectsWithSameTarget(const Objects& objects) const override;
};
