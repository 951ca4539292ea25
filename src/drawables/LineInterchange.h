#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

// Conversions between a line kind as the lesson stores it (a frame, a stroke width and a
// string of point coordinates relative to the frame) and the stroke-free geometry of the
// canvas. Each computation gives the frame and the correction (dx, dy) of its origin and
// re-bases the points in place: every point p becomes p - min - (dx, dy), min being the
// smallest coordinates among the points.

struct PolygonExtent {
    QSizeF size;
    QPointF min;
    QPointF max;
};

// The box of the points; max starts at (0, 0), so points that are all negative reach to 0.
PolygonExtent CalculatePolygonSize(const QPointF* points, int count);
// The stroke margins of the line from a to b of width w: |b - a| components times w / 2
// over the length.
void clculateDxDy(QPointF a, QPointF b, float w, float* px, float* py);

struct InterchangeFrame {
    QRectF frame;
    double dx = 0.0;
    double dy = 0.0;
};

// The frames of line segments (with the arrow head's points when it has one), right
// angles, elbows and call-outs; frame keeps the origin of rect.
InterchangeFrame boundingRectForLineSegmentWithStrokeWidth(int width, std::array<QPointF, 2>& points, const QRectF& rect,
                                                           const std::array<QPointF, 3>* arrowPoints);
InterchangeFrame boundingRectForRightAngleWithStrokeWidth(int width, std::array<QPointF, 3>& points, const QRectF& rect);
InterchangeFrame boundingRectForElbowWithStrokeWidth(int width, std::array<QPointF, 4>& points, const QRectF& rect);
InterchangeFrame boundingRectForCallOutWithStrokeWidth(int width, std::array<QPointF, 3>& points, const QRectF& rect);

// The same on point strings ("x1,y1,x2,y2..."), which are replaced by the re-based points.
// A line segment's frame moves by its correction; the other kinds' callers add the
// shape's corrections themselves.
QRectF boundsForLineSegmentWithStrokeWidth(int width, QString& points, const QRectF& rect,
                                           const std::array<QPointF, 3>* arrowPoints);
QRectF boundsForRightAngleWithStrokeWidth(int width, QString& points, const QRectF& rect);
QRectF boundsForElbowWithStrokeWidth(int width, QString& points, const QRectF& rect);
QRectF boundsForCallOutWithStrokeWidth(int width, QString& points, const QRectF& rect);

// Up to N points; missing or unreadable numbers read as 0 and further numbers are ignored.
template <std::size_t N>
std::array<QPointF, N> pointsFromString(const QString& text);
// Three decimals, C locale: "0.000,2.000,60.000,42.000".
QString stringFromPoints(const QPointF* points, int count);
