/*
 * Paints a fading band first and then draws the source through it, so the band's alpha decides how
 * much of the picture stays. A null source returns before a painter is opened.
 */
#include "shell/QLReflectedImage.h"

#include <QLinearGradient>
#include <QPainter>

QImage reflectedImage(const QImage& source, double amountReflected)
{
    QImage reflection(source.size(), QImage::Format_ARGB32_Premultiplied);
    reflection.fill(Qt::transparent);
    if (source.isNull())
        return reflection;
    QPainter painter(&reflection);
    // The fraction is measured from the bottom edge; the gradient starts at its lower left.
    const double height = source.height() * amountReflected;
    // For a height of 200 and a fraction of 0.25 the band runs from 150 to 200.
    const QRectF band(0, source.height() - height, source.width(), height);
    QLinearGradient gradient(band.bottomLeft(), band.topRight());
    gradient.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.7f));
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(band, gradient);
    // SourceIn multiplies the source by the alpha already there, so everything above the band
    // stays clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(QPointF(0, 0), source);
    return reflection;
}
