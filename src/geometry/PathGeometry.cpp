/*
 * Measures positions and slopes along a path and derives new paths from it: turned, scaled, split,
 * outlined or roughened. Rotation, scaling and insetting share one helper that applies a transform
 * about a fixed centre. Points at a distance are found by trimming the path to that length and
 * reading the end of what is left.
 */
#include "geometry/PathGeometry.h"

#include "geometry/BezierPathMeasuring.h"
#include "geometry/PointFunctions.h"
#include "geometry/QLRandom.h"
#include "platform/gui/GraphicsContext.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QTransform>

#include <algorithm>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

QTransform aboutPoint(const QTransform& transform, QPointF centre)
{
    // Qt applies the left factor first, so the centre moves to the origin, the transform acts, and
    // the centre moves back. Scaling by 2 about x = 10 takes 12 to 2, then 4, then 14.
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * transform
        * QTransform::fromTranslate(centre.x(), centre.y());
}

}  // namespace

QPointF pointOnPathAtLength(const BezierPath& path, double length, double* slope)
{
    if (path.elementCount() < 2)
        return QPointF();
    if (length <= 0) {
        if (slope != nullptr)
            *slope = slopeStartingPath(path);
        return firstPoint(path);
    }
    // The trimmed path ends at the wanted point, so its last element gives both the position and
    // the slope. For a curve the direction at the end is that from the second control point to the
    // end point.
    const BezierPath trimmed = bezierPathByTrimmingToLength(path, length);
    if (trimmed.elementCount() < 2) {
        if (slope != nullptr)
            *slope = 1.0;
        return QPointF();
    }
    const BezierPath::Element& last = trimmed.elementAt(trimmed.elementCount() - 1);
    if (last.type == ElementType::CurveTo) {
        if (slope != nullptr)
            *slope = Slope(last.points[1], last.points[2]);
        return last.points[2];
    }
    const QPointF before = trimmed.elementAt(trimmed.elementCount() - 2).endPoint();
    const QPointF point = lastPoint(trimmed);
    if (slope != nullptr)
        *slope = Slope(before, point);
    return point;
}

double slopeStartingPath(const BezierPath& path)
{
    if (path.elementCount() < 2)
        return 0.0;
    // For a curve points[0] is the first control point, which gives the direction in which the
    // curve sets out.
    return Slope(firstPoint(path), path.elementAt(1).points[0]);
}

BezierPath rotatedPath(const BezierPath& path, double angle, QPointF centre)
{
    if (angle == 0.0)
        return path;
    return path.transformed(aboutPoint(QTransform().rotateRadians(angle), centre));
}

BezierPath rotatedPath(const BezierPath& path, double angle)
{
    return rotatedPath(path, angle, path.bounds().center());
}

int countSubPaths(const BezierPath& path)
{
    int count = 0;
    // Stopping before the last element leaves out a trailing move that starts nothing: move, line,
    // move counts 1.
    for (int i = 0; i + 1 < path.elementCount(); ++i)
        count += path.elementAt(i).type == ElementType::MoveTo ? 1 : 0;
    return count;
}

QList<BezierPath> subPaths(const BezierPath& path)
{
    QList<BezierPath> result;
    BezierPath current;
    bool added = false;
    for (const BezierPath::Element& e : path.elements()) {
        if (e.type == ElementType::MoveTo) {
            current = BezierPath();
            added = false;
        }
        current.appendElement(e);
        // A sub-path enters the result with its second element, and each later element replaces
        // that entry with the longer copy. A lone move is therefore never added.
        if (added) {
            result.last() = current;
        } else if (current.elementCount() >= 2) {
            result.append(current);
            added = true;
        }
    }
    return result;
}

BezierPath strokedPathWithStrokeWidth(BezierPath& path, double width)
{
    path.setLineWidth(width);
    return strokedPath(path);
}

BezierPath strokedPath(const BezierPath& path)
{
    if (path.isEmpty())
        return BezierPath();
    // The stroker takes only the pen's shape settings, so the colour has no effect on the outline.
    const QPainterPathStroker stroker(path.pen(Qt::black));
    return BezierPath::fromQPainterPath(stroker.createStroke(path.toQPainterPath()));
}

BezierPath bezierPathByRandomisingPoints(const BezierPath& path, double amount)
{
    if (path.isEmpty())
        return path;
    if (amount == 0.0) {
        const QRectF box = path.controlPointBounds();
        amount = std::min(box.width(), box.height()) / 24;
    }
    const auto noise = [amount] {
        // Two statements fix the order in which the random numbers are drawn; as arguments of one
        // call their order would be left to the compiler.
        const double dx = QLRandom::randomPositiveOrNegativeNumber() * amount;
        const double dy = QLRandom::randomPositiveOrNegativeNumber() * amount;
        return QPointF(dx, dy);
    };
    BezierPath result = path;
    result.removeAllPoints();
    for (BezierPath::Element e : path.elements()) {
        // Drawn for moves and closes too, though they do not use it. Drawing it only where needed
        // would change the numbers that later points receive.
        const QPointF moved = noise();
        if (e.type == ElementType::LineTo) {
            e.points[0] += moved;
        } else if (e.type == ElementType::CurveTo) {
            e.points[0] += moved;
            e.points[1] += noise();
            e.points[2] += noise();
        }
        result.appendElement(e);
    }
    return result;
}

void addInverseClip(const BezierPath& path)
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    // Both branches give the box in the painter's logical coordinates, as the path is: the
    // viewport is in device units and has to be mapped back.
    const QRectF box = painter->hasClipping()
        ? painter->clipBoundingRect()
        : painter->worldTransform().inverted().mapRect(QRectF(painter->viewport()));
    BezierPath inverse = BezierPath::rect(box);
    inverse.appendPath(path);
    // Under the even-odd rule a place inside both the box and a simple path is enclosed twice and
    // falls outside the clip.
    inverse.setWindingRule(BezierPath::WindingRule::EvenOdd);
    painter->setClipPath(inverse.toQPainterPath(), Qt::ReplaceClip);
}

BezierPath scaledPath(const BezierPath& path, double factor)
{
    if (factor == 1.0)
        return path;
    return path.transformed(aboutPoint(QTransform::fromScale(factor, factor), path.bounds().center()));
}

BezierPath insetPathBy(const BezierPath& path, double amount)
{
    if (amount == 0.0)
        return path;
    const QRectF box = path.bounds();
    // A box of 100 by 50 with an amount of 5 gets factors 0.9 and 0.8 and becomes 90 by 40. A
    // negative amount enlarges it, and the factors stay positive while the amount is below half of
    // each side.
    const double sx = box.width() != 0 ? (box.width() - 2 * amount) / box.width() : 1.0;
    const double sy = box.height() != 0 ? (box.height() - 2 * amount) / box.height() : 1.0;
    return path.transformed(aboutPoint(QTransform::fromScale(sx, sy), box.center()));
}
