/*
 * Turns the point strings of stroked lines into frames and re-based points. The text is parsed by
 * pointsFromString, one of the boundingRectFor computations measures the points, picks a
 * correction from the stroke width and the line's direction and shifts the points with rebase, and
 * stringFromPoints writes them back over the text. The boundsFor functions run that whole path on
 * a string. No state is kept between calls, and many intermediate values are narrowed to float,
 * which shows in the last digits.
 */
#include "drawables/LineInterchange.h"

#include "platform/gui/RectRules.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

// 3.14 stands for pi in these computations.
constexpr double kRoughPi = 3.14;


template <std::size_t N>
void rebase(std::array<QPointF, N>& points, double dx, double dy)
{
    // The minimum is taken once before the loop, because the loop overwrites the points. With
    // (10,20),(70,60) and a correction of (0,-2) the result is (0,2),(60,42).
    const QPointF min = CalculatePolygonSize(points.data(), int(N)).min;
    for (QPointF& p : points)
        p = QPointF(float(p.x() - min.x() - dx), float(p.y() - min.y() - dy));
}

// |atan(dy / dx)| in single precision, 0 for a line of no length.
float absoluteSlope(QPointF from, QPointF to)
{
    const float dx = float(to.x() - from.x());
    const float dy = float(to.y() - from.y());
    // Only 0/0 needs this exit: a vertical line divides to infinity, whose arctangent is pi/2.
    if (dx == 0.0f && dy == 0.0f)
        return 0.0f;
    return float(std::fabs(std::atan(double(dy) / double(dx))));
}

// The leading number of a piece, as the platform reads one: spaces skipped, anything that
// is not a number read as 0.
double leadingNumber(const QString& piece)
{
    // Text after the number is ignored, so "12.5abc" reads as 12.5.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(piece);
    if (!match.hasMatch())
        return 0.0;
    // A number too large for a double, such as 1e999, also ends up as 0.
    const double value = QLocale::c().toDouble(match.captured(1));
    return std::isfinite(value) ? value : 0.0;
}

// Only the frame is returned; the correction that compute gives is dropped here.
template <std::size_t N, class Compute>
QRectF onString(QString& text, Compute compute)
{
    std::array<QPointF, N> points = pointsFromString<N>(text);
    const InterchangeFrame result = compute(points);
    text = stringFromPoints(points.data(), int(N));
    return result.frame;
}

}  // namespace

// Needs at least one point, as min would otherwise stay at FLT_MAX.
PolygonExtent CalculatePolygonSize(const QPointF* points, int count)
{
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (int i = 0; i < count; ++i) {
        minX = std::min(minX, float(points[i].x()));
        minY = std::min(minY, float(points[i].y()));
        maxX = std::max(maxX, float(points[i].x()));
        maxY = std::max(maxY, float(points[i].y()));
    }
    return {QSizeF(maxX - minX, maxY - minY), QPointF(minX, minY), QPointF(maxX, maxY)};
}

// For a line from (0,0) to (30,40) of width 4 the length is 50 and the margins are 1.2 and 1.6.
// The points must differ, since the length is the divisor.
void clculateDxDy(QPointF a, QPointF b, float w, float* px, float* py)
{
    const float d = float(std::hypot(b.x() - a.x(), b.y() - a.y()));
    *px = std::fabs(float(b.x() - a.x()) * (-w / 2) / d);
    *py = std::fabs(float(b.y() - a.y()) * (-w / 2) / d);
}

InterchangeFrame boundingRectForLineSegmentWithStrokeWidth(int width, std::array<QPointF, 2>& points, const QRectF& rect,
                                                           const std::array<QPointF, 3>* arrowPoints)
{
    const float h = float(width) * 0.5f;
    // The degrees are made with 3.14 and turned back in two ways: radians uses the exact pi and
    // comes out about 1.0005 times the slope, while theta uses 3.14 and gets the slope itself
    // back.
    const float ang = float(absoluteSlope(points[0], points[1]) * 180.0 / kRoughPi);
    const float length = float(std::hypot(points[1].x() - points[0].x(), points[1].y() - points[0].y()));
    // The rotation's linear part applied to the size (length, width).
    const double radians = double(ang) * std::numbers::pi / 180.0;
    // For a vertical line length * cos is nearly 0 and about -width remains; the absolute value
    // makes that a box about width wide and length high.
    float bw = float(std::fabs(length * std::cos(radians) - width * std::sin(radians)));
    float bh = float(std::fabs(length * std::sin(radians) + width * std::cos(radians)));
    const float theta = float(double(ang) * kRoughPi / 180.0);
    // Half the stroke width at right angles to the line, towards the top left: a level line of
    // width 4 gives (0, -2).
    float ox = std::sin(theta) * -h;
    float oy = -h * std::cos(theta);
    if (arrowPoints != nullptr) {
        const PolygonExtent arrow = CalculatePolygonSize(arrowPoints->data(), 3);
        const QPointF lineMin = CalculatePolygonSize(points.data(), 2).min;
        // The head is measured from the line's smallest coordinates, the same origin that ox and
        // oy count from, so the two boxes can be united. The arrow points must therefore use the
        // coordinates of the line's points.
        const QRectF head(arrow.min.x() - lineMin.x(), arrow.min.y() - lineMin.y(), arrow.size.width(),
                          arrow.size.height());
        const QRectF both = platform::unionRect(QRectF(ox, oy, bw, bh), head);
        ox = float(both.x());
        oy = float(both.y());
        bw = float(both.width());
        bh = float(both.height());
    }
    const float x = float(rect.x());
    const float y = float(rect.y());
    // Adding and subtracting the origin in float rounds the correction to the precision available
    // at that position, so this is not always exactly ox.
    const float dx = (x + ox) - x;
    const float dy = (y + oy) - y;
    rebase(points, dx, dy);
    return {QRectF(rect.x(), rect.y(), bw, bh), dx, dy};
}

// With width 4 and points (0,0),(60,0),(60,40) the end lies right of and below the start, so the
// correction is (0,-2), the points become (0,2),(60,2),(60,42) and the frame measures 62 by 42.
InterchangeFrame boundingRectForRightAngleWithStrokeWidth(int width, std::array<QPointF, 3>& points, const QRectF& rect)
{
    const double h = float(width) * 0.5f;
    const QSizeF size = CalculatePolygonSize(points.data(), 3).size;
    const double dx = points[2].x() <= points[0].x() ? -h : 0.0;
    const double dy = points[2].y() > points[0].y() ? -h : 0.0;
    rebase(points, dx, dy);
    return {QRectF(rect.x(), rect.y(), size.width() + h, size.height() + h), dx, dy};
}

InterchangeFrame boundingRectForElbowWithStrokeWidth(int width, std::array<QPointF, 4>& points, const QRectF& rect)
{
    const QSizeF size = CalculatePolygonSize(points.data(), 4).size;
    // This is minus half the stroke width, rounded to float at the frame's y: y 10 and width 4
    // give 8 - 10 = -2.
    const double dy = double(float(rect.y() - width * 0.5)) - rect.y();
    rebase(points, 0.0, dy);
    return {QRectF(rect.x(), rect.y(), size.width(), size.height() + width), 0.0, dy};
}

// The first segment's slope sets the left and top margins, the second's the right and bottom ones.
// With width 4 and points (0,0),(30,0),(60,40) the correction is (0,-2) and the frame measures
// about 61.6 by 43.2.
InterchangeFrame boundingRectForCallOutWithStrokeWidth(int width, std::array<QPointF, 3>& points, const QRectF& rect)
{
    const float h = float(width) * 0.5f;
    const PolygonExtent extent = CalculatePolygonSize(points.data(), 3);
    const float theta1 = absoluteSlope(points[0], points[1]);
    const float theta2 = absoluteSlope(points[1], points[2]);
    const float minX = float(extent.min.x());
    const float minY = float(extent.min.y());
    const float ax = minX - h * std::sin(theta1);
    const float ay = minY - h * std::cos(theta1);
    const float x = float(rect.x());
    const float y = float(rect.y());
    // A last point that is not below the first takes the full half width instead of the slope's
    // share.
    const float dy = points[2].y() > points[0].y() ? y + ay - minY - y : -h;
    const float dx = points[2].x() > points[0].x() ? x + ax - minX - x : 0.0f;
    rebase(points, dx, dy);
    const float right = float(extent.max.x()) + h * std::sin(theta2);
    const float bottom = float(extent.max.y()) + h * std::cos(theta2);
    return {QRectF(rect.x(), rect.y(), right - ax, bottom - ay), dx, dy};
}

QRectF boundsForLineSegmentWithStrokeWidth(int width, QString& text, const QRectF& rect,
                                           const std::array<QPointF, 3>* arrowPoints)
{
    std::array<QPointF, 2> points = pointsFromString<2>(text);
    const InterchangeFrame result = boundingRectForLineSegmentWithStrokeWidth(width, points, rect, arrowPoints);
    text = stringFromPoints(points.data(), 2);
    // The frame moves by the same correction that the points were re-based with, so the line stays
    // in place on the canvas.
    return result.frame.translated(result.dx, result.dy);
}

QRectF boundsForRightAngleWithStrokeWidth(int width, QString& text, const QRectF& rect)
{
    return onString<3>(text, [&](auto& points) { return boundingRectForRightAngleWithStrokeWidth(width, points, rect); });
}

QRectF boundsForElbowWithStrokeWidth(int width, QString& text, const QRectF& rect)
{
    return onString<4>(text, [&](auto& points) { return boundingRectForElbowWithStrokeWidth(width, points, rect); });
}

QRectF boundsForCallOutWithStrokeWidth(int width, QString& text, const QRectF& rect)
{
    return onString<3>(text, [&](auto& points) { return boundingRectForCallOutWithStrokeWidth(width, points, rect); });
}

// With N = 2, "10,20,30" gives (10,20),(30,0).
template <std::size_t N>
std::array<QPointF, N> pointsFromString(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(','));
    std::array<QPointF, N> points{};
    for (std::size_t i = 0; i < N; ++i) {
        const qsizetype xIndex = qsizetype(2 * i);
        const double x = xIndex < pieces.size() ? leadingNumber(pieces[xIndex]) : 0.0;
        const double y = xIndex + 1 < pieces.size() ? leadingNumber(pieces[xIndex + 1]) : 0.0;
        points[i] = QPointF(x, y);
    }
    return points;
}

// The template's body is in this source file, so other files can link only against the sizes
// instantiated here; a new N needs its own line.
template std::array<QPointF, 2> pointsFromString<2>(const QString&);
template std::array<QPointF, 3> pointsFromString<3>(const QString&);
template std::array<QPointF, 4> pointsFromString<4>(const QString&);

// Rounding to three decimals means that reading the string back can differ from the points by up
// to 0.0005.
QString stringFromPoints(const QPointF* points, int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i) {
        numbers.append(QString::number(points[i].x(), 'f', 3));
        numbers.append(QString::number(points[i].y(), 'f', 3));
    }
    return numbers.join(QLatin1Char(','));
}
