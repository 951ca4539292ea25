// How a page paints itself and makes its images.

#include "canvas/QLCanvasDrawing.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLPageThumbnail.h"
#include "geometry/ColorAdditions.h"
#include "geometry/QLKnob.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/RectRules.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>

#include <cmath>

namespace {

// Each further repaint on screen restarts this delay, so the fine repaint comes 200 ms after the
// last coarse one.
constexpr int kQualityDelayMs = 200;
constexpr double kThumbnailSide = 200.0;
// Added once to the page side that calculateNewScaleForPaperSize compares with the paper.
constexpr double kPrintMargin = 120.0;
// The largest image side a page is drawn into.
constexpr double kMaxImageSide = 32767.0;

// A clear paper is shown as a dark grey board.
QColor paintedPaper(const platform::Color& colour)
{
    return isClearColor(colour) ? platform::Color::greyColor(0.1f, 1.0f).toQColor() : colour.toQColor();
}

void prepareForImage(QPainter& painter)
{
    // Hints belong to a painter, not to the page, so each new image painter needs them. Smooth
    // transforms matter for the background image, which is often drawn at another size than its
    // own.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The size rounded; empty when no image of it can be made.
QSize imageSize(QSizeF size)
{
    const double w = std::round(size.width());
    const double h = std::round(size.height());
    // Written as a negated test so that NaN, which fails every comparison, is rejected too. It
    // must come before the conversion to int, which is undefined for values out of range. A side
    // of 0.4 rounds to 0 and gives the empty size.
    if (!(w >= 1 && h >= 1 && w <= kMaxImageSide && h <= kMaxImageSide))
        return {};
    return QSize(int(w), int(h));
}

double thumbnailScale(const QLCanvasDrawing& page)
{
    const QSizeF size = page.drawingSize();
    const double longer = std::max(size.width(), size.height());
    // The longer side becomes 200: a page of 800 x 600 has scale 0.25 and a thumbnail of 200 x
    // 150. Smaller pages are enlarged. An empty page gets scale 0, hence an empty size and no
    // image.
    return longer > 0 ? kThumbnailSide / longer : 0.0;
}

QSizeF thumbnailSize(const QLCanvasDrawing& page)
{
    return page.drawingSize() * thumbnailScale(page);
}

// The paper, the background image and the active layer's objects at the thumbnail's scale,
// into a device of the size.
void drawThumbnail(QLCanvasDrawing& page, QPainter& painter, QSize size)
{
    const double s = thumbnailScale(page);
    prepareForImage(painter);
    // The context must exist before the page draws, because drawBackgroundWithScale takes its
    // painter from the current context and not as an argument.
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    painter.fillRect(QRectF(QPointF(0, 0), size), paintedPaper(page.paperColour()));
    // The background works out its own scaled rectangle, so it is drawn before painter.scale().
    // Afterwards the scale would apply twice.
    page.drawBackgroundWithScale(s);
    painter.scale(s, s);
    if (QLDrawingLayer* layer = page.activeLayer())
        layer->drawObjectsForCreatingImage();
}

}  // namespace

QLDrawingView* QLCanvasDrawing::currentlyRenderingView() const
{
    return mRenderingView;
}

double QLCanvasDrawing::viewScale() const
{
    // While a view is being drawn its own scale counts, otherwise that of the current view. The
    // two zooms multiply: 2.0 inside a superview at 0.5 gives 1.0. Without a view the result is 0,
    // so callers must not divide by it unchecked.
    const QLDrawingView* view = mRenderingView != nullptr ? mRenderingView : mCurrentView;
    return view != nullptr ? view->zoomScale() * view->superviewZoomScale() : 0.0;
}

int QLCanvasDrawing::documentMode() const
{
    // A page can exist without a document; the mode is then 0, and the two queries below answer
    // false.
    return mDocument != nullptr ? mDocument->currentDocumentMode() : 0;
}

bool QLCanvasDrawing::lockAspectRatio() const
{
    return mDocument != nullptr && mDocument->lockAspectRatio();
}

bool QLCanvasDrawing::documentIsInDrawingState() const
{
    return mDocument != nullptr && mDocument->isDrawingState();
}

void QLCanvasDrawing::drawRectInView(const QRectF& rect, QLDrawingView* view)
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    painter->fillRect(rect, paintedPaper(mPaperColour));
    {
        platform::GraphicsStateSaver state;
        drawBackgroundWithScale(1.0);
    }
    // A page without layers is finished here, before the quality timer or the rendering view is
    // touched.
    if (mLayers.isEmpty())
        return;
    // The repaint asked for by qualityTimerCallback skips this block. Otherwise it would switch
    // back to low quality and start the timer again, without end. The united rectangle tells the
    // callback how much to repaint.
    if (!mIsForcedHQUpdate) {
        checkIfLowQualityRequired();
        mLastRectUpdated = platform::unionRect(mLastRectUpdated, rect);
    }
    // Set only while the layers draw, so that viewScale() and currentlyRenderingView() answer for
    // this view. It is cleared again below.
    mRenderingView = view;
    if (mKnobsAdjustToScale && view != nullptr)
        mKnobs->setControlKnobSizeForViewScale(view->zoomScale());
    const bool toScreen = platform::GraphicsContext::currentContextDrawingToScreen();
    {
        platform::GraphicsStateSaver state;
        if (mClipToInterior)
            painter->setClipRect(interior(), Qt::IntersectClip);
        // A copy: a layer may change the list while it draws.
        const QList<std::shared_ptr<QLDrawingLayer>> layers = mLayers;
        // Drawing starts at the highest opaque layer and goes up: with four layers and number 2
        // opaque, only 2 and 3 are considered. Off screen a layer must also be marked for
        // printing.
        for (qsizetype i = indexOfHighestOpaqueLayer(); i < layers.size(); ++i) {
            QLDrawingLayer& layer = *layers[i];
            if (layer.visible() && (toScreen || layer.shouldDrawToPrinter()))
                layer.drawRect(rect);
        }
    }
    mRenderingView = nullptr;
    // The flag covers a single pass; the next ordinary repaint goes through the quality check
    // again.
    mIsForcedHQUpdate = false;
}

void QLCanvasDrawing::drawBackgroundWithScale(double scale)
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr || mBGImage.isNull())
        return;
    // Page and image are scaled alike, so the placement matches that of the full-size page. One
    // image pixel counts as one page unit at scale 1.
    const QRectF target = displayRectWithPageSize(mSize * scale, QSizeF(mBGImage.size()) * scale,
                                                  mBackgroundImageStretchOptions, mBackgroundImagePosition);
    if (!target.isEmpty())
        painter->drawImage(target, mBGImage);
}

// Option 0 keeps the image's size, 1 stretches it to the page, 2 fits it inside and 3 covers the
// page; other values give an empty rectangle, which is not drawn. The result may reach beyond the
// page.
QRectF QLCanvasDrawing::displayRectWithPageSize(QSizeF page, QSizeF image, int stretchOptions, int imagePosition)
{
    const double pw = page.width();
    const double ph = page.height();
    // Both sides must be positive, because the ratio divides by the height and is itself a divisor
    // below.
    if (!(image.width() > 0 && image.height() > 0))
        return QRectF();
    const double ratio = image.width() / image.height();
    QSizeF size;
    bool horizontally = true;
    bool vertically = true;
    switch (stretchOptions) {
    case 0:
        size = image;
        break;
    case 1:
        return QRectF(0, 0, pw, ph);
    case 2:
        // A square image on a page of 800 x 600 has ratio 1; 600 <= 800, so full height is used
        // and the size is 600 x 600.
        size = ratio * ph <= pw ? QSizeF(ratio * ph, ph) : QSizeF(pw, pw / ratio);
        break;
    case 3:
        if (ph != 0 && ratio == pw / ph)
            return QRectF(0, 0, pw, ph);
        // Full height is tried first. For a square image on 800 x 600 that gives a width of 600,
        // too narrow, so the size becomes 800 x 800 and only the vertical place is left to choose.
        size = QSizeF(ratio * ph, ph);
        if (size.width() < pw) {
            size = QSizeF(pw, pw / ratio);
            horizontally = false;
        } else {
            vertically = false;
        }
        break;
    default:
        return QRectF();
    }
    QRectF result(QPointF(0, 0), size);
    if (imagePosition < 0 || imagePosition > 8)
        return result;
    // Positions 0 to 8 form a grid of three by three, row by row. Position 5 has column 5 % 3 = 2
    // and row 5 / 3 = 1: right edge, middle height. An oversized image gets a negative offset:
    // (600 - 800) * 0.5 = -100.
    static constexpr double kPlace[] = {0.0, 0.5, 1.0};
    if (horizontally)
        result.moveLeft((pw - size.width()) * kPlace[imagePosition % 3]);
    if (vertically)
        result.moveTop((ph - size.height()) * kPlace[imagePosition / 3]);
    return result;
}

void QLCanvasDrawing::checkIfLowQualityRequired()
{
    // Images and print get full quality at once, as no later repaint would improve them.
    if (!platform::GraphicsContext::currentContextDrawingToScreen()) {
        setLowRenderingQuality(false);
        return;
    }
    setLowRenderingQuality(true);
    if (mRenderQualityTimer) {
        mRenderQualityTimer->start(kQualityDelayMs);
        return;
    }
    if (QCoreApplication::instance() == nullptr)
        return;
    mRenderQualityTimer = std::make_unique<QTimer>();
    // The weak pointer keeps a waiting timer from holding the page alive; if the page is gone the
    // call does nothing. The timer repeats by default, so the callback has to stop it.
    QObject::connect(mRenderQualityTimer.get(), &QTimer::timeout, mRenderQualityTimer.get(),
                     [weak = weak_from_this()] {
                         if (const auto page = weak.lock())
                             static_cast<QLCanvasDrawing&>(*page).qualityTimerCallback();
                     });
    mRenderQualityTimer->start(kQualityDelayMs);
}

void QLCanvasDrawing::qualityTimerCallback()
{
    if (mRenderQualityTimer) {
        mRenderQualityTimer->stop();
        // The timer may be the one calling: it goes once its signal has returned.
        mRenderQualityTimer.release()->deleteLater();
    }
    setLowRenderingQuality(false);
    // The flag must be set before the repaint is requested, or that repaint would count as an
    // ordinary one. The collected rectangle is cleared only after it has been passed on.
    mIsForcedHQUpdate = true;
    setNeedsDisplayInRect(mLastRectUpdated);
    mLastRectUpdated = QRectF();
}

qsizetype QLCanvasDrawing::indexOfHighestOpaqueLayer() const
{
    for (qsizetype i = mLayers.size() - 1; i >= 0; --i)
        if (mLayers[i]->isOpaque())
            return i;
    // Reached when no layer is opaque or the list is empty; drawing then starts at the bottom.
    return 0;
}

void QLCanvasDrawing::createThumbNailImage()
{
    QImage image = transparentImage(thumbnailSize(*this));
    if (!image.isNull()) {
        QPainter painter(&image);
        drawThumbnail(*this, painter, image.size());
    }
    // Also set when no image could be made, so an older thumbnail does not outlive the page state
    // it showed. The painter has ended by now, as its scope is closed.
    setThumbNailImage(image);
}

// Splits thumbnail making in two: this half needs the page, while paintPageThumbnail needs only
// the recording.
QLPaintRecording recordPageThumbnail(QLCanvasDrawing& page)
{
    const QSize size = imageSize(thumbnailSize(page));
    if (size.isEmpty())
        return {};
    return QLPaintRecording::record(size, [&](QPainter& painter) { drawThumbnail(page, painter, size); });
}

QImage paintPageThumbnail(const QLPaintRecording& recording)
{
    QImage image = QLCanvasDrawing::transparentImage(recording.size());
    if (!image.isNull()) {
        QPainter painter(&image);
        recording.replay(painter);
    }
    return image;
}

// Draws in page units, so a caller wanting another size scales the painter first, as
// createImageWithSize does. Only the active layer's objects are drawn, unlike drawRectInView,
// which goes through the layers.
void QLCanvasDrawing::drawPageOnto(QPainter& painter, platform::DrawingDevice device)
{
    prepareForImage(painter);
    platform::GraphicsContext context(painter, device);
    platform::GraphicsStateSaver state;
    painter.setClipRect(QRectF(QPointF(0, 0), mSize), Qt::IntersectClip);
    painter.fillRect(QRectF(QPointF(0, 0), mSize), paintedPaper(mPaperColour));
    drawBackgroundWithScale(1.0);
    if (mActive != nullptr)
        mActive->drawObjectsForCreatingImage();
}

QImage QLCanvasDrawing::createImage()
{
    QImage image = transparentImage(mSize);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    drawPageOnto(painter, platform::DrawingDevice::Image);
    return image;
}

QImage QLCanvasDrawing::createImageWithSize(QSizeF paperSize)
{
    const double s = calculateNewScaleForPaperSize(paperSize);
    QImage image = transparentImage(mSize * s);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.scale(s, s);
    drawPageOnto(painter, platform::DrawingDevice::Image);
    return image;
}

// Only one side decides: the height for a portrait page, the width for a landscape or square one.
// A page of 600 x 800 on paper 460 high gets 460 / (800 + 120) = 0.5.
float QLCanvasDrawing::calculateNewScaleForPaperSize(QSizeF paperSize) const
{
    if (mSize.width() < mSize.height())
        return float(paperSize.height() / (mSize.height() + kPrintMargin));
    return float(paperSize.width() / (mSize.width() + kPrintMargin));
}

QImage QLCanvasDrawing::transparentImage(QSizeF size)
{
    const QSize rounded = imageSize(size);
    if (rounded.isEmpty())
        return {};
    QImage image(rounded, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anyone paints on it. A failed
    // allocation leaves it null, which callers test for.
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

QImage QLCanvasDrawing::createThumbNailImageForSelectedObjects()
{
    if (mActive == nullptr)
        return {};
    const QRectF r = mActive->selectionBounds();
    QImage image = transparentImage(r.size());
    if (image.isNull())
        return image;
    QPainter painter(&image);
    prepareForImage(painter);
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    painter.fillRect(QRectF(QPointF(0, 0), image.size()), Qt::white);
    // Moves the selection's top left corner to the image origin; objects at (500, 300) would
    // otherwise fall outside an image of 100 x 80. The white fill comes first because it uses
    // image coordinates.
    painter.translate(-r.x(), -r.y());
    mActive->drawSelectedObjectsForCreatingImage();
    return image;
}

QByteArray QLCanvasDrawing::pdf()
{
    if (!(mSize.width() >= 1 && mSize.height() >= 1 && mSize.width() <= kMaxImageSide
          && mSize.height() <= kMaxImageSide))
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope matters: painter and writer must be destroyed before data is returned,
        // since the end of the PDF is written only when painting finishes.
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point, the unit of the page size below. It
        // has to be set before the painter starts.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(mSize, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Pdf);
        // With no view the knob size stays as it is, and viewScale() falls back to the current
        // view.
        drawRectInView(QRectF(QPointF(0, 0), mSize), nullptr);
    }
    return data;
}
