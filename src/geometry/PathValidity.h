#pragma once

#include "platform/gui/BezierPath.h"

#include <QRectF>

#include <optional>

// Coordinates beyond this (lesson files and the pasteboard can hold anything) make a path
// unusable for the intersection work, as do NaN and infinities.
inline constexpr double kLargestUsableCoordinate = 1e12;

// Every point and the line width finite and within kLargestUsableCoordinate.
bool isUsableForIntersections(const platform::BezierPath& path);
// The box of every point, control points included, of a usable path with points; nullopt
// for an unusable one or one without points.
std::optional<QRectF> usableControlPointBox(const platform::BezierPath& path);
