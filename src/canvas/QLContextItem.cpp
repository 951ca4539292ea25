/*
 * Redraws an image handed in as an icon to one fixed size when it is set.
 */
#include "canvas/QLContextItem.h"

#include <QPainter>

void QLContextItem::setIcon(const QImage& image)
{
    if (image.isNull()) {
        mIcon = QImage();
        return;
    }
    if (!mIcon.isNull() && image.cacheKey() == mIcon.cacheKey())
        return;
    QImage rendition(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    rendition.fill(Qt::transparent);
    QPainter painter(&rendition);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The aspect ratio is not kept: a 64 x 16 image is stretched to fill the square.
    painter.drawImage(QRectF(0, 0, kIconSide, kIconSide), image);
    painter.end();
    mIcon = rendition;
}
