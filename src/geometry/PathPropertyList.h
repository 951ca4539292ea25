#pragma once

#include "platform/gui/BezierPath.h"

#include <QVariantMap>

// A path as a property list: "elements", a list of maps with "element" ("MOVETO", "LINETO",
// "CURVETO", "CLOSE") and the points as "{x, y}" strings under "point" and, for a curve,
// "control1" and "control2".
QVariantMap propertyListRepresentation(const platform::BezierPath& path);
// Appends the elements read to path (which is not emptied first); entries of an unknown
// kind or without their points are skipped.
void loadPropertyListRepresentation(platform::BezierPath& path, const QVariantMap& list);
