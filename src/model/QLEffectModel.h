#pragma once

#include "model/QLElement.h"

// Base of the image effect models ("SwirlEffect", ...): elements written as a child of the
// element they belong to, without the common attributes.
// The element that holds an effect (setEffect returned true) owns it: it frees the effect when
// it goes and when another effect, or none, replaces it.
class QLEffectModel : public QLElement {
protected:
    QLEffectModel() = default;
};
