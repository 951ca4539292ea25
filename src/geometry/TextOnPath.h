#pragma once

#include "platform/gui/BezierPath.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QPainter;

// Text and objects laid along a path used as a baseline or a track.

// The offset is in the page's upward y; the blur radius in the painter's units.
struct PathTextShadow {
    QPointF offset;
    double blurRadius = 0;
    QColor colour = QColor(0, 0, 0, 85);
};

// How the text is drawn; strokeWidth is a percentage of the font's point size, 0 for none.
struct PathTextAttributes {
    QFont font;
    std::optional<QColor> foreground;
    double strokeWidth = 0;
    std::optional<QColor> strokeColour;
    std::optional<PathTextShadow> shadow;
};

// The glyph outlines of the text, each glyph centred on its place along the path and turned
// with it, yOffset above the baseline; nullopt for fewer than two elements or empty text.
// The text ends where a glyph's half width passes the path's end, or where the first line
// of a layout as wide as the path ends.
std::optional<platform::BezierPath> bezierPathWithTextOnPath(const platform::BezierPath& path, const QString& text,
                                                             const PathTextAttributes& attributes,
                                                             double yOffset = 0);
// Fills those outlines in the foreground colour (black when none) over the shadow, fixed in
// device space and blurred, then strokes them when a stroke width is set.
void drawTextOnPath(QPainter& painter, const platform::BezierPath& path, const QString& text,
                    const PathTextAttributes& attributes, double yOffset = 0);

// Answers an object to place at a point along the path, or an invalid QVariant for none.
using PathObjectFactory = std::function<QVariant(QPointF point, double position, double slope)>;

// The factory's objects at 0, interval, 2 interval ... up to the path's length; empty for
// fewer than two elements or an interval not above 0.
QVariantList placeObjectsOnPathAtInterval(const platform::BezierPath& path, double interval,
                                          const PathObjectFactory& factory);
// Those of the placed objects that are paths, joined; nullopt when there are none.
std::optional<platform::BezierPath> bezierPathWithObjectsOnPathAtInterval(const platform::BezierPath& path,
                                                                         double interval,
                                                                         const PathObjectFactory& factory);
// Copies of shape centred at the same places and turned with the path.
std::optional<platform::BezierPath> bezierPathWithPathAtInterval(const platform::BezierPath& path,
                                                                const platform::BezierPath& shape, double interval);
