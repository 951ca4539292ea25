#pragma once

// The reflection of media elements, the pen of an ink drawing, the sides of a regular polygon.

#include "model/QLAttribute.h"

QL_ATTRIBUTE(QLReflection, "Reflection", "None", reflection, setReflection)
QL_ATTRIBUTE(QLPenType, "PenType", "Black", type, setType)
QL_ATTRIBUTE(QLSides, "Sides", "0", sidesAsString, setSidesAsString)
