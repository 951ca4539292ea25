#pragma once

#include "iwb/IWBTypes.h"

// Points (view-box origin, line ends, polyline vertices) and sizes.

IWBHandle IWBP_PointCreate(float x, float y);
// `count` points from x, y pairs, their handles in a row: the first.
IWBHandle IWBP_PointsCreate(const float* coordinates, int count);
IWBHandle IWBP_SizeCreate(float width, float height);

// -21.0 for a handle of another kind.
float IWB_PointGetX(IWBHandle point);
float IWB_PointGetY(IWBHandle point);
// Both coordinates at once, each as the getters give it.
void IWBP_PointGet(IWBHandle point, float& x, float& y);
float IWB_SizeGetWidth(IWBHandle size);
float IWB_SizeGetHeight(IWBHandle size);

// A size that a setter accepts: not negative and a number.
bool IWBP_IsValidExtent(float value);
// -100 (not set) or a valid size.
bool IWBP_IsUnsetOrExtent(float value);
// -100 (not set) or a value from 0 to 1 (alphas, opacities).
bool IWBP_IsUnsetOrFraction(float value);
