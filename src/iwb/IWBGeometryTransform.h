#pragma once

#include "iwb/IWBAffine.h"
#include "iwb/IWBTypes.h"

// Folds a transform into an element's own geometry, as far as the element can hold it:
// line ends and polyline points are transformed exactly; a box (rectangle, oval, media,
// text) is scaled about its centre, moved with it and keeps the rest of the rotation as a
// rotation about its new centre (a text box, which has no size, about its location). Skew
// is lost; a mirrored image is flipped vertically. -21 when a value leaves the float range,
// -14 for an element of no such kind.
int IWBP_ElementApplyTransform(IWBHandle element, const IWBAffine& transform);
