#pragma once

#include "model/QLElement.h"

// Base of the image effect models ("SwirlEffect", ...): elements written as a child of the
// element they belong to, without the common attributes.
class QLEffectModel : public QLElement {
protected:
    QLEffectModel() = default;
};
