/*
 * Appends closed rounded rectangles to a path. The single-radius shapes derive each arc from the
 * path's current point, the corner and the next corner, so the order of their calls matters. The
 * shape with four radii uses fixed angles instead and runs round the opposite way, which counts
 * when outlines are combined under a winding fill.
 */
#include "geometry/RoundedRectangles.h"

#include <algorithm>
#include <cmath>

using platform::BezierPath;

namespace {

// A zero-length vector stays zero, so coinciding points fall into the straight-line case of
// appendArcFromPointToPoint.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

double degrees(QPointF v)
{
    return std::atan2(v.y(), v.x()) * 180.0 / M_PI;
}

// A line to the start of the corner's quarter arc of the radius about centre, from
// startDegrees clockwise, and the arc; a line to the corner itself for a radius of 0.
void appendCorner(BezierPath& path, QPointF corner, double radius, QPointF towardsCentre, double startDegrees)
{
    if (!(radius > 0)) {
        path.lineTo(corner);
        return;
    }
    path.appendArc(corner + towardsCentre * radius, radius, startDegrees, startDegrees - 90, true);
}

}  // namespace

// Rounds the corner with the arc that touches both of its sides. The path must already have a
// current point, which gives the incoming side.
void appendArcFromPointToPoint(BezierPath& path, QPointF corner, QPointF next, double radius)
{
    const QPointF in = unit(path.currentPoint() - corner);
    const QPointF out = unit(next - corner);
    const double cross = in.x() * out.y() - in.y() * out.x();
    const double cosine = in.x() * out.x() + in.y() * out.y();
    // Rounding can push the cosine just past 1 or -1, where acos gives NaN; hence the clamp.
    const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
    if (!(radius > 0) || !(std::abs(cross) > 1e-12) || !(angle > 0)) {
        path.lineTo(corner);
        return;
    }
    // The touching points lie this far from the corner. At a right angle that is the radius
    // itself, with the centre about 1.414 radii away on the bisector.
    const double along = radius / std::tan(angle / 2);
    const QPointF first = corner + in * along;
    const QPointF second = corner + out * along;
    const QPointF centre = corner + unit(in + out) * (radius / std::sin(angle / 2));
    const double start = degrees(first - centre);
    double sweep = degrees(second - centre) - start;
    // Takes the short way round: from 180 to -90 degrees the difference is -270, which becomes a
    // sweep of 90.
    while (sweep > 180)
        sweep -= 360;
    while (sweep <= -180)
        sweep += 360;
    path.appendArc(centre, radius, start, start + sweep, sweep < 0);
}

void appendRoundedRectangle(BezierPath& path, const QRectF& r, double radius)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Starting mid-side gives the first corner an incoming direction. Neighbouring arcs stay clear
    // of each other while the radius is at most half the shorter side.
    path.moveTo(QPointF(x + w / 2, y + h));
    appendArcFromPointToPoint(path, QPointF(x, y + h), QPointF(x, y), radius);
    appendArcFromPointToPoint(path, QPointF(x, y), QPointF(x + w, y), radius);
    appendArcFromPointToPoint(path, QPointF(x + w, y), QPointF(x + w, y + h), radius);
    appendArcFromPointToPoint(path, QPointF(x + w, y + h), QPointF(x, y + h), radius);
    path.close();
}

void appendLeftRoundedRectangle(BezierPath& path, const QRectF& r, double radius)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    path.moveTo(QPointF(x + w / 2, y + h));
    appendArcFromPointToPoint(path, QPointF(x, y + h), QPointF(x, y), radius);
    appendArcFromPointToPoint(path, QPointF(x, y), QPointF(x + w, y), radius);
    path.lineTo(QPointF(x + w, y));
    path.lineTo(QPointF(x + w, y + h));
    path.close();
}

void appendRightRoundedRectangle(BezierPath& path, const QRectF& r, double radius)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    path.moveTo(QPointF(x + w / 2, y + h));
    // These square corners also set the current point from which the first arc takes its
    // direction.
    path.lineTo(QPointF(x, y + h));
    path.lineTo(QPointF(x, y));
    appendArcFromPointToPoint(path, QPointF(x + w, y), QPointF(x + w, y + h), radius);
    appendArcFromPointToPoint(path, QPointF(x + w, y + h), QPointF(x, y + h), radius);
    path.close();
}

void appendRoundedRectangleWithCornerRadii(BezierPath& path, const QRectF& r, const CornerRadii& radii)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // This is where the last arc ends, at -180 degrees about the bottom-left centre, so closing
    // adds no visible edge. Bottom means minimum y here, and each corner starts 90 degrees below
    // the one before.
    path.moveTo(QPointF(x, y + radii.bottomLeft));
    appendCorner(path, QPointF(x, y + h), radii.topLeft, QPointF(1, -1), 180);
    appendCorner(path, QPointF(x + w, y + h), radii.topRight, QPointF(-1, -1), 90);
    appendCorner(path, QPointF(x + w, y), radii.bottomRight, QPointF(-1, 1), 0);
    appendCorner(path, QPointF(x, y), radii.bottomLeft, QPointF(1, 1), -90);
    path.close();
}
