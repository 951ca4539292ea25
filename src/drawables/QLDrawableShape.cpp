/*
 * Keeps a drawing object as a small path around the origin, together with the size, offset,
 * rotation, location, flips and optional distortion that place it. path() applies the flips and
 * the distortion, transform() the placement, and outlines, selection boxes and hit tests are built
 * from the two. The placement setters register the old value for undo, change the field, drop the
 * cached geometry and bitmap, and refresh. Code that takes in a path in page coordinates has to
 * set size, offset and location first, since inverseTransform() reads them to bring the path down
 * to unit size. Rectangle hit tests try bounds and outline first and turn to a rendered bitmap
 * only when those cannot decide.
 */
#include "drawables/QLDrawableShape.h"

#include "drawables/QLDrawableOwner.h"
#include "drawables/QLGeometryGeneration.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLViewScalePin.h"
#include "drawables/XtHotspot.h"
#include "geometry/PathGeometry.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"
#include "platform/Precondition.h"
#include "platform/StringConvert.h"
#include "platform/UndoManager.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/RectRules.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <typeinfo>
#include <utility>

using platform::BezierPath;

namespace {


// QPointF's own == is approximate, so with it a very small move would be dropped as no change.
bool samePoint(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// Exact for the same reason as samePoint: QSizeF's == would take two nearly equal sizes for one.
bool sameSize(QSizeF a, QSizeF b)
{
    return a.width() == b.width() && a.height() == b.height();
}

int truncatedWidth(double width)
{
    // Converting NaN, an infinity or an out-of-range double to int is undefined, so the first two
    // give 0 and the rest are clamped. Truncation goes toward zero: 2.9 gives 2 and 0.5 gives 0.
    if (!std::isfinite(width))
        return 0;
    return int(std::clamp<double>(std::trunc(width), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const platform::MenuItem* menuItem(const void* sender)
{
    // The cast is unchecked: whoever sends a command that reads its sender must pass a MenuItem.
    // The commands test for null before they come here.
    return static_cast<const platform::MenuItem*>(sender);
}

// Whether the path is one rectangle with axis-aligned sides: four distinct corners of its
// bounding rectangle joined side by side, closed or not.
bool isBox(const QPainterPath& path)
{
    const int count = path.elementCount();
    const QRectF box = path.boundingRect();
    if (count < 4 || count > 5 || box.isEmpty())
        return false;
    // Four elements are an open rectangle; a fifth is accepted only when it returns to the first
    // point.
    if (count == 5 && QPointF(path.elementAt(4)) != QPointF(path.elementAt(0)))
        return false;
    std::array<QPointF, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // One move followed by lines only: this rules out curves, whose elements are of other
        // types, and a second subpath.
        if (element.isMoveTo() != (i == 0) || (i > 0 && !element.isLineTo()))
            return false;
        if ((element.x != box.left() && element.x != box.right()) || (element.y != box.top() && element.y != box.bottom()))
            return false;
        corners[size_t(i)] = element;
    }
    // Neighbouring corners must share an x or a y, and no corner may repeat. The order (0,0),
    // (1,1), (1,0), (0,1) touches all four corners of the box but fails at once, because its first
    // side is a diagonal.
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF a = corners[i];
        const QPointF b = corners[(i + 1) % 4];
        if (a == b || a == corners[(i + 2) % 4] || (a.x() != b.x() && a.y() != b.y()))
            return false;
    }
    return true;
}

}  // namespace

QLDrawableShape::QLDrawableShape()
{
    setCommandTable(shapeCommands());
}

const platform::CommandTable& QLDrawableShape::shapeCommands()
{
    using Shape = QLDrawableShape;
    // Built on the first call and shared by all shapes, which works because the lambdas capture
    // nothing and get their shape as an argument. Each one names the undo step after the setters
    // have registered their changes.
    static const platform::ClassCommands<Shape> commands(
        &elementCommands(),
        {
            {QStringLiteral("resetBoundingBox:"),
             [](Shape& shape, const void*) {
                 shape.resetBoundingBoxAndRotation();
                 shape.nameUndo(QStringLiteral("Reset Bounding Box"));
             }},
            {QStringLiteral("setDistortMode:"),
             [](Shape& shape, const void* sender) {
                 if (sender == nullptr)
                     return;
                 // The tag of the menu item is the mode itself; validateMenuItem compares the same
                 // tag to decide which item is ticked.
                 shape.setOperationMode(menuItem(sender)->tag);
                 shape.refresh();
                 shape.nameUndo(QStringLiteral("Change Transform Mode"));
             }},
            {QStringLiteral("unrotate:"),
             [](Shape& shape, const void*) {
                 shape.rotateToAngle(0.0);
                 shape.nameUndo(QStringLiteral("Unrotate"));
             }},
            {QStringLiteral("rotate:"),
             [](Shape& shape, const void* sender) {
                 if (sender == nullptr)
                     return;
                 // The menu item holds degrees and the shape keeps radians, so 90 becomes pi / 2.
                 // The angle is absolute, not added to the present one.
                 shape.rotateToAngle(menuItem(sender)->floatValue * std::numbers::pi / 180.0);
                 shape.nameUndo(QStringLiteral("Rotation"));
             }},
            {QStringLiteral("toggleHorizontalFlip:"),
             [](Shape& shape, const void*) {
                 shape.setFlippedHorizontally(!shape.mFlipH);
                 // The flip acts on the path before the rotation does. To mirror the shape as it
                 // is seen, the angle has to change sign too: a shape turned by 30 degrees must
                 // lean by -30 once mirrored. The same holds for the vertical flip.
                 shape.setRotationAngle(-shape.angle());
                 shape.nameUndo(QStringLiteral("Flip Horizontally"));
             }},
            {QStringLiteral("toggleVerticalFlip:"),
             [](Shape& shape, const void*) {
                 shape.setFlippedVertically(!shape.mFlipV);
                 shape.setRotationAngle(-shape.angle());
                 shape.nameUndo(QStringLiteral("Flip Vertically"));
             }},
        });
    return commands;
}

bool QLDrawableShape::validateMenuItem(platform::MenuItem& item)
{
    const QString& command = item.command;
    const bool unlocked = lockState() == kQLLockStateNone;
    // Both commands have work to do only on a turned shape, so at angle zero they are disabled
    // even when the shape is unlocked.
    if (command == QLatin1String("unrotate:") || command == QLatin1String("resetBoundingBox:"))
        return unlocked && angle() != 0.0;
    if (command == QLatin1String("setDistortMode:")) {
        // The tick is set before the lock is considered, so a locked shape still shows its current
        // mode on the disabled item.
        item.state = mOpMode == item.tag ? 1 : 0;
        return unlocked;
    }
    if (command == QLatin1String("toggleHorizontalFlip:") || command == QLatin1String("toggleVerticalFlip:"))
        return unlocked;
    return QLDrawableElement::validateMenuItem(item);
}

QRectF QLDrawableShape::unitRectAtOrigin()
{
    // A unit square centred on the origin makes mScale the real size and lets the shape turn about
    // its centre while the offset is zero. With a size of 200 by 100 the corners land at 100 and
    // 50 on either side of the location.
    return QRectF(-0.5, -0.5, 1.0, 1.0);
}

void QLDrawableShape::initWithRect(const QRectF& rect)
{
    // The path is assigned directly, so no undo step is registered for it and the flips are left
    // alone; size and location go through their setters.
    mPathToDraw = BezierPath::rect(unitRectAtOrigin());
    invalidateAllCaches();
    setSize(rect.size());
    moveToPoint(rect.center());
}

void QLDrawableShape::initWithOvalInRect(const QRectF& rect)
{
    mPathToDraw = BezierPath::ovalInRect(unitRectAtOrigin());
    invalidateAllCaches();
    setSize(rect.size());
    moveToPoint(rect.center());
}

void QLDrawableShape::initWithCanonicalPath(const BezierPath& path)
{
    setPath(path);
}

std::shared_ptr<QLDrawableShape> QLDrawableShape::drawableShapeWithCanonicalPath(const BezierPath& path)
{
    // The path must already fill the unit square, since it is stored unscaled. A path in page
    // coordinates goes through drawableShapeWithPath, which scales it down.
    if (path.bounds() != unitRectAtOrigin())
        platform::raisePreconditionFailure("path bounds must be canonical!");
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithCanonicalPath(path);
    return shape;
}

std::shared_ptr<QLDrawableShape> QLDrawableShape::drawableShapeWithPath(BezierPath path, double initialRotation,
                                                                        const std::optional<platform::Color>& strokeColor,
                                                                        double strokeWidth)
{
    // The path arrives as it looks on the page, already turned. Turning it back first gives the
    // bounds of the upright shape, which become its size.
    if (initialRotation != 0.0)
        path = rotatedPath(path, -initialRotation);
    auto shape = std::make_shared<QLDrawableShape>();
    // Size and location must be in place before inverseTransform() is read. For bounds of 200 by
    // 100 at (10, 20) the location is (110, 70), and the corner (10, 20) maps to (-0.5, -0.5).
    shape->initWithRect(path.bounds());
    shape->setStrokeColor(strokeColor);
    shape->setStrokeWidth(truncatedWidth(strokeWidth));
    path.applyTransform(shape->inverseTransform());
    shape->setPath(path);
    // The rotation comes last; set earlier, it would enter inverseTransform() and be taken out of
    // the path a second time.
    shape->rotateToAngle(initialRotation);
    return shape;
}

std::shared_ptr<QLDrawableShape> QLDrawableShape::drawableShapeWithPath(BezierPath path,
                                                                        const std::optional<platform::Color>& strokeColor,
                                                                        double strokeWidth)
{
    // The pieces the eraser cuts from a stroke come in here: without an angle the bounds of the
    // piece are used as they stand.
    return drawableShapeWithPath(std::move(path), 0.0, strokeColor, strokeWidth);
}

std::shared_ptr<QLDrawableElement> QLDrawableShape::copy() const
{
    return copyAs<QLDrawableShape>();
}

void QLDrawableShape::copyInto(QLDrawableElement& target) const
{
    QLDrawableElement::copyInto(target);
    // The cast is unchecked, so the target must be a QLDrawableShape or derived from it.
    auto& shape = static_cast<QLDrawableShape&>(target);
    // The copy is a separate object and gets an ID of its own in place of the original's.
    shape.setElementID(platform::uuidString());
    shape.setPath(mPathToDraw);
    // The distortion is held by a shared pointer; without a copy of it, both shapes would hang on
    // the same object.
    shape.setDistortionTransform(mDtransform ? mDtransform->copy() : nullptr);
    shape.rotateToAngle(mRotationAngle);
    shape.setSize(mScale);
    // setOffset moves the location to hold the shape in place, so the location has to be set after
    // it. The flips follow setPath for a similar reason: setPath may clear them.
    shape.setOffset(mOffset);
    shape.moveToPoint(mLocation);
    shape.setFlippedHorizontally(mFlipH);
    shape.setFlippedVertically(mFlipV);
    QList<std::shared_ptr<XtHotspot>> hotspots;
    for (const auto& hotspot : mCustomHotSpots)
        hotspots.append(hotspot->copy());
    shape.setHotspots(hotspots);
}

QString QLDrawableShape::archiveClassName() const
{
    return QStringLiteral("QLDrawableShape");
}

void QLDrawableShape::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableElement::encodeWithCoder(coder);
    coder.encodeVariant("path", QVariant::fromValue(mPathToDraw));
    coder.encodeObject("dt", mDtransform.get());
    coder.encodeSize("offset", mOffset);
    coder.encodePoint("location", mLocation);
    coder.encodeDouble("angle", mRotationAngle);
    coder.encodeSize("size", mScale);
    coder.encodeBool("fliph", mFlipH);
    coder.encodeBool("flipv", mFlipV);
    // The key is left out for a shape without hot spots, so a reader has to accept its absence.
    if (!mCustomHotSpots.isEmpty())
        coder.encodeObjects("hot_spots", mCustomHotSpots);
}

void QLDrawableShape::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableElement::initWithCoder(coder);
    // An archive without a readable path gives an empty path rather than a failure.
    setPath(coder.decodeValue<BezierPath>("path").value_or(BezierPath()));
    setDistortionTransform(coder.decodeObject<QLDistortionTransform>("dt"));
    // Location and size are still zero here, so the offset moves nothing.
    setOffset(coder.decodeSize("offset"));
    moveToPoint(coder.decodePoint("location"));
    rotateToAngle(coder.decodeDouble("angle"));
    setSize(coder.decodeSize("size"));
    setFlippedHorizontally(coder.decodeBool("fliph"));
    setFlippedVertically(coder.decodeBool("flipv"));
    setHotspots(coder.decodeObjects<XtHotspot>("hot_spots"));
    // Written straight to the field: setOperationMode(0) on a nonzero mode would run
    // resetBoundingBox and work the distortion just read into the path.
    mOpMode = 0;
    invalidateHitCache();
}

void QLDrawableShape::setRotationAngleInDegrees(double degrees)
{
    // fmod keeps the sign: 450 degrees becomes 90 and -450 becomes -90. The field is set directly,
    // so unlike rotateToAngle this registers no undo step and does not refresh.
    mRotationAngle = std::fmod(float(degrees), 360.0f) * std::numbers::pi / 180.0;
    invalidateAllCaches();
}

void QLDrawableShape::moveToPoint(QPointF point)
{
    if (samePoint(point, mLocation))
        return;
    // The undo step calls the setter again, which registers the value it replaces in turn; that is
    // how redo comes about.
    registerUndo<QLDrawableShape>([old = mLocation](QLDrawableShape& self) { self.moveToPoint(old); });
    // Refreshed once before the change and once after it, so that both the place the shape leaves
    // and the one it takes are covered.
    refresh();
    mLocation = point;
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::moveByX(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return;
    // Undo returns to the absolute old location instead of moving by -dx and -dy, so no rounding
    // error builds up.
    registerUndo<QLDrawableShape>([old = mLocation](QLDrawableShape& self) { self.moveToPoint(old); });
    refresh();
    mLocation += QPointF(dx, dy);
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::setSize(QSizeF size)
{
    if (sameSize(size, mScale))
        return;
    registerUndo<QLDrawableShape>([old = mScale](QLDrawableShape& self) { self.setSize(old); });
    refresh();
    mScale = size;
    invalidateAllCaches();
    // The new size is stored and the caches are dropped before the path is reshaped and the effect
    // resized, so neither step can pick up geometry of the old size.
    reshapePath();
    if (QLElementEffect* attached = effect())
        attached->resize();
    refresh();
}

void QLDrawableShape::rotateToAngle(double radians)
{
    if (radians == mRotationAngle)
        return;
    registerUndo<QLDrawableShape>([old = mRotationAngle](QLDrawableShape& self) { self.rotateToAngle(old); });
    refresh();
    mRotationAngle = radians;
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::rotateByAngle(double radians)
{
    if (radians == 0.0)
        return;
    registerUndo<QLDrawableShape>([old = mRotationAngle](QLDrawableShape& self) { self.rotateToAngle(old); });
    refresh();
    // The sum is not reduced to one turn, so repeated turning may leave an angle beyond 2 pi.
    mRotationAngle += radians;
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::setOffset(QSizeF offset)
{
    registerUndo<QLDrawableShape>([old = mOffset](QLDrawableShape& self) { self.setOffset(old); });
    // The location moves to where the new offset point lies now, so the shape stays where it is.
    // With size 200 by 100, no rotation, offset zero and location (100, 100), an offset of (0.5,
    // 0) gives location (200, 100), and the centre is still at 100. transform() must be read
    // before mOffset changes. Undo needs only the old offset, as it carries the location back the
    // same way.
    mLocation = transform().map(QPointF(offset.width(), offset.height()));
    mOffset = offset;
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::resetOffset()
{
    platform::UndoManager* undo = undoManager();
    // Registration is off just for this call, and both calls hang on the same null test so that
    // they stay paired. The location is still adjusted to hold the shape in place.
    if (undo != nullptr)
        undo->disableUndoRegistration();
    setOffset(QSizeF(0, 0));
    if (undo != nullptr)
        undo->enableUndoRegistration();
}

void QLDrawableShape::setFlippedHorizontally(bool flip)
{
    if (flip == mFlipH)
        return;
    registerUndo<QLDrawableShape>([old = mFlipH](QLDrawableShape& self) { self.setFlippedHorizontally(old); });
    mFlipH = flip;
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::setFlippedVertically(bool flip)
{
    if (flip == mFlipV)
        return;
    registerUndo<QLDrawableShape>([old = mFlipV](QLDrawableShape& self) { self.setFlippedVertically(old); });
    mFlipV = flip;
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::setPath(const BezierPath& path)
{
    // The flips are cleared before the path's undo step is registered. Undo runs backwards, so the
    // old path returns first and the flips after it; in the other order, putting back the path
    // could clear flips that had just been restored.
    if (shouldConsiderFlipConstants()) {
        setFlippedHorizontally(false);
        setFlippedVertically(false);
    }
    registerUndo<QLDrawableShape>([old = mPathToDraw](QLDrawableShape& self) { self.setPath(old); });
    mPathToDraw = path;
    invalidateAllCaches();
    refresh();
}

void QLDrawableShape::setOperationMode(int mode)
{
    if (mode == mOpMode)
        return;
    registerUndo<QLDrawableShape>([old = mOpMode](QLDrawableShape& self) { self.setOperationMode(old); });
    // The mode must be stored before resetBoundingBox runs. That call drops the distortion, and
    // setDistortionTransform then calls setOperationMode(0) again, which ends at the first test
    // only because the mode is already 0.
    mOpMode = mode;
    if (mode != 0) {
        // Changing from one nonzero mode to another keeps the distortion made so far.
        if (!mDtransform) {
            setDistortionTransform(QLDistortionTransform::transformWithInitialRect(canonicalPathBounds()));
            refresh();
        }
        return;
    }
    // Leaving the distort modes works the distorted outline into the path itself.
    resetBoundingBox();
}

void QLDrawableShape::setDistortionTransform(std::shared_ptr<QLDistortionTransform> distortion)
{
    if (distortion == mDtransform)
        return;
    mDtransform = std::move(distortion);
    invalidateAllCaches();
    refresh();
    // A mode other than 0 needs a distortion to work on, so removing it ends the mode as well.
    if (!mDtransform)
        setOperationMode(0);
}

QTransform QLDrawableShape::transform() const
{
    // QTransform products apply the left factor first: offset, scale, rotation, location. With
    // offset zero, size 200 by 100, an angle of 90 degrees and location (10, 20), the point (0.5,
    // 0) goes to (100, 0), then (0, 100), then (10, 120).
    return QTransform::fromTranslate(-mOffset.width(), -mOffset.height())
        * QTransform::fromScale(mScale.width(), mScale.height()) * QTransform().rotateRadians(mRotationAngle)
        * QTransform::fromTranslate(mLocation.x(), mLocation.y());
}

QTransform QLDrawableShape::transformToInitialPosition() const
{
    // The same placement without the rotation, for callers that turn the result themselves or want
    // it upright.
    return QTransform::fromTranslate(-mOffset.width(), -mOffset.height())
        * QTransform::fromScale(mScale.width(), mScale.height())
        * QTransform::fromTranslate(mLocation.x(), mLocation.y());
}

QTransform QLDrawableShape::transformIncludingParent() const
{
    const QLDrawableParent* up = parent();
    return up != nullptr ? transform() * up->renderingTransform() : transform();
}

QTransform QLDrawableShape::textTransform() const
{
    QTransform transform;
    transform.translate(location().x(), location().y());
    transform.rotateRadians(angle());
    // Calls on a QTransform act on points in reverse order, so the flip comes first and the
    // location last. There is no scaling to the shape's size, which is why the offset is
    // multiplied by it here: 0.5 at a width of 200 shifts by -100.
    transform.translate(-offset().width() * size().width(), -offset().height() * size().height());
    if (flipH() || flipV())
        transform.scale(flipH() ? -1 : 1, flipV() ? -1 : 1);
    return transform;
}

QTransform QLDrawableShape::textTransformIncludingParent() const
{
    const QLDrawableParent* up = parent();
    return up != nullptr ? textTransform() * up->renderingTransform() : textTransform();
}

QTransform QLDrawableShape::inverseTransform() const
{
    QTransform t = transform();
    bool invertible = false;
    QTransform inverse = t.inverted(&invertible);
    if (invertible)
        return inverse;
    // A straight horizontal line has height 0 and so no inverse. Replacing a zero on the diagonal
    // by 1 lets its width still be undone, while its y, equal to the location's, maps to 0. If
    // that does not help either, the identity is returned.
    t.setMatrix(t.m11() == 0 ? 1.0 : t.m11(), t.m12(), t.m13(), t.m21(), t.m22() == 0 ? 1.0 : t.m22(), t.m23(),
                t.m31(), t.m32(), t.m33());
    inverse = t.inverted(&invertible);
    return invertible ? inverse : QTransform();
}

BezierPath QLDrawableShape::path() const
{
    BezierPath result = mPathToDraw;
    // The mirroring is about the origin, the centre of the unit square, and comes before the
    // distortion, so the distortion handles stay put when the shape flips.
    if (mFlipH || mFlipV)
        result.applyTransform(QTransform::fromScale(mFlipH ? -1 : 1, mFlipV ? -1 : 1));
    if (mDtransform)
        result = mDtransform->transformBezierPath(result);
    return result;
}

BezierPath QLDrawableShape::transformedPath() const
{
    return path().transformed(transformIncludingParent());
}

BezierPath QLDrawableShape::transformedPathForSaving() const
{
    const QLDrawableParent* up = parent();
    const QTransform placed = transformToInitialPosition();
    return path().transformed(up != nullptr ? placed * up->renderingTransform() : placed);
}

double QLDrawableShape::scale() const
{
    return QLViewScalePin::scaleFor(owner());
}

BezierPath QLDrawableShape::selectionTextPath() const
{
    BezierPath box = BezierPath::rect(canonicalPathBounds());
    if (mDtransform)
        box = mDtransform->transformBezierPath(box);
    QRectF b = box.transformed(transformToInitialPosition()).bounds();
    for (const QLDrawableParent* up = parent(); up != nullptr;) {
        const QLDrawableElement* group = up->parentGroup();
        if (group == nullptr)
            break;
        // Only the top left corner goes through each enclosing group's transform; the box keeps
        // its size, whatever scaling the group has.
        b.moveTopLeft(up->contentTransform().map(b.topLeft()));
        up = group->parent();
    }
    // The margin of 6 is added while the box is upright and unscaled, then the whole is turned
    // about the location: a shape of 200 by 100 gets a box of 212 by 112 at any angle.
    return rotatedPath(BezierPath::rect(b.adjusted(-6, -6, 6, 6)), mRotationAngle, mLocation);
}

QRectF QLDrawableShape::selectionTextPathBounds() const
{
    BezierPath box = BezierPath::rect(canonicalPathBounds());
    if (mDtransform)
        box = mDtransform->transformBezierPath(box);
    const QRectF b = box.transformed(transformToInitialPosition()).bounds();
    return rotatedPath(BezierPath::rect(b.adjusted(-6, -6, 6, 6)), mRotationAngle, mLocation).bounds();
}

void QLDrawableShape::adoptPath(const BezierPath& source)
{
    refresh();
    BezierPath outline = source;
    QRectF box = outline.bounds();
    const double turned = mRotationAngle;
    if (turned != 0.0) {
        // Turned back about the location, the outline yields the bounds of the upright shape; the
        // angle is put back at the end.
        outline = rotatedPath(outline, -turned, mLocation);
        box = outline.bounds();
        rotateToAngle(0.0);
    }
    const QPointF centre = box.center();
    setDistortionTransform(nullptr);
    setSize(box.size());
    // The offset goes before the move because setOffset shifts the location, which moveToPoint
    // then settles.
    setOffset(QSizeF(0, 0));
    moveToPoint(centre);
    // Size, offset and location are final here and the angle is zero, so the inverse maps the
    // outline's box onto the unit square: with a box 40 wide centred at x = 100, the edge at 120
    // becomes 0.5.
    setPath(outline.transformed(inverseTransform()));
    rotateToAngle(turned);
    refresh();
}

void QLDrawableShape::resetBoundingBox()
{
    const double turned = mRotationAngle;
    const BezierPath outline = rotatedPath(transformedPath(), -turned);
    // transformedPath() has to be read before the angle is cleared. adoptPath then finds an angle
    // of zero and takes the outline as upright, without turning it back again.
    rotateToAngle(0.0);
    adoptPath(outline);
    rotateToAngle(turned);
}

void QLDrawableShape::resetBoundingBoxAndRotation()
{
    // The outline keeps its turned look while the angle becomes zero, so the new box is upright
    // around it: a square of side 100 turned by 45 degrees gets a box about 141 wide.
    const BezierPath outline = transformedPath();
    rotateToAngle(0.0);
    adoptPath(outline);
}

void QLDrawableShape::invalidateHitCache()
{
    mHeldStanding.reset();
    reachChanged();
    // The generation is shared beyond this shape, so a shape still being set up without an owner
    // does not advance it.
    if (owner() != nullptr)
        QLGeometryGeneration::advance();
    dropHitBitmap();
    mCachedBounds = QRectF();
    mGeometry.reset();
}

void QLDrawableShape::dropDrawingCaches()
{
    dropHitBitmap();
    // Kept while a query holds it.
    if (mPinnedGeometry == nullptr)
        mGeometry.reset();
}

QRectF QLDrawableShape::hitBitmapArea() const
{
    // The bitmap is rendered over this area and read back through it, so both sides must go
    // through this method to agree on which pixel belongs to which point.
    return visibleBoundsWithRespectToLayer().adjusted(kSelectionOffset, kSelectionOffset, -kSelectionOffset,
                                                      -kSelectionOffset);
}

QImage QLDrawableShape::pathBitmap() const
{
    // Rendered on first need and kept until dropHitBitmap. During a mouse operation none is
    // rendered, so the result may be null; pointHitsPath takes that as a miss, rectHitsPath as a
    // hit.
    if (mHitBitmap.isNull() && !mInMouseOp)
        mHitBitmap = renderHitBitmap(hitBitmapArea());
    return mHitBitmap;
}

bool QLDrawableShape::pointHitsPath(QPointF point) const
{
    const QImage bitmap = pathBitmap();
    if (bitmap.isNull())
        return false;
    const QRectF area = hitBitmapArea();
    if (!platform::mouseInFlippedRect(point, area))
        return false;
    const std::optional<uchar> level = hitBitmapLevelAt(bitmap, area, point);
    // White, 255, is untouched ground; a pixel only slightly darkened, such as 254, already counts
    // as hit.
    return level && *level < 255;
}

QPainterPath QLDrawableShape::outline() const
{
    const QPainterPath* kept = keptOutline();
    return kept != nullptr ? *kept : transformedPath().toQPainterPath();
}

const QPainterPath* QLDrawableShape::keptOutline() const
{
    GeometryCache* cache = geometryCache();
    if (cache == nullptr)
        return nullptr;
    if (!cache->outline)
        cache->outline = transformedPath().toQPainterPath();
    // The pointer leads into the cache and must not be held across a change to the shape, which
    // resets the geometry.
    return &*cache->outline;
}

QLDrawableElement::RenderedOutline QLDrawableShape::renderedOutline() const
{
    if (geometryCache() == nullptr)
        return QLDrawableElement::renderedOutline();
    // Without a distortion the transformed path has the settings of the canonical one.
    return {outline(), mPathToDraw};
}

bool QLDrawableShape::outlineContains(const QPainterPath* fill, const QRectF& box, const QRectF& rect) const
{
    GeometryCache* cache = geometryCache();
    if (cache != nullptr) {
        if (!cache->outlineIsBox)
            cache->outlineIsBox = isBox(*keptOutline());
        // The comparisons are strict, so a rectangle that touches an edge is left to the slower
        // test of the path.
        if (*cache->outlineIsBox && rect.left() > box.left() && rect.right() < box.right() && rect.top() > box.top()
            && rect.bottom() < box.bottom())
            return true;
    }
    // A null fill is allowed only while a geometry cache exists; without one keptOutline() returns
    // null as well. outlineHit chooses its arguments accordingly.
    return (fill != nullptr ? *fill : *keptOutline()).contains(rect);
}

std::optional<bool> QLDrawableShape::rectHitWithoutBitmap(const QRectF& rect) const
{
    // Subclasses draw their hit bitmaps their own way (this class draws its outline); lines and strokes reach past their
    // outline; without a bitmap the answer is YES anyway.
    const QRectF area = hitBitmapArea();
    if (typeid(*this) != typeid(QLDrawableShape) || (elementType() >= kQLElementTypeLine && elementType() <= kQLElementTypeFreehand)
        || mInMouseOp || !mHitBitmap.isNull() || !hitBitmapFits(area))
        return std::nullopt;
    // Every rectangle covering the area meets it as the area itself does: what the outline
    // tells of them is kept.
    // A marquee is mostly normalized already.
    const QRectF marquee = rect.width() >= 0 && rect.height() >= 0 ? rect : rect.normalized();
    GeometryCache* cache = geometryCache();
    const bool covers = cache != nullptr && marquee.left() <= area.left() && marquee.top() <= area.top()
        && marquee.right() >= area.right() && marquee.bottom() >= area.bottom();
    if (covers && !cache->coveringHit)
        cache->coveringHit = outlineHit(area, area);
    const OutlineHit hit = covers ? *cache->coveringHit : outlineHit(marquee, area);
    if (hit == OutlineHit::Misses)
        return false;
    // Below this opacity the black fill may leave white.
    constexpr double kLeastMarkingOpacity = 0.01;
    // Lying inside the outline proves a hit only if the shape is filled and opaque enough to mark
    // the bitmap. In the other cases no answer is given, and the caller looks at the pixels.
    if (!canFillPath() || opacityIncludingParent() < kLeastMarkingOpacity || hit != OutlineHit::Inside)
        return std::nullopt;
    return true;
}

QLDrawableShape::OutlineHit QLDrawableShape::outlineHit(const QRectF& rect, const QRectF& area) const
{
    // Everything draws inside its outline: a fill and a stroke clipped to it.
    const QRectF inside = rect.intersected(area).adjusted(1, 1, -1, -1);
    // The rectangle was clipped and then shrunk by 1 on each side, so one that overlaps the area
    // by 2 or less in width or height misses.
    if (!(inside.width() > 0 && inside.height() > 0))
        return OutlineHit::Misses;
    // A kept outline is read only when its kept box, the apparent bounds, does not tell.
    const bool kept = geometryCache() != nullptr;
    const QPainterPath uncached = kept ? QPainterPath() : outline();
    const QPainterPath* fill = kept ? nullptr : &uncached;
    const QRectF box = kept ? QLDrawableShape::apparentBounds() : uncached.boundingRect();
    // The pixels scanned reach a pixel beyond inside; a pixel painted lies within half a
    // pixel of the outline.
    const QRectF target = inside.intersected(box.adjusted(-2, -2, 2, 2));
    if (target.isEmpty())
        return OutlineHit::Misses;
    // The pixel nearest the middle of the target among those hitBitmapMarksRect scans: the
    // one at its column index i and row index j. Lying wholly inside the outline, it is filled.
    const QPointF middle = target.center();
    // With the area starting at x = 0, inside starting at 10.5 with a width of 5, and the middle
    // at 13, i is 2, within the limit of 4. The column is trunc(12.5) = 12, so the pixel from 12
    // to 13 is tested.
    const double i = std::clamp(std::trunc(middle.x() - inside.x()), 0.0, std::ceil(inside.width()) - 1);
    const double j = std::clamp(std::trunc(middle.y() - inside.y()), 0.0, std::ceil(inside.height()) - 1);
    const double column = std::trunc(i + inside.x() - area.x());
    const double row = std::trunc(j + inside.y() - area.y());
    return outlineContains(fill, box, QRectF(area.x() + column, area.y() + row, 1, 1)) ? OutlineHit::Inside
                                                                                      : OutlineHit::Unsure;
}

bool QLDrawableShape::rectHitsPath(const QRectF& rect) const
{
    if (const std::optional<bool> answer = rectHitWithoutBitmap(rect))
        return *answer;
    const QImage bitmap = pathBitmap();
    return bitmap.isNull() || hitBitmapMarksRect(bitmap, hitBitmapArea(), rect);
}

bool QLDrawableShape::intersectsRect(const QRectF& rect) const
{
    std::optional<bool> answer;
    {
        // While pinned, the geometry survives dropDrawingCaches, so the bounds test and the
        // outline test share it. The pin ends with this block, before a bitmap may have to be
        // rendered.
        const GeometryPin pin(*this);
        if (!QLDrawableElement::intersectsRect(rect))
            return false;
        answer = rectHitWithoutBitmap(rect);
    }
    return answer ? *answer : rectHitsPath(rect);
}

int QLDrawableShape::hitPart(QPointF point) const
{
    // Most points miss; the rest is apart so that a miss costs little.
    const int part = QLDrawableElement::hitPart(point);
    return part == kPartBody ? bodyHitPart(point) : part;
}

std::optional<QLDrawableElement::HitReach> QLDrawableShape::hitReach() const
{
    // No answer is given for subclasses or distorted shapes, whose reach these bounds may not
    // describe.
    if (typeid(*this) != typeid(QLDrawableShape) || mDtransform)
        return std::nullopt;
    if (!visible())
        return HitReach{};
    const GeometryPin pin(*this);
    return HitReach{true, visibleBoundsWithRespectToLayer(), bounds()};
}

int QLDrawableShape::bodyHitPart(QPointF point) const
{
    if (selected() && pointHitsSelectionPath(point))
        return kPartBody;
    // The outline is asked before the bitmap, so a click inside a fillable shape needs no
    // rendering.
    if (canFillPath() && outline().contains(point))
        return kPartBody;
    if (pointHitsPath(point))
        return kPartBody;
    if (elementType() != kQLElementTypeGroup)
        return requireRenderingView() && shapeSelectHandleAtPoint(point) ? kPartSelectHandle : kPartNone;
    const QList<std::shared_ptr<QLDrawableElement>> members = groupObjectswithoutAnySubgroup();
    // Holds the answer of the member asked last. For a group without members it stays kPartBody,
    // which is what an unselected group then returns.
    int last = kPartBody;
    // Members are searched from the end of the list, and the first body or select handle found
    // ends the search.
    for (auto it = members.crbegin(); it != members.crend(); ++it) {
        const QLDrawableElement& member = **it;
        if (member.requireRenderingView()) {
            const auto* shape = dynamic_cast<const QLDrawableShape*>(&member);
            if (shape != nullptr && shape->shapeSelectHandleAtPoint(point))
                return kPartSelectHandle;
        }
        last = member.hitPart(point);
        if (last == kPartBody)
            return kPartBody;
    }
    if (!selected())
        return last;
    // A selected group can also be grabbed in the gaps between its members, anywhere within its
    // outline.
    return outline().contains(point) ? kPartBody : kPartNone;
}

void QLDrawableShape::objectIsNoLongerSelected()
{
    QLDrawableElement::objectIsNoLongerSelected();
    // Losing the selection ends a distort mode, which works the distortion into the path. With the
    // mode already 0 nothing happens, and a distortion read from an archive stays.
    setOperationMode(0);
}

QPointF QLDrawableShape::pointForPartcode(int partcode) const
{
    // The body answers with the location, which is the centre only while the offset is zero; other
    // part codes are knobs.
    return partcode == kPartBody ? mLocation : knobPoint(partcode);
}
