#pragma once

#include "platform/RegisteredService.h"

#include <QList>

#include <memory>

class QLDrawableElement;

// Whether selected objects share one effect or action: the rules of the effects and actions
// toolbar, registered by the effects subsystem. Without them no shared effect or action is
// reported.
class QLSelectionEffectRules : public platform::RegisteredService<QLSelectionEffectRules> {
public:
    using Objects = QList<std::shared_ptr<QLDrawableElement>>;
    virtual ~QLSelectionEffectRules() = default;
    // Only maths widgets, labels and web widgets.
    virtual bool isWidgetElementsOnly(const Objects& objects) const = 0;
    virtual bool isSelectedObjectsHaveSameEffect(const Objects& objects) const = 0;
    virtual bool isAllObjectsHaveSameAction(const Objects& objects) const = 0;
    // Same action kind aimed at the same target.
    virtual bool isObjectsWithSameTarget(const Objects& objects) const = 0;
};
