/*
 * Keeps one ready-made pixmap per object and redraws it until something it depends on changes. A
 * draw fits the picture into the frame, looks for an opaque toolbar pattern behind the widget,
 * rebuilds the pixmap if a stored key differs, and copies it out. Since there is a single entry,
 * one object should serve one place: alternating pictures or frames would rebuild at every call.
 */
#include "uicontrols/QLSizedPicture.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLToolbarViews.h"

#include <QPainter>

namespace {

// The opaque pattern that the widget's toolbar drew beneath it, at the device's ratio;
// null when there is none.
const QPixmap* opaqueBackdrop(const QWidget* widget, qreal ratio)
{
    const auto* bar = widget != nullptr ? qobject_cast<const QLToolbarPatternView*>(widget->parentWidget()) : nullptr;
    if (bar == nullptr)
        return nullptr;
    const QPixmap& pattern = bar->stretchedPattern();
    // The pattern must match the bar's size exactly, as it is cut by position. Ratio 1 is required
    // because QPixmap::copy counts device pixels while widget positions are logical; only there
    // are the two equal.
    const bool covers = !pattern.hasAlphaChannel() && pattern.size() == bar->size() &&
                        pattern.devicePixelRatio() == ratio && ratio == 1.0;
    return covers ? &pattern : nullptr;
}

}  // namespace

void QLSizedPicture::draw(QPainter& painter, const QImage& picture, const QRectF& frame, const QWidget* widget)
{
    if (picture.isNull())
        return;
    const QRectF target = skin::aspectRatioForImage(picture.size(), frame);
    if (target.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap* backdrop = opaqueBackdrop(widget, ratio);
    // Key 0 stands for no backdrop, so gaining or losing one also forces a rebuild.
    const qint64 backdropKey = backdrop != nullptr ? backdrop->cacheKey() : 0;
    if (picture.cacheKey() != mPictureKey || frame != mFrame || mPixmap.devicePixelRatio() != ratio ||
        backdropKey != mBackdropKey || (backdrop != nullptr && widget->pos() != mBackdropOffset)) {
        // A 20 by 10 target at ratio 2 needs 40 by 20 pixels; a picture that already has that size
        // is used without scaling.
        const QSize pixels = (target.size() * ratio).toSize();
        const QImage sized = pixels == picture.size()
                                 ? picture
                                 : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (backdrop != nullptr) {
            // The widget's position turns the frame into toolbar coordinates, which is why moving
            // the widget invalidates the pixmap.
            mPixmap = backdrop->copy(QRectF(frame.translated(widget->pos())).toAlignedRect());
            QPainter composing(&mPixmap);
            composing.drawImage(target.topLeft() - frame.topLeft(), sized);
        } else {
            mPixmap = QPixmap::fromImage(sized);
            mPixmap.setDevicePixelRatio(ratio);
        }
        mPictureKey = picture.cacheKey();
        mBackdropKey = backdropKey;
        mBackdropOffset = backdrop != nullptr ? widget->pos() : QPoint();
        mFrame = frame;
    }
    // With a backdrop the pixmap spans the whole frame; without one it holds just the fitted
    // picture.
    painter.drawPixmap(backdrop != nullptr ? frame.topLeft() : target.topLeft(), mPixmap);
}
