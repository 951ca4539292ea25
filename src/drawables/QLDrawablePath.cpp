/*
 * Edits, hit-tests and archives a canvas object whose whole geometry is one bezier path. Path
 * replacements go through setPath, which records the old path for undo, drops the hit bitmap and
 * refreshes; moveByX does the same around a change in place. Hit tests read that lazily drawn
 * bitmap, so whatever alters the path or the stroke width has to invalidate it. The mouse methods
 * share the path saved at mouse-down, which mouse-up turns into an undo step. Joining, combining
 * and the other editing commands build a new path first and then hand it to setPath.
 */
#include "drawables/QLDrawablePath.h"

#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLStrokeAreaIndex.h"
#include "geometry/BezierPathEditing.h"
#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathGeometry.h"
#include "geometry/QLKnob.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/EventTracker.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/RectRules.h"

#include <QPainter>

#include <cmath>
#include <optional>

using platform::BezierPath;

namespace {

constexpr double kBoundsMargin = 4.0;
// The open head a dragged arrow line is rebuilt with.
constexpr double kArrowLength = 10.0;
constexpr double kArrowAngle = 22.0;

}  // namespace

QLDrawablePath::QLDrawablePath()
{
    setCommandTable(pathCommands());
}

const platform::CommandTable& QLDrawablePath::pathCommands()
{
    using Path = QLDrawablePath;
    static const platform::ClassCommands<Path> commands(
        &elementCommands(),
        {
            {QStringLiteral("convertToShape:"), [](Path& path, const void*) { path.convertToShape(); }},
            {QStringLiteral("breakApart:"), [](Path& path, const void*) { path.breakApartOnLayer(); }},
            {QStringLiteral("convertToOutline:"), [](Path& path, const void*) { path.convertToOutline(); }},
            {QStringLiteral("addRandomNoise:"), [](Path& path, const void*) { path.addRandomNoise(); }},
            // How these should smooth is not settled; they only name the step.
            {QStringLiteral("smoothPath:"), [](Path& path, const void*) { path.nameUndo(QStringLiteral("Smooth Path")); }},
            {QStringLiteral("smoothPathMore:"),
             [](Path& path, const void*) { path.nameUndo(QStringLiteral("Smooth More")); }},
        });
    return commands;
}

QLDrawablePath::~QLDrawablePath() = default;

bool QLDrawablePath::validateMenuItem(platform::MenuItem& item)
{
    static const QStringList unlockedCommands = {QStringLiteral("convertToShape:"), QStringLiteral("convertToOutline:"),
                                                 QStringLiteral("addRandomNoise:"), QStringLiteral("smoothPath:"),
                                                 QStringLiteral("smoothPathMore:")};
    if (unlockedCommands.contains(item.command))
        return lockState() == kQLLockStateNone;
    if (item.command == QLatin1String("breakApart:"))
        return lockState() == kQLLockStateNone && countSubPaths(mPathToDraw) > 1;
    return QLDrawableElement::validateMenuItem(item);
}

std::shared_ptr<QLDrawablePath> QLDrawablePath::drawablePathWithPath(const BezierPath& path)
{
    auto result = std::make_shared<QLDrawablePath>();
    result->setPath(path);
    return result;
}

std::shared_ptr<QLDrawableElement> QLDrawablePath::copy() const
{
    return copyAs<QLDrawablePath>();
}

void QLDrawablePath::copyInto(QLDrawableElement& target) const
{
    QLDrawableElement::copyInto(target);
    // The cast relies on copy() creating the target as a QLDrawablePath; a subclass must likewise
    // pass an object derived from this class.
    auto& path = static_cast<QLDrawablePath&>(target);
    path.setPath(mPathToDraw);
    path.setPathEditingMode(mEditPathMode);
}

QString QLDrawablePath::archiveClassName() const
{
    return QStringLiteral("QLDrawablePath");
}

void QLDrawablePath::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableElement::encodeWithCoder(coder);
    coder.encodeDouble("freehand_smoothing", mFreehandEpsilon);
    coder.encodeVariant("path", QVariant::fromValue(mPathToDraw));
}

void QLDrawablePath::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableElement::initWithCoder(coder);
    // setPath below returns early when the decoded path equals the current one, such as an empty
    // path read into a new object, so the bitmap is dropped here as well.
    invalidateCache();
    mEditPathMode = 0;
    // An archive without this key leaves the default smoothing of 2.0 in place.
    if (coder.containsValueForKey("freehand_smoothing"))
        mFreehandEpsilon = float(coder.decodeDouble("freehand_smoothing"));
    setPath(coder.decodeValue<BezierPath>("path").value_or(BezierPath()));
}

void QLDrawablePath::setPath(const BezierPath& path)
{
    if (path == mPathToDraw)
        return;
    // This refresh runs while bounds() still describes the old path, the one at the end once it
    // describes the new path, so both areas are covered when the path shrinks or jumps.
    refresh();
    // Undo calls setPath again, which registers the path it replaces, and that gives redo.
    registerUndo<QLDrawablePath>([old = mPathToDraw](QLDrawablePath& self) { self.setPath(old); });
    mPathToDraw = path;
    invalidateCache();
    refresh();
}

void QLDrawablePath::setStrokeWidth(int width)
{
    QLDrawableElement::setStrokeWidth(width);
    // The bitmap is drawn for bounds(), which grow with the stroke width; a kept bitmap would be
    // read against bounds of another size.
    invalidateCache();
}

QRectF QLDrawablePath::bounds() const
{
    // A stroke width of 3 gives a margin of 7 on each side. The handles of curves count towards
    // the box too, so it can be larger than the visible curve.
    const double margin = strokeWidth() + kBoundsMargin;
    return renderingPath().controlPointBounds().adjusted(-margin, -margin, margin, margin);
}

BezierPath QLDrawablePath::renderingPath() const
{
    const QLDrawableParent* group = parent();
    // Only a member of a group needs mapping onto the layer; a path lying directly on a layer is
    // already in page coordinates.
    if (group == nullptr || group->parentGroup() == nullptr)
        return mPathToDraw;
    return mPathToDraw.transformed(group->renderingTransform());
}

void QLDrawablePath::moveByX(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return;
    refresh();
    // The step stores the old location, not the reverse offset. moveToPoint works out the offset
    // from wherever the path is when undo runs, and its own call of moveByX registers the redo.
    registerUndo<QLDrawablePath>([old = location()](QLDrawablePath& self) { self.moveToPoint(old); });
    mPathToDraw.applyTransform(QTransform::fromTranslate(dx, dy));
    invalidateCache();
    refresh();
}

void QLDrawablePath::moveToPoint(QPointF point)
{
    const QPointF delta = point - location();
    moveByX(delta.x(), delta.y());
}

void QLDrawablePath::rotateToAngle(double radians)
{
    setPath(rotatedPath(mPathToDraw, radians, location()));
}

QList<QPointF> QLDrawablePath::snappingPointsWithOffset(QSizeF offset) const
{
    QList<QPointF> points;
    points.reserve(mPathToDraw.elementCount());
    for (const BezierPath::Element& element : mPathToDraw.elements())
        points.append(element.endPoint() + QPointF(offset.width(), offset.height()));
    return points;
}

QPointF QLDrawablePath::pointForPartcode(int partcode) const
{
    // This has to come before the next test, because -99 is also below zero and would go to the
    // base class. The point is the one left by the last hitSelectedPart that answered
    // kPartSnappedPoint.
    if (partcode == kPartSnappedPoint)
        return mSnapPoint;
    if (partcode <= 0)
        return QLDrawableElement::pointForPartcode(partcode);
    return controlPointForPartcode(mPathToDraw, partcode);
}

QImage QLDrawablePath::pathBitmap() const
{
    // Drawn on first use after an invalidation. If rendering yields a null image nothing is
    // cached, and the next call tries again.
    if (mHitBitmap.isNull())
        mHitBitmap = renderHitBitmap(bounds());
    return mHitBitmap;
}

// A path too large for a bitmap hits everywhere.
bool QLDrawablePath::pointHitsPath(QPointF point) const
{
    const QImage bitmap = pathBitmap();
    if (bitmap.isNull())
        return true;
    const std::optional<uchar> level = hitBitmapLevelAt(bitmap, bounds(), point);
    // Levels 254 and 255 count as background and 253 is already a hit; a point for which the
    // bitmap has no level is a miss.
    return level && *level <= 253;
}

bool QLDrawablePath::rectHitsPath(const QRectF& rect) const
{
    const QImage bitmap = pathBitmap();
    return bitmap.isNull() || hitBitmapMarksRect(bitmap, bounds(), rect);
}

bool QLDrawablePath::intersectsRect(const QRectF& rect) const
{
    // The base test goes first, so a rectangle it rejects does not cause the bitmap to be drawn.
    return QLDrawableElement::intersectsRect(rect) && rectHitsPath(rect);
}

int QLDrawablePath::hitPart(QPointF point) const
{
    // The base class's answer stands unless it is -1, the code for the object as a whole. That one
    // is only a candidate here: it is confirmed by the path's fillable inside or by its drawn
    // stroke, and otherwise becomes 0, no hit.
    const int part = QLDrawableElement::hitPart(point);
    if (part != -1)
        return part;
    if (canFillPath() && mPathToDraw.contains(point))
        return -1;
    return pointHitsPath(point) ? -1 : 0;
}

int QLDrawablePath::hitSelectedPart(QPointF point, bool forSnapDetection) const
{
    const QLDrawablePage* page = drawing();
    const QLKnob* knobs = page != nullptr ? page->knobs() : nullptr;
    // With a knob width of 6 the tolerance is 6, and 12 for snap detection; without a page or its
    // knobs it is 0.
    const double tolerance = (knobs != nullptr ? knobs->controlKnobSize().width() : 0.0) * (forSnapDetection ? 2 : 1);
    const int part = partcodeHitByPoint(mPathToDraw, point, tolerance, mPathType == kPathTypeStartArrow ? 2 : -1);
    if (part != 0)
        return part;
    if (forSnapDetection && pointHitsPath(point)) {
        mSnapPoint = point;
        return kPartSnappedPoint;
    }
    // A miss of the control points is reported as -1, not 0, so that a press taken with this part
    // code moves the whole object instead of starting a creation loop.
    return -1;
}

void QLDrawablePath::mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    if (partcode == -1) {
        QLDrawableElement::mouseDownAtPoint(point, partcode, event);
        return;
    }
    // Creation pulls its own events from the tracker, so this branch returns without saving a path
    // for mouseUpAtPoint.
    if (partcode == 0 && mEditPathMode != kEditExistingPath) {
        invalidateCache();
        // Without a view or a script feeding the tracker no loop could ever end.
        if (platform::EventTracker::canTrack())
            runCreationLoop(point);
        return;
    }
    // Saved before the first drag event alters the path; clearing the moved flag lets
    // mouseUpAtPoint tell a plain click from a drag.
    mPathBeforeDrag = mPathToDraw;
    setMouseEverMoved(false);
}

void QLDrawablePath::mouseDraggedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    if (partcode == -1) {
        QLDrawableElement::mouseDraggedAtPoint(point, partcode, event);
        return;
    }
    // The part's position is looked up in the path as the previous drag event left it, which is
    // what lets rebuildArrowLine recognise the end by comparing points.
    if (mPathType == kPathTypeStartArrow || mPathType == kPathTypeEndArrow)
        rebuildArrowLine(pointForPartcode(partcode), snappedMousePoint(point));
    refresh();
    invalidateCache();
    refresh();
    setMouseEverMoved(true);
}

void QLDrawablePath::rebuildArrowLine(QPointF dragged, QPointF point)
{
    // Element 0 starts the line and element 1 ends it; whatever follows is the old head, which is
    // left out of the rebuilt path.
    if (mPathToDraw.elementCount() < 2)
        return;
    QPointF start = mPathToDraw.elementAt(0).endPoint();
    QPointF end = mPathToDraw.elementAt(1).endPoint();
    // The comparison is exact. For a line from (0, 0) to (100, 0), dragging (100, 0) to (100, 50)
    // replaces the end only. If both ends coincide the start moves, and a point that matches
    // neither leaves the line as it was.
    if (start == dragged)
        start = point;
    else if (end == dragged)
        end = point;
    const BezierPath line = BezierPath::line(start, end);
    BezierPath rebuilt = line;
    rebuilt.appendPath(mPathType == kPathTypeStartArrow
                           ? bezierPathWithArrowHeadForStartOfLength(line, kArrowLength, kArrowAngle, false)
                           : bezierPathWithArrowHeadForEndOfLength(line, kArrowLength, kArrowAngle, false));
    setPath(rebuilt);
}

void QLDrawablePath::mouseUpAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    if (partcode == -1) {
        QLDrawableElement::mouseUpAtPoint(point, partcode, event);
        return;
    }
    // A click without a drag leaves no undo step.
    if (mPathBeforeDrag && mouseEverMoved()) {
        registerUndo<QLDrawablePath>([old = *mPathBeforeDrag](QLDrawablePath& self) { self.setPath(old); });
        nameUndo(QStringLiteral("Change Path"));
    }
    mPathBeforeDrag.reset();
}

void QLDrawablePath::drawSelectedState() const
{
    drawSelectionPath(renderingPath());
}

std::shared_ptr<QLDrawableShape> QLDrawablePath::makeShape() const
{
    auto shape = QLDrawableShape::drawableShapeWithPath(mPathToDraw, strokeColor(), double(strokeWidth()));
    shape->setElementType(elementType());
    shape->setPenType(penType());
    shape->setStrokeWidth(strokeWidth());
    return shape;
}

namespace {

// Makes the handles of elements first and second colinear through their junction when
// both are curves.
void colineariseJunction(BezierPath& path, int first, int second)
{
    if (first < 0 || second >= path.elementCount())
        return;
    const BezierPath::Element ending = path.elementAt(first);
    const BezierPath::Element starting = path.elementAt(second);
    // A straight segment has no handles to turn, so a junction with one is left as it is.
    if (ending.type != BezierPath::ElementType::CurveTo || starting.type != BezierPath::ElementType::CurveTo)
        return;
    std::array<QPointF, 3> endingPoints = ending.points;
    std::array<QPointF, 3> startingPoints = starting.points;
    // The handle before the junction, the junction and the handle after it go in; only the two
    // handles are written, so the junction itself stays put.
    colineariseVertex(ending.points[1], ending.points[2], starting.points[0], endingPoints[1], startingPoints[0]);
    path.setElementPoints(first, endingPoints);
    path.setElementPoints(second, startingPoints);
}

}  // namespace

int QLDrawablePath::join(const QLDrawablePath& other, double tolerance, bool makeColinear)
{
    // A closed path has no free ends to join.
    if (isPathClosed(mPathToDraw) || isPathClosed(other.path()))
        return 0;
    const std::array<QPointF, 2> own = {firstPoint(mPathToDraw), lastPoint(mPathToDraw)};
    const std::array<QPointF, 2> others = {firstPoint(other.path()), lastPoint(other.path())};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            // The first pair of ends within the tolerance is used. The other path's start is tried
            // against both own ends before its end is.
            if (std::hypot(others[j].x() - own[i].x(), others[j].y() - own[i].y()) > tolerance)
                continue;
            // The parts must run head to tail. If the two starts meet, the other path is reversed
            // and put in front; if the two ends meet, it is reversed and appended. Where a start
            // meets an end, both directions already fit.
            const BezierPath otherPath = i == j ? other.path().reversed() : other.path();
            BezierPath joined = i == 0 ? otherPath : mPathToDraw;
            // The index of the first part's last element. With a move-to and two curves it is 2,
            // and the second part's first segment follows at 3 because its move-to is dropped.
            // Without that move-to the segment starts at the first part's end, which takes up a
            // gap within the tolerance.
            const int junction = joined.elementCount() - 1;
            appendBezierPathRemovingInitialMoveToPoint(joined, i == 0 ? mPathToDraw : otherPath);
            if (makeColinear)
                colineariseJunction(joined, junction, junction + 1);
            // The two ends the junction did not use; if they meet as well, the result becomes a
            // closed path.
            const QPointF a = others[1 - j];
            const QPointF b = own[1 - i];
            if (std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance) {
                joined.close();
                // Closing adds an element at the end, so the last drawn segment is second from
                // last; the first one is element 1, after the move-to.
                if (makeColinear)
                    colineariseJunction(joined, joined.elementCount() - 2, 1);
            }
            setPath(joined);
            return 1;
        }
    }
    return 0;
}

void QLDrawablePath::combine(const QLDrawablePath& other)
{
    // Appending to a copy keeps mPathToDraw unchanged until setPath has compared it and saved it
    // for undo.
    BezierPath combined = mPathToDraw;
    combined.appendPath(other.path());
    setPath(combined);
}

QList<std::shared_ptr<QLDrawablePath>> QLDrawablePath::breakApart() const
{
    QList<std::shared_ptr<QLDrawablePath>> pieces;
    // This object keeps its path; only new objects are made, and empty sub-paths yield none.
    for (const BezierPath& piece : subPaths(mPathToDraw))
        if (!piece.isEmpty())
            pieces.append(drawablePathWithPath(piece));
    return pieces;
}

void QLDrawablePath::convertToOutline()
{
    BezierPath source = mPathToDraw;
    // The width passed is 0.5 whatever strokeWidth() is, and the object's own stroke width is not
    // changed.
    setPath(strokedPathWithStrokeWidth(source, 0.5));
    nameUndo(QStringLiteral("Convert To Outline"));
}

void QLDrawablePath::addRandomNoise()
{
    // setPath registers the undo step, so the name is given after it.
    setPath(bezierPathByRandomisingPoints(mPathToDraw, 0.0));
    nameUndo(QStringLiteral("Add Randomness"));
}

