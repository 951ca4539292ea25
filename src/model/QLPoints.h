#pragma once

#include "model/QLAttribute.h"

// A point list: numbers joined by commas, taken in x,y pairs.
QL_ATTRIBUTE(QLPoints, "Points", "0.0", pointsInString, setPointsInString)
