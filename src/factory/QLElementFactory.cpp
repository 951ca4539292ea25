// The unit outlines of the built-in shapes.

#include "factory/QLElementFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::BezierPath;

namespace {

// Decimal offsets are applied in double precision and kept in single precision.
QPointF unitPoint(double x, double y)
{
    // Coordinates such as 0.5, 0.25 and 0.125 are exact in both precisions, so the outlines below
    // pass those directly and use this for values such as 0.12.
    return QPointF(float(x), float(y));
}

// The first point becomes a move and the others lines, in the order given. That order also decides
// the order of the points when an outline is written as text.
BezierPath polyline(std::initializer_list<QPointF> points, bool closed)
{
    BezierPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    if (closed)
        path.close();
    return path;
}

}  // namespace

QLElementFactory& QLElementFactory::sharedElementFactory()
{
    // Allocated once and never deleted, so the reference stays valid even while static objects are
    // destroyed at exit.
    static QLElementFactory* shared = new QLElementFactory();
    return *shared;
}

const BezierPath& QLElementFactory::rect()
{
    static const BezierPath path = polyline({{0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}}, true);
    return path;
}

const BezierPath& QLElementFactory::oval()
{
    static const BezierPath path = BezierPath::ovalInRect(rectOfUnitSize());
    return path;
}

const BezierPath& QLElementFactory::line()
{
    static const BezierPath path = polyline({{-0.5, -0.5}, {0.5, 0.5}}, false);
    return path;
}

const BezierPath& QLElementFactory::equilateralTriangle()
{
    static const BezierPath path = polyline({{0, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}, true);
    return path;
}

const BezierPath& QLElementFactory::rightTriangle()
{
    // The right angle is at the bottom right. The first corner is repeated before closing, so the
    // path has four points where equilateralTriangle has three.
    static const BezierPath path = polyline({{0.5, 0.5}, {-0.5, 0.5}, {0.5, -0.5}, {0.5, 0.5}}, true);
    return path;
}

const BezierPath& QLElementFactory::pentagon()
{
    // Stretched to touch all four sides of the unit square, so it is not regular: the corners are
    // (0, -0.5), (0.5, -0.1), (0.3, 0.5), (-0.3, 0.5) and (-0.5, -0.1).
    static const BezierPath path = polyline({unitPoint(0, -0.5), unitPoint(0.5, -0.5 + 0.4), unitPoint(-0.5 + 0.8, 0.5),
                                             unitPoint(-0.5 + 0.2, 0.5), unitPoint(-0.5, -0.5 + 0.4)},
                                            true);
    return path;
}

const BezierPath& QLElementFactory::hexagon()
{
    static const BezierPath path =
        polyline({{0.25, 0.5}, {-0.25, 0.5}, {-0.5, 0}, {-0.25, -0.5}, {0.25, -0.5}, {0.5, 0}}, true);
    return path;
}

const BezierPath& QLElementFactory::heptagon()
{
    static const BezierPath path = regularPolygon(7);
    return path;
}

const BezierPath& QLElementFactory::octagon()
{
    // Each corner loses 0.3 along both sides. That leaves straight sides of 0.4 and slanted ones
    // of about 0.424, so the octagon is only nearly regular.
    const double cut = 0.3;
    static const BezierPath path =
        polyline({unitPoint(0.5, 0.5 - cut), unitPoint(0.5 - cut, 0.5), unitPoint(-0.5 + cut, 0.5),
                  unitPoint(-0.5, 0.5 - cut), unitPoint(-0.5, -0.5 + cut), unitPoint(-0.5 + cut, -0.5),
                  unitPoint(0.5 - cut, -0.5), unitPoint(0.5, -0.5 + cut)},
                 true);
    return path;
}

const BezierPath& QLElementFactory::trapezium()
{
    // Top and bottom are both 0.75 long, the top shifted right by 0.25, so the outline is a
    // parallelogram.
    static const BezierPath path = polyline({{-0.5, 0.5}, {-0.25, -0.5}, {0.5, -0.5}, {0.25, 0.5}}, true);
    return path;
}

BezierPath QLElementFactory::rightAngleLine()
{
    return polyline({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}}, false);
}

BezierPath QLElementFactory::calloutLine()
{
    // The slanted part ends at x = 0.35 on the bottom edge, and a level run of 0.15 follows.
    return polyline({{-0.5, -0.5}, unitPoint(0.5 * 0.7, 0.5), {0.5, 0.5}}, false);
}

BezierPath QLElementFactory::elbowConnectorLine()
{
    return polyline({{-0.5, -0.5}, {0, -0.5}, {0, 0.5}, {0.5, 0.5}}, false);
}

BezierPath QLElementFactory::regularStar(int)
{
    // Ten fixed points, tip and notch in turn, starting from the top tip; the argument is ignored.
    return polyline({unitPoint(0, -0.5), unitPoint(0.12, -0.12), unitPoint(0.5, -0.12), unitPoint(0.19, 0.122),
                     unitPoint(0.31, 0.5), unitPoint(0, 0.265), unitPoint(-0.31, 0.5), unitPoint(-0.19, 0.124),
                     unitPoint(-0.5, -0.12), unitPoint(-0.12, -0.12)},
                    true);
}

BezierPath QLElementFactory::cross()
{
    // Half the width of an arm, so each arm is 0.25 wide.
    const double a = 0.125;
    return polyline({{-0.5, -a}, {-0.5, a}, {-a, a}, {-a, 0.5}, {a, 0.5}, {a, a}, {0.5, a}, {0.5, -a}, {a, -a},
                     {a, -0.5}, {-a, -0.5}, {-a, -a}},
                    true);
}

BezierPath QLElementFactory::arrowhead()
{
    // The tip points towards -x, opposite to arrow().
    return polyline({{-0.5, 0}, {0.5, -0.5}, {0.5, 0.5}}, true);
}

BezierPath QLElementFactory::inflectedArrowhead()
{
    return polyline({{-0.5, 0}, {0.5, -0.5}, {0.25, 0}, {0.5, 0.5}}, true);
}

// Corners lie on a circle of radius 0.5, the first at (0.5, 0), so the outline need not fill the
// unit square: three sides reach left only to x = -0.25. The loop's first line ends at the
// starting point and a last line returns there, so the path holds more elements than sides.
BezierPath QLElementFactory::regularPolygon(int sides)
{
    BezierPath path;
    path.moveTo(QPointF(0.5, 0));
    for (int i = 0; i < sides; ++i) {
        const float theta = float(2.0 * std::numbers::pi * i / sides);
        path.lineTo(QPointF(0.5 * std::cos(theta), 0.5 * std::sin(theta)));
    }
    path.lineTo(QPointF(0.5, 0));
    path.close();
    return path;
}

BezierPath QLElementFactory::star(int points, float innerDiameter)
{
    const double inner = std::min(innerDiameter, 1.0f);
    BezierPath path;
    path.moveTo(QPointF(0.5, 0));
    // Corners alternate between the outer and inner radius. With 5 points and an inner diameter of
    // 0.4 there are ten, 36 degrees apart, at radii 0.5 and 0.2. An inner diameter of 1 puts them
    // all on the outer circle.
    for (int i = 0; i < 2 * points; ++i) {
        const float theta = float(i * std::numbers::pi / points);
        const double radius = i % 2 == 0 ? 0.5 : 0.5 * inner;
        path.lineTo(QPointF(radius * std::cos(theta), radius * std::sin(theta)));
    }
    path.lineTo(QPointF(0.5, 0));
    path.close();
    return path;
}

BezierPath QLElementFactory::ring(float innerDiameter)
{
    const double side = std::min(innerDiameter, 1.0f);
    BezierPath path = BezierPath::ovalInRect(rectOfUnitSize());
    path.appendOvalInRect(QRectF(-side / 2, -side / 2, side, side));
    // Even-odd filling leaves the inner oval empty whichever way the two ovals run.
    path.setWindingRule(BezierPath::WindingRule::EvenOdd);
    return path;
}

BezierPath QLElementFactory::arrow(float depth)
{
    // A depth of 0.25 puts the notch at x = -0.25 and the shoulders at x = 0.25, with the tip at
    // 0.5. A depth of 0 gives a plain rectangle. The depth is not limited here.
    const double a = depth;
    return polyline({unitPoint(a - 0.5, 0), {-0.5, -0.5}, unitPoint(0.5 - a, -0.5), {0.5, 0}, unitPoint(0.5 - a, 0.5),
                     {-0.5, 0.5}},
                    true);
}

BezierPath QLElementFactory::arrowTailFeatherWithRake(float rake)
{
    // The largest depth is 0.5, where notch and shoulders all reach x = 0. A rake of 0.4 gives
    // 0.2.
    const float depth = rake < 0.0f ? 0.0f : rake > 1.0f ? 0.5f : rake * 0.5f;
    return arrow(depth);
}

BezierPath QLElementFactory::roundRectWithCornerRadius(float radius)
{
    return roundRectInRect(rectOfUnitSize(), radius);
}

BezierPath QLElementFactory::roundRectSpeechBalloon(int type, float radius)
{
    return roundRectSpeechBalloonInRect(rectOfUnitSize(), type, radius);
}

BezierPath QLElementFactory::roundRectInRect(const QRectF& rect, float radius)
{
    const double r = std::min({double(radius), rect.height() / 2, rect.width() / 2});
    // Written as a negation so that a NaN radius also gives the plain rectangle, along with zero,
    // negative radii and empty rectangles. A radius of 30 in a 100 by 40 rectangle becomes 20.
    if (!(r > 0))
        return BezierPath::rect(rect);
    const QRectF inner = rect.adjusted(r, r, -r, -r);
    BezierPath path;
    path.moveTo(QPointF(rect.x(), rect.y() + r));
    // Angles grow clockwise on the page because y points down: 180 is left and 270 is up. The
    // straight sides have no line calls of their own and rely on each arc being joined to the
    // point before it.
    path.appendArc(QPointF(inner.left(), inner.top()), r, 180, 270);
    path.appendArc(QPointF(inner.right(), inner.top()), r, 270, 360);
    path.appendArc(QPointF(inner.right(), inner.bottom()), r, 0, 90);
    path.appendArc(QPointF(inner.left(), inner.bottom()), r, 90, 180);
    path.close();
    return path;
}

BezierPath QLElementFactory::roundEndedRect(const QRectF& rect)
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    if (w == h)
        return BezierPath::ovalInRect(rect);
    BezierPath path;
    if (h > w) {
        const double r = w / 2;
        path.moveTo(QPointF(x + w, y + r));
        path.appendArc(QPointF(x + r, y + h - r), r, 0, 180);
        // Runs from the left over the top to the right, the end angle 0 standing for 360.
        path.appendArc(QPointF(x + r, y + r), r, 180, 0);
    } else {
        // In a 100 by 40 rectangle the radius is 20, with arc centres 20 and 80 from the left
        // edge.
        const double r = h / 2;
        path.moveTo(QPointF(x + r, y));
        path.appendArc(QPointF(x + w - r, y + r), r, 270, 90);
        path.appendArc(QPointF(x + r, y + r), r, 90, 270);
    }
    path.close();
    return path;
}

BezierPath QLElementFactory::roundRectSpeechBalloonInRect(const QRectF& rect, int type, float radius)
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    const int side = type & 14;
    const bool odd = (type & 1) != 0;
    // The body gives up a quarter of the rectangle on the tail's side, and the tail's tip reaches
    // across that strip to a corner. Other side values keep the full rectangle and draw no tail.
    QRectF body = rect;
    if (side == 2)
        body = QRectF(x + 0.25 * w, y, 0.75 * w, h);
    else if (side == 4)
        body = QRectF(x, y, 0.75 * w, h);
    else if (side == 6)
        body = QRectF(x, y, w, 0.75 * h);
    else if (side == 8)
        body = QRectF(x, y + 0.25 * h, w, 0.75 * h);
    // Kept below half of each body side so that the inner rectangle does not collapse: for a body
    // 75 high, 40 becomes 37 - 1 = 36. The width test works on the already reduced value.
    double r = radius;
    if (r >= body.height() / 2)
        r = std::trunc(body.height() / 2) - 1;
    if (r >= body.width() / 2)
        r = std::trunc(body.width() / 2) - 1;
    const QRectF inner = body.adjusted(r, r, -r, -r);
    BezierPath path;
    // Starts from where the last corner arc ended, so it draws a whole side that has no tail.
    const auto relativeLine = [&path](double dx, double dy) {
        path.lineTo(path.currentPoint() + QPointF(dx, dy));
    };

    // The outline runs clockwise from the left edge, each side followed by its corner. A tail's
    // base is as wide as the corner radius and starts that same distance from the body's corner.
    path.moveTo(QPointF(body.left(), body.top() + r));
    path.appendArc(inner.topLeft(), r, 180, 270);
    if (type == 8) {
        path.lineTo(QPointF(x, y));
        path.lineTo(QPointF(x + 2 * r, body.top()));
        path.lineTo(QPointF(inner.right(), body.top()));
    } else if (type == 9) {
        path.lineTo(QPointF(inner.right() - r, body.top()));
        path.lineTo(QPointF(x + w, y));
        path.lineTo(QPointF(inner.right(), body.top()));
    } else {
        relativeLine(inner.width(), 0);
    }
    path.appendArc(QPointF(inner.right(), inner.top()), r, 270, 360);
    if (side == 4 && odd) {
        path.lineTo(QPointF(x + w, y));
        path.lineTo(QPointF(body.right(), inner.top() + r));
        path.lineTo(QPointF(body.right(), inner.bottom()));
    } else if (side == 4) {
        path.lineTo(QPointF(body.right(), inner.bottom() - r));
        path.lineTo(QPointF(x + w, y + h));
        path.lineTo(QPointF(body.right(), inner.bottom()));
    } else {
        relativeLine(0, inner.height());
    }
    path.appendArc(inner.bottomRight(), r, 0, 90);
    // This side is drawn from right to left, so the odd type's tail comes straight after the
    // corner. For type 6, radius 16 in a 200 by 100 rectangle at the origin, the line goes to (32,
    // 75), the tip (0, 100) and back to (16, 75).
    if (side == 6 && odd) {
        path.lineTo(QPointF(x + w, y + h));
        path.lineTo(QPointF(inner.right() - r, body.bottom()));
        path.lineTo(QPointF(inner.left(), body.bottom()));
    } else if (side == 6) {
        path.lineTo(QPointF(inner.left() + r, body.bottom()));
        path.lineTo(QPointF(x, y + h));
        path.lineTo(QPointF(inner.left(), body.bottom()));
    } else {
        relativeLine(-inner.width(), 0);
    }
    path.appendArc(QPointF(inner.left(), inner.bottom()), r, 90, 180);
    // Drawn upwards, so here the even type's tail comes first. Every branch ends at the point
    // where the path began.
    if (side == 2 && odd) {
        path.lineTo(QPointF(body.left(), inner.top() + r));
        path.lineTo(QPointF(x, y));
        path.lineTo(QPointF(body.left(), inner.top()));
    } else if (side == 2) {
        path.lineTo(QPointF(x, y + h));
        path.lineTo(QPointF(body.left(), inner.bottom() - r));
        path.lineTo(QPointF(body.left(), inner.top()));
    } else {
        path.lineTo(QPointF(body.left(), inner.top()));
    }
    path.close();
    return path;
}

BezierPath QLElementFactory::roundRectInRect(const QRectF& rect, const QVariant& radius)
{
    // A value that does not convert to a number reads as 0 and gives the plain rectangle.
    return roundRectInRect(rect, radius.toFloat());
}

BezierPath QLElementFactory::roundEndedRect(const QRectF& rect, const QVariant&)
{
    return roundEndedRect(rect);
}

BezierPath QLElementFactory::speechBalloonInRect(const QRectF& rect, const QVariant& parameters)
{
    if (parameters.typeId() != QMetaType::QVariantMap)
        return roundRectSpeechBalloonInRect(rect, 6, 16.0f);
    const QVariantMap map = parameters.toMap();
    // A missing key reads as 0: type 0 has no tail, and radius 0 gives square corners. The
    // defaults above apply only when the value is no map at all.
    return roundRectSpeechBalloonInRect(rect, map.value(kQLSpeechBalloonType).toInt(),
                                        map.value(kQLSpeechBalloonCornerRadius).toFloat());
}
