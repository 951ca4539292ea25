#pragma once

#include "factory/QLBehaviorConversion.h"

namespace platform {
class ArchiveRegistry;
}

// The page factory's conversion of effects and actions, through the effect and action
// tables. File links are resolved against the current lesson's file.
class QLEffectsBehaviorConversion : public QLBehaviorConversion {
public:
    void updateEffectForShape(QLDrawableElement& shape, const QLEffectModel& effect) const override;
    void updateActionForShape(QLDrawableElement& shape, const QLBehaviors& behaviors) const override;
    void setEffectProperties(const QLDrawableElement& shape, QLElement& element) const override;
    void setBehaviorsForElement(const QLDrawableElement& shape, QLElement& element) const override;
};

// What the program registers at start-up: the effect and action classes for archives, this
// conversion for the page factory and the selection's effect rules for the canvas.
void registerEffectsSubsystem(platform::ArchiveRegistry& registry);
