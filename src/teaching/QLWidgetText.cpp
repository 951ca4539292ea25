/*
 * Fits pictures and text into boxes. The font size search measures with the same function that
 * callers can use, so the size it finds agrees with a later measurement of the same string when
 * not bold.
 */
#include "teaching/QLWidgetText.h"

#include <QFont>
#include <QFontMetricsF>

namespace QLWidgetText {

QRectF aspectFitRect(QSizeF size, const QRectF& rect)
{
    if (size.isEmpty() || rect.isEmpty())
        return QRectF(rect.topLeft(), QSizeF(0, 0));
    // A 200 by 100 size in a 100 by 100 rectangle becomes 100 by 50, placed 25 down.
    const QSizeF fitted = size.scaled(rect.size(), Qt::KeepAspectRatio);
    return QRectF(rect.x() + (rect.width() - fitted.width()) / 2, rect.y() + (rect.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
}

QSizeF sizeOfString(const QString& string, const QString& fontName, int size, bool bold)
{
    QFont font(fontName);
    // Qt does not accept a pixel size of 0 or less, hence the floor of 1.
    font.setPixelSize(qMax(1, size));
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(string), metrics.height());
}

int fontSizeForArea(QSizeF area, const QString& string, const QString& fontName, bool widthToo)
{
    if (area.width() == 0 && area.height() == 0)
        return 0;
    const auto fits = [&](int size) {
        const QSizeF measured = sizeOfString(string, fontName, size);
        return measured.height() <= area.height() && (!widthToo || measured.width() <= area.width());
    };
    // Text grows with its size, so the largest fitting size is found by halving.
    int low = 0, high = 10001;
    // low fits or is 0, high does not fit or is 10001; neither end value is ever measured.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace QLWidgetText
