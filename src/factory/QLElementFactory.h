#pragma once

#include "factory/QLPointPlacement.h"
#include "platform/gui/BezierPath.h"

#include <QRectF>
#include <QString>
#include <QVariant>

#include <string>
#include <string_view>

// The outlines of the built-in shapes and the point-list codec of lesson files.
//
// Unit outlines lie in the unit square (-0.5, -0.5, 1, 1), y growing downwards; a shape maps
// its outline onto its box. The common ones are built once and the same path is handed out
// for the life of the process (never change it in place); every other outline is built anew
// on each call. Main thread only.
//
// Point lists are "x0,y0,x1,y1,..." with three decimals, always in the C locale. The writer
// gives coordinates relative to the rectangle's origin (lessons) or, placed on the page,
// absolute page coordinates (IWB files).
class QLElementFactory {
public:
    // Keys of the speech-balloon parameter dictionary; each value is its own name.
    static inline const QString kQLSpeechBalloonType = QStringLiteral("kQLSpeechBalloonType");
    static inline const QString kQLSpeechBalloonCornerRadius = QStringLiteral("kQLSpeechBalloonCornerRadius");

    static QLElementFactory& sharedElementFactory();

    static QRectF rectOfUnitSize() { return QRectF(-0.5, -0.5, 1.0, 1.0); }

    // Cached unit outlines.
    static const platform::BezierPath& rect();
    static const platform::BezierPath& oval();
    static const platform::BezierPath& line();
    static const platform::BezierPath& equilateralTriangle();
    static const platform::BezierPath& rightTriangle();
    static const platform::BezierPath& pentagon();
    static const platform::BezierPath& hexagon();
    static const platform::BezierPath& heptagon();
    static const platform::BezierPath& octagon();
    static const platform::BezierPath& trapezium();

    // Unit outlines built on each call. The line kinds are open.
    static platform::BezierPath rightAngleLine();
    static platform::BezierPath calloutLine();
    static platform::BezierPath elbowConnectorLine();
    // Always the same five-pointed star, whatever the count.
    static platform::BezierPath regularStar(int pointCount);
    static platform::BezierPath cross();
    static platform::BezierPath arrowhead();
    static platform::BezierPath inflectedArrowhead();
    static platform::BezierPath regularPolygon(int sides);
    // The inner diameter is limited to 1.
    static platform::BezierPath star(int points, float innerDiameter);
    // An oval with an even-odd hole of the diameter (limited to 1).
    static platform::BezierPath ring(float innerDiameter);
    // A block arrow towards +x whose tail notch and head are both `depth` deep.
    static platform::BezierPath arrow(float depth);
    // arrow() with a depth of half the rake, the rake limited to 0..1.
    static platform::BezierPath arrowTailFeatherWithRake(float rake);
    static platform::BezierPath roundRect() { return roundRectWithCornerRadius(0.1f); }
    static platform::BezierPath roundRectWithCornerRadius(float radius);
    static platform::BezierPath roundRectSpeechBalloon(int type, float radius);

    // Outlines in a rectangle.
    // The radius is limited to half of each side; none gives the plain rectangle.
    static platform::BezierPath roundRectInRect(const QRectF& rect, float radius);
    // Half circles on the shorter sides; an oval for a square.
    static platform::BezierPath roundEndedRect(const QRectF& rect);
    // A round rectangle with a triangular tail whose tip is a corner of the rectangle:
    // type & 14 picks the side (2 left, 4 right, 6 bottom, 8 top), odd types the other end.
    static platform::BezierPath roundRectSpeechBalloonInRect(const QRectF& rect, int type, float radius);
    // The same with the parameter object of the shape tools.
    static platform::BezierPath roundRectInRect(const QRectF& rect, const QVariant& radius);
    static platform::BezierPath roundEndedRect(const QRectF& rect, const QVariant& ignored);
    // A map with the two balloon keys; anything else gives type 6, radius 16.
    static platform::BezierPath speechBalloonInRect(const QRectF& rect, const QVariant& parameters);

    // The point-list codec.
    // The first points of the path's first `count` elements, relative to the rectangle's
    // origin unless placed on the page; the empty text for an empty path. The named
    // shapes' texts below are relative to the rectangle.
    QString pointsAsStringForShapePath(const platform::BezierPath& path, const QRectF& rect, int count,
                                       QLPointPlacement placement = QLPointPlacement::inBox) const;
    // The same text as the model holds it.
    std::string pointTextForShapePath(const platform::BezierPath& path, const QRectF& rect, int count,
                                      QLPointPlacement placement) const;
    QString pointsAsStringForRectPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForTrianglePath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForPentagonPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForHexagonPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForOctagonPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForTrapeziumPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForStarPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForCrossPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForLineWithPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForElbowPath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForRightAngleLinePath(const platform::BezierPath& path, const QRectF& rect) const;
    QString pointsAsStringForCalloutPath(const platform::BezierPath& path, const QRectF& rect) const;
    // One point per element; the width is not used.
    QString pointsAsStringForFreeHandPath(const platform::BezierPath& path, const QRectF& rect, int strokeWidth) const;

    // An open path: a move, then lines, each pair offset by the rectangle's origin. Fewer
    // than two numbers give an empty path; a trailing unpaired number is ignored.
    platform::BezierPath pathForPointsinString(const QString& points, const QRectF& rect) const;
    // The same for a stroke of the width: points moved by (1 - width) / 2, and straight
    // retracing along horizontal and vertical runs left out.
    platform::BezierPath freehandPathForPointsinString(const QString& points, const QRectF& rect,
                                                       int strokeWidth) const;
    // The same two readings of a text as the model holds it.
    platform::BezierPath pathForPointText(std::string_view points, const QRectF& rect) const;
    platform::BezierPath freehandPathForPointText(std::string_view points, const QRectF& rect,
                                                  int strokeWidth) const;

    // Three decimals in the C locale.
    static QString pointText(QPointF point, bool first);

private:
    QLElementFactory() = default;

};
