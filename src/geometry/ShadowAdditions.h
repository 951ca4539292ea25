#pragma once

#include "platform/gui/Shadow.h"

class QTransform;

// Shadows set by angle and distance, and set in the current graphics context.

// The offset of a shadow cast at an angle from the y axis: width distance * sin, height
// distance * cos.
void setShadowAngle(platform::Shadow& shadow, double radians, double distance);
// The angle setShadowAngle took, atan2(width, height), in -pi..pi.
double shadowAngle(const platform::Shadow& shadow);
void setShadowAngleInDegrees(platform::Shadow& shadow, double degrees, double distance);
double shadowAngleInDegrees(const platform::Shadow& shadow);

// The shadow in device space under the transform (a, b, c, d): offset (w, h) becomes
// (a * w + c * h, b * w + d * h), with h negated when flipped; the blur grows with the
// transform's scale, at most five times.
platform::DeviceShadow absoluteFlippedShadow(const platform::Shadow& shadow, const QTransform& transform,
                                             bool flipped);

// Set the shadow in the current graphics context: in its user space, or fixed in device
// space under its current transform. Nothing without a context.
void setAbsolute(const platform::Shadow& shadow);
void setAbsoluteFlipped(const platform::Shadow& shadow, bool flipped);
