#pragma once

#include "platform/RegisteredService.h"

class QLBehaviors;
class QLDrawableElement;
class QLEffectModel;
class QLElement;

// Converts an object's image effect and click action to and from the lesson model. The
// effects subsystem implements it and registers it at start-up; every element converter of
// the page factory calls it. Without a registered conversion effects and actions are dropped.
class QLBehaviorConversion : public platform::RegisteredService<QLBehaviorConversion> {
public:
    virtual ~QLBehaviorConversion() = default;

    // Reading: gives the shape the effect the element holds.
    virtual void updateEffectForShape(QLDrawableElement& shape, const QLEffectModel& effect) const = 0;
    // Reading: gives the shape the action its element's "Behaviors" hold.
    virtual void updateActionForShape(QLDrawableElement& shape, const QLBehaviors& behaviors) const = 0;
    // Writing: gives the element the shape's effect, when it has one.
    virtual void setEffectProperties(const QLDrawableElement& shape, QLElement& element) const = 0;
    // Writing: gives the element its "Behaviors", always.
    virtual void setBehaviorsForElement(const QLDrawableElement& shape, QLElement& element) const = 0;
};
