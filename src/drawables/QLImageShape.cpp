/*
 * Draws a picture into a shape's rectangle and covers its loading, copying, archiving and hit
 * tests. Drawing goes through drawPicture: enterImageSpace sets clip and transform, the image
 * fills a rectangle centred on the origin, and a shape that requires the selection tool gets its
 * handle on top. The pixels may arrive long after the geometry, from a worker's decode. They are
 * swapped and read under a mutex, and readers go on with their own QImage.
 */
#include "drawables/QLImageShape.h"

#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLImageFile.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/Precondition.h"
#include "platform/StandardFolders.h"
#include "platform/gui/CompositingOperation.h"
#include "platform/gui/GraphicsContext.h"

#include <QPainter>
#include <QPainterPath>

using platform::Color;
using platform::GraphicsContext;

QLImageShape::QLImageShape()
    : mOperation(platform::kCompositeSourceAtop)
{
    // The arguments do not matter: the overrides of this class store width -1 and the clear colour
    // whatever they are given.
    setStrokeWidth(-1);
    setFillColor(std::nullopt);
    setStrokeColor(std::nullopt);
}

void QLImageShape::initWithImage(const QImage& image)
{
    initWithRect(QRectF(QPointF(0, 0), QSizeF(image.size())));
    setImage(image);
}

void QLImageShape::initWithContentsOfFile(const QString& path)
{
    setResourcePath(path);
    const QSize pixels = QLImageFile::pixelSize(path);
    // An unreadable file leaves an empty rectangle, and the return below then skips the decode.
    initWithRect(QRectF(0, 0, pixels.isValid() ? pixels.width() : 0, pixels.isValid() ? pixels.height() : 0));
    if (!pixels.isValid())
        return;
    // The pending decode holds only a weak reference, so it does not keep a removed object alive;
    // an image that arrives after the object is gone is dropped.
    const std::weak_ptr<QLDrawableElement> weak = weakSelf();
    QL_PRECONDITION(!weak.expired());
    QLImageFile::decodeInBackground(path, [weak](const QImage& image) {
        if (const auto self = weak.lock())
            static_cast<QLImageShape&>(*self).setImage(image);
    });
}

void QLImageShape::initWithContentsOfFile(const QString& path, QSizeF pageSize)
{
    initWithContentsOfFile(path);
    // The size is already known from the header, so fitting need not wait for the pixels, and
    // setImage leaves the size alone when they come.
    setSize(sizeFittedToPageThird(size(), pageSize));
}

void QLImageShape::initWithImageNamed(const QString& name)
{
    initWithImage(QImage(platform::pathForResource(platform::kMainBundle, name)));
}

// The width is limited first and the height is then tested on the result; both steps compute from
// the original pixels, which keeps the aspect. With a 900 x 600 page the limits are 300 x 200: a
// 1200 x 900 picture becomes 300 x 225 and then about 266.7 x 200. An empty size passes neither
// test, so nothing is divided by zero.
QSizeF QLImageShape::sizeFittedToPageThird(QSizeF pixels, QSizeF pageSize)
{
    const double maxWidth = pageSize.width() / 3;
    const double maxHeight = pageSize.height() / 3;
    QSizeF fitted = pixels;
    if (pixels.width() > maxWidth)
        fitted = QSizeF(maxWidth, maxWidth * pixels.height() / pixels.width());
    if (fitted.height() > maxHeight)
        fitted = QSizeF(maxHeight * pixels.width() / pixels.height(), maxHeight);
    return fitted;
}

std::shared_ptr<QLDrawableElement> QLImageShape::copy() const
{
    return copyAs<QLImageShape>();
}

void QLImageShape::copyInto(QLDrawableElement& target) const
{
    QLDrawableShape::copyInto(target);
    auto& copied = static_cast<QLImageShape&>(target);
    // setImage is virtual, so a target of a derived class takes the picture through its own
    // override. QImage shares its pixels, so none are duplicated here.
    copied.setImage(image());
    copied.setImageOpacity(mOpacityVal);
    copied.setImageDrawsOnTop(mDrawnOnTop);
    copied.setCompositingOperation(mOperation);
    copied.setImageScale(mImageScale);
    copied.setImageOffset(mImageOffset);
    copied.setResourcePath(mResourcePath);
}

QString QLImageShape::archiveClassName() const
{
    return QStringLiteral("QLImageShape");
}

void QLImageShape::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableShape::encodeWithCoder(coder);
    const QImage picture = image();
    coder.encodeVariant("image", picture.isNull() ? QVariant() : QVariant(picture));
    coder.encodeDouble("imageOpacity", mOpacityVal);
    coder.encodeBool("imageOnTop", mDrawnOnTop);
    coder.encodeInt("imageComp", mOperation);
    coder.encodeDouble("imageScale", mImageScale);
    coder.encodePoint("imageOffset", mImageOffset);
    if (!mResourcePath.isEmpty())
        coder.encodeString("resourcePath", mResourcePath);
}

void QLImageShape::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableShape::initWithCoder(coder);
    setImage(coder.decodeValue<QImage>("image").value_or(QImage()));
    setImageOpacity(float(coder.decodeDouble("imageOpacity")));
    setImageDrawsOnTop(coder.decodeBool("imageOnTop"));
    setCompositingOperation(unsigned(coder.decodeInt("imageComp")));
    setImageScale(float(coder.decodeDouble("imageScale")));
    setImageOffset(coder.decodePoint("imageOffset"));
    setResourcePath(coder.decodeString("resourcePath"));
}

QImage QLImageShape::image() const
{
    std::lock_guard lock(mMutexLock);
    return mImage;
}

bool QLImageShape::replaceImage(const QImage& image)
{
    std::lock_guard lock(mMutexLock);
    // The key stands for the pixel data, not for what it shows: copies sharing their data are
    // equal, while one file decoded twice gives two different images. Two null images are equal as
    // well.
    if (image.cacheKey() == mImage.cacheKey())
        return false;
    mImage = image;
    return true;
}

void QLImageShape::setImage(const QImage& image)
{
    // The lock is already released when refresh runs, so whatever refresh reaches may call image()
    // without blocking on the non-recursive mutex.
    if (replaceImage(image))
        refresh();
}

void QLImageShape::setImageOpacity(float opacity)
{
    if (opacity == mOpacityVal)
        return;
    // The old value must be captured before the assignment below. Undoing comes back through this
    // setter, which registers the value it replaces in turn.
    registerUndo<QLImageShape>([old = mOpacityVal](QLImageShape& self) { self.setImageOpacity(old); });
    mOpacityVal = opacity;
    refresh();
}

void QLImageShape::setCompositingOperation(unsigned operation)
{
    if (operation == mOperation)
        return;
    registerUndo<QLImageShape>([old = mOperation](QLImageShape& self) { self.setCompositingOperation(old); });
    mOperation = operation;
}

void QLImageShape::setImageScale(float scale)
{
    if (scale == mImageScale)
        return;
    mImageScale = scale;
    refresh();
}

void QLImageShape::setImageOffset(QPointF offset)
{
    if (offset == mImageOffset)
        return;
    mImageOffset = offset;
    refresh();
}

void QLImageShape::setHighlightSelectionImage(bool highlight)
{
    if (highlight == mHighlightSelectionImage)
        return;
    mHighlightSelectionImage = highlight;
    refresh();
}

void QLImageShape::setStrokeWidth(int)
{
    QLDrawableElement::setStrokeWidth(-1);
}

void QLImageShape::setFillColor(const std::optional<Color>&)
{
    QLDrawableElement::setFillColor(Color::clearColor());
}

void QLImageShape::setStrokeColor(const std::optional<Color>&)
{
    QLDrawableElement::setStrokeColor(Color::clearColor());
}

QTransform QLImageShape::imageTransform() const
{
    const QSizeF s = size();
    QTransform result;
    if (!supportsFlippingInRederingView() && (flipH() || flipV()))
        result = QTransform::fromScale(flipH() ? -1 : 1, flipV() ? -1 : 1);
    // The factors apply from left to right: flip about the image's centre, shift by offset times
    // size, rotate, then move to the location, which is therefore the pivot. With a size of 200 x
    // 100 and an offset of (0.5, 0), the picture shifts by (-100, 0) before it turns.
    return result * QTransform::fromTranslate(-offset().width() * s.width(), -offset().height() * s.height())
        * QTransform().rotateRadians(angle()) * QTransform::fromTranslate(location().x(), location().y());
}

QRectF QLImageShape::imageRect() const
{
    const QSizeF s = size();
    return QRectF(-s.width() / 2, -s.height() / 2, s.width(), s.height());
}

void QLImageShape::enterImageSpace(QPainter& painter, bool clipped) const
{
    // The clip must be set before the transform below, because the path is not in image space. A
    // shape with a handle stays unclipped, since the handle reaches beyond its corner.
    if (clipped && !requireSelectionTool())
        painter.setClipPath(transformedPath().toQPainterPath(), Qt::IntersectClip);
    const QLDrawableParent* up = parent();
    painter.setTransform(up != nullptr ? imageTransform() * up->renderingTransform() : imageTransform(), true);
}

void QLImageShape::drawImage(bool withImage) const
{
    drawPicture(withImage ? image() : QImage());
}

void QLImageShape::renderCurrentFrame(const QImage& frame, double outset) const
{
    drawPicture(frame, outset);
}

void QLImageShape::drawPicture(const QImage& picture, double outset) const
{
    QPainter* painter = GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    platform::GraphicsStateSaver state;
    // An effect's margin (a drop shadow) lies outside the shape.
    enterImageSpace(*painter, !(outset > 0));
    if (!picture.isNull()) {
        const QLDrawablePage* page = drawing();
        const bool drawingState = page != nullptr && page->documentIsInDrawingState();
        // Ends the composition mode and opacity before the handle is drawn; the handle carries the
        // opacity in its colours, so it would otherwise be applied twice.
        platform::GraphicsStateSaver imageState;
        painter->setCompositionMode(platform::compositionModeFor(drawingState ? platform::kCompositeSourceOver : mOperation));
        painter->setOpacity(opacityIncludingParent());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        QRectF rect = imageRect();
        // The frame has a margin of outset pixels on each side, and the rectangle grows so that
        // the part inside still fills the image's rectangle. For a 100 x 50 rectangle, a 220 x 120
        // frame and an outset of 10, both scales are 0.5 and each side moves out by 5. The size
        // test keeps the divisors above zero.
        if (outset > 0 && picture.width() > 2 * outset && picture.height() > 2 * outset) {
            const double sx = rect.width() / (picture.width() - 2 * outset);
            const double sy = rect.height() / (picture.height() - 2 * outset);
            rect.adjust(-outset * sx, -outset * sy, outset * sx, outset * sy);
        }
        painter->drawImage(rect, picture);
    }
    if (requireSelectionTool())
        drawSelectionHandle(*painter);
}

void QLImageShape::drawSelectionHandle(QPainter& painter) const
{
    const QRectF rect = imageRect();
    const double x0 = rect.x();
    const double y0 = rect.y();
    const double r = kInteractiveSelectionToolRadius;
    // Mirrors a second time, which cancels the flip made by imageTransform, so the handle keeps
    // its corner when the picture is flipped.
    if (flipH() || flipV())
        painter.scale(flipH() ? -1 : 1, flipV() ? -1 : 1);
    const float alpha = float(opacityIncludingParent());
    const QColor ring = Color::greyColor(mHighlightSelectionImage ? 0.0f : 0.5f, alpha).toQColor();
    const QColor fill = Color::greyColor(mHighlightSelectionImage ? 0.5f : 2.0f / 3.0f, alpha).toQColor();
    // The square around the corner, less its quarter over the image.
    QPainterPath corner;
    corner.addPolygon(QPolygonF({QPointF(x0, y0), QPointF(x0, y0 + r), QPointF(x0 - r, y0 + r), QPointF(x0 - r, y0 - r),
                                 QPointF(x0 + r, y0 - r), QPointF(x0 + r, y0)}));
    corner.closeSubpath();
    painter.setClipPath(corner, Qt::IntersectClip);
    const QRectF square(x0 - r, y0 - r, 2 * r, 2 * r);
    QPen pen(ring);
    pen.setWidthF(2.0);
    QPainterPath outer;
    // The inset of 1 makes room for half the pen's width: the ring has radius 9 and its outer edge
    // touches the square at 10. The inner ring has radius 4.
    outer.addEllipse(square.adjusted(1, 1, -1, -1));
    painter.fillPath(outer, fill);
    painter.strokePath(outer, pen);
    QPainterPath inner;
    inner.addEllipse(square.adjusted(6, 6, -6, -6));
    painter.strokePath(inner, pen);
}

void QLImageShape::drawContentForHitBitMap() const
{
    QPainter* painter = GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    platform::GraphicsStateSaver state;
    // The same clip and transform as for drawing, so the hit area turns, flips and moves with the
    // picture.
    enterImageSpace(*painter);
    painter->fillRect(imageRect(), Qt::red);
}

bool QLImageShape::pointHitsPath(QPointF point) const
{
    return renderingPath().contains(point);
}

bool QLImageShape::shapeSelectHandleAtPoint(QPointF point) const
{
    if (!requireSelectionTool())
        return false;
    const QRectF area = visibleBoundsWithRespectToLayer();
    // Rendered on first use without the picture, so that only the handle can be hit, and kept
    // until invalidateHitCache drops it. The bitmap belongs to the area it was rendered for, so a
    // stale one would be read at the wrong place.
    if (mSelectToolHitBitmap.isNull())
        mSelectToolHitBitmap = renderHitBitmap(area, [this] { drawImage(false); });
    const std::optional<uchar> level = hitBitmapLevelAt(mSelectToolHitBitmap, area, point);
    // Only level 255 counts as untouched; a point that yields no level is a miss.
    return level && *level <= 254;
}

void QLImageShape::invalidateHitCache()
{
    QLDrawableShape::invalidateHitCache();
    mSelectToolHitBitmap = QImage();
}
