#pragma once

#include "model/QLAttribute.h"
#include "model/QLValueNameSpaces.h"

// One of the nine names of QLLineTypeNameSpace; any other text is kept as it is.
QL_ATTRIBUTE(QLLineType, "LineType", QLLineTypeNameSpace::unbroken, type, setType)
// The points of a line: numbers joined by commas, taken in x,y pairs.
QL_ATTRIBUTE(QLPointsAsString, "PointsAsString", "", pointsAsString, setPointsAsString)
