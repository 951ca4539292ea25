// The number line's thumbnail for the wizard.

#include "model/QLNumberFormatting.h"
#include "teaching/QLDrawableNumberLine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kSpacing = 40.0;
constexpr double kHeight = 80.0;
constexpr double kWidest = 500.0;
constexpr qint64 kMostTicks = 200;

QFont numberFont()
{
    QFont font(QStringLiteral("Arial"));
    // The size is in page units, because the painter is scaled before the text is drawn: at scale
    // 0.5 the digits are 10 pixels high.
    font.setPixelSize(20);
    return font;
}

}  // namespace

QLDrawableNumberLine::ThumbnailLayout QLDrawableNumberLine::thumbnailLayout() const
{
    ThumbnailLayout layout;
    const double start = mValues.startNumber, step = mValues.stepCount;
    const double span = std::abs(mValues.endNumber - start);
    if (step == 0 || !std::isfinite(start) || !std::isfinite(span) || !std::isfinite(step))
        return layout;
    const double length = 2 * kSpacing + span * kSpacing / step;
    // Written as a negated comparison so that a NaN length is caught as well.
    if (!(length > 0) || !std::isfinite(length))
        return layout;
    // Start and step share the larger precision, so the numbers all show the same decimals.
    const int precision = std::max(QLUtility::PrecisionForValue(float(start)), QLUtility::PrecisionForValue(float(step)));
    // Counting in whole multiples of the step's last decimal avoids rounding errors of the
    // division. With m = 10, a step of 0.5 and a span of 10, perStep is 5 and the count is 100 / 5
    // + 1 = 21.
    const double m = std::pow(10.0, QLUtility::PrecisionForValue(float(step)));
    const double perStep = std::trunc(m * step);
    // A step finer than its text shows counts the layout's ticks instead.
    qint64 count = perStep >= 1 ? qint64(std::trunc(span * m) / perStep) + 1 : qint64(QLWidgetLayouts::numberLineTicks(mValues).size());
    qint64 k = 1;
    double usedStep = step;
    // Thins out long lines. A span of 1000 in steps of 1 counts 1001 ticks, so k is 5, the step
    // used is 5, and 200 ticks remain, 200 units apart.
    if (count > kMostTicks) {
        k = count / kMostTicks;
        usedStep = step * double(k);
        count = qint64(span / usedStep);
    }
    const double spacing = double(k) * kSpacing;
    // From 0 to 20 in steps of 1 the length is 880, the scale about 0.57 and the image 500 by 45.
    layout.scale = length > kWidest ? kWidest / length : 1.0;
    layout.imageSize = QSize(int(std::round(length * layout.scale)), int(std::round(kHeight * layout.scale)));
    // Beyond a length of 80000 the scaled height rounds to 0, and the layout stays without ticks.
    if (layout.imageSize.isEmpty())
        return layout;
    // Page units with y downwards: the line's base lies 0.4 h + 20 above the bottom.
    const double base = kHeight - (0.4 * kHeight + 20);
    for (qint64 index = 0; index < std::min(count, 2 * kMostTicks); ++index) {
        // Position and number are computed from the index rather than summed up, so rounding
        // errors do not accumulate.
        const double x = kSpacing + double(index) * spacing;
        layout.ticks.append(QRectF(x - 5, base - 24, 10, 35));
        if (!mValues.hideNumbers)
            layout.numbers.append(
                {QPointF(x - 22, base + 35),
                 QString::fromStdString(QLUtility::StringForValueWithPrecision(float(start + double(index) * usedStep), precision))});
    }
    // The base is at 28, so the bar covers 8 to 28 and the ticks, from 4 to 39, show on both sides
    // of it.
    layout.bar = QRectF(kSpacing - 17, base - 20, (length - 2 * kSpacing) + 34, 20);
    return layout;
}

QImage QLDrawableNumberLine::createThumbnailImage() const
{
    const ThumbnailLayout layout = thumbnailLayout();
    if (layout.imageSize.isEmpty())
        return {};
    QImage image = clearImage(layout.imageSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(layout.scale, layout.scale);
    const QColor dark = QColor::fromRgbF(0.102f, 0.529f, 0.184f);
    const QColor light = QColor::fromRgbF(0.494f, 0.753f, 0.004f);
    for (const QRectF& tick : layout.ticks) {
        QPainterPath path;
        path.addRoundedRect(tick, 5, 5);
        fillWithGradient(painter, path, dark, light, 90);
    }
    QPainterPath bar;
    bar.addRoundedRect(layout.bar, 12, 12);
    fillWithGradient(painter, bar, dark, light, 90);
    painter.setFont(numberFont());
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());
    // The corner is the bottom of the text box, while drawText expects the baseline, which lies
    // higher by the descent.
    for (const auto& [corner, text] : layout.numbers)
        painter.drawText(QPointF(corner.x(), corner.y() - metrics.descent()), text);
    return image;
}
