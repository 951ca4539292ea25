/*
 * Lays glyph outlines or arbitrary objects along a path by measuring distances on it. For text, a
 * Qt layout gives each glyph's distance, the path trimmed from there gives its point and
 * direction, and a transform puts the outline in place; drawing then paints the joined outlines.
 * For objects, a factory is called at regular distances, and the two path-building variants rest
 * on that same loop.
 */
#include "geometry/TextOnPath.h"

#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathGeometry.h"
#include "geometry/ShadowAdditions.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <cmath>

using platform::BezierPath;

std::optional<BezierPath> bezierPathWithTextOnPath(const BezierPath& path, const QString& text,
                                                   const PathTextAttributes& attributes, double yOffset)
{
    if (path.elementCount() < 2 || text.isEmpty())
        return std::nullopt;
    const double length = pathLength(path);
    BezierPath result;
    // The result opens with a move to the path's first point, so it holds that move even when no
    // glyph fits.
    result.moveTo(path.elementAt(0).endPoint());

    QTextLayout layout(text, attributes.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The width has to be set between beginLayout() and endLayout(). Only this one line is
    // created, so text that wraps past it is dropped.
    if (line.isValid())
        line.setLineWidth(length);
    layout.endLayout();
    if (!line.isValid())
        return result;

    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // Glyphs without ink, such as spaces, are skipped; the gap remains because the
            // following positions already include their advance.
            const double width = font.boundingRect(glyphs.at(i)).width();
            if (width <= 0)
                continue;
            const double half = width / 2;
            // The distance to the glyph's middle: with the line at x 0, position 20 and width 8 it
            // is 24.
            const double distance = line.x() + positions.at(i).x() + half;
            const BezierPath rest = bezierPathByTrimmingFromLength(path, distance);
            // The glyph's second half must still fit, so in that example the path has to be at
            // least 28 long. Returning here drops the remaining runs too.
            if (rest.elementCount() < 2 || pathLength(rest) < half)
                return result;
            const double slope = slopeStartingPath(rest);
            // Steps back half a width along the tangent so that the glyph's middle, not its left
            // edge, meets the path: slope 0, half 4 and point (24, 0) give (20, 0).
            const QPointF origin = firstPoint(rest) - QPointF(std::cos(slope), std::sin(slope)) * half;
            // QTransform products apply the left factor first: the glyph is raised in its own
            // upright frame, then turned, then moved. With yOffset 5 and a slope of pi/2 the raise
            // (0, -5) becomes (5, 0), still perpendicular to the path.
            const QTransform place =
                QTransform().translate(0, -yOffset) * QTransform().rotateRadians(slope) * QTransform::fromTranslate(origin.x(), origin.y());
            result.appendPath(BezierPath::fromQPainterPath(place.map(font.pathForGlyph(glyphs.at(i)))));
        }
    }
    return result;
}

void drawTextOnPath(QPainter& painter, const BezierPath& path, const QString& text,
                    const PathTextAttributes& attributes, double yOffset)
{
    const std::optional<BezierPath> outline = bezierPathWithTextOnPath(path, text, attributes, yOffset);
    if (!outline)
        return;
    const QPainterPath shape = outline->toQPainterPath();
    painter.save();
    const QColor fill = attributes.foreground.value_or(QColor(Qt::black));
    if (attributes.shadow) {
        // The page is flipped: a shadow offset upwards on screen is a negative y here.
        const platform::Shadow shadow{attributes.shadow->offset, attributes.shadow->blurRadius,
                                      platform::Color::fromQColor(attributes.shadow->colour)};
        platform::drawWithShadow(painter, absoluteFlippedShadow(shadow, painter.deviceTransform(), true),
                                 shape.boundingRect(), [&](QPainter& p) { p.fillPath(shape, fill); });
    } else {
        painter.fillPath(shape, fill);
    }
    // Stroked after the fill so that the outline lies on top of it, and outside the shadow call so
    // that it casts none. A strokeWidth of 3 with a 24 point font gives a pen 0.72 wide.
    if (attributes.strokeWidth > 0 && attributes.strokeColour) {
        QPen pen(*attributes.strokeColour);
        pen.setWidthF(attributes.strokeWidth * attributes.font.pointSizeF() / 100);
        painter.strokePath(shape, pen);
    }
    painter.restore();
}

QVariantList placeObjectsOnPathAtInterval(const BezierPath& path, double interval, const PathObjectFactory& factory)
{
    QVariantList placed;
    // Written as a negation so that a NaN interval is refused as well.
    if (path.elementCount() < 2 || !(interval > 0) || !factory)
        return placed;
    const double length = pathLength(path);
    for (qint64 step = 0;; ++step) {
        // Multiplied out rather than summed, so rounding errors do not build up over a long path.
        // Length 100 with interval 30 gives 0, 30, 60 and 90; interval 25 also reaches 100 itself.
        const double distance = double(step) * interval;
        if (!(distance <= length))
            break;
        double slope = 0;
        const QPointF point = pointOnPathAtLength(path, distance, &slope);
        const QVariant object = factory(point, distance, slope);
        if (object.isValid())
            placed.append(object);
    }
    return placed;
}

std::optional<BezierPath> bezierPathWithObjectsOnPathAtInterval(const BezierPath& path, double interval,
                                                               const PathObjectFactory& factory)
{
    const QVariantList placed = placeObjectsOnPathAtInterval(path, interval, factory);
    // This tests whether anything was placed, not whether it was a path: objects that are all of
    // other types give an empty path instead of nullopt.
    if (placed.isEmpty())
        return std::nullopt;
    BezierPath joined;
    for (const QVariant& object : placed) {
        if (object.canConvert<BezierPath>())
            joined.appendPath(object.value<BezierPath>());
    }
    return joined;
}

std::optional<BezierPath> bezierPathWithPathAtInterval(const BezierPath& path, const BezierPath& shape,
                                                      double interval)
{
    if (path.elementCount() < 2 || !(interval > 0))
        return std::nullopt;
    const QPointF centre = shape.bounds().center();
    return bezierPathWithObjectsOnPathAtInterval(path, interval, [&](QPointF point, double, double slope) {
        // Moving the shape's centre to the origin first makes it turn about that centre, which
        // then lands exactly on the point.
        const QTransform place = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotateRadians(slope)
            * QTransform::fromTranslate(point.x(), point.y());
        return QVariant::fromValue(shape.transformed(place));
    });
}
