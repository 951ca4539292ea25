#pragma once

#include "model/QLElement.h"

// Base of the action models ("Link", "ShowHide", ...): elements written only as the child
// of a "Behaviors", without the common attributes.
class QLBehaviorModel : public QLElement {
protected:
    QLBehaviorModel() = default;
};
