#include "toolbars/QLMainToolbarButton.h"

#include "uicontrols/QLSkinDrawing.h"

#include <QPainter>

QLMainToolbarButton::QLMainToolbarButton(int tag, QWidget* parent) : QLToolbarButton(parent)
{
    setTag(tag);
    setCheckable(true);
    setFixedSize(kSide, kSide);
}

void QLMainToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = currentImage();
    if (image.cacheKey() != mShownKey) {
        mShown = QPixmap::fromImage(image);
        mShownKey = image.cacheKey();
    }
    if (!mShown.isNull())
        painter.drawPixmap(skin::aspectRatioForImage(mShown.size(), rect()), mShown, QRectF(mShown.rect()));
    if (hasFocus())
        skin::drawFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QLMainToolbarButton::enterEvent(QEnterEvent* event)
{
    mMainCell.setIsInTrackingMode(true);
    QLToolbarButton::enterEvent(event);
}

void QLMainToolbarButton::leaveEvent(QEvent* event)
{
    mMainCell.setIsInTrackingMode(false);
    QLToolbarButton::leaveEvent(event);
}
