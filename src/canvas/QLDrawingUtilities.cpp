/*
 * Fits pictures and texts into an area. Picture fitting is plain arithmetic on aspect ratios,
 * while both font size searches share one helper and differ only in whether the width counts. The
 * helper measures through sizeOfString() in the regular weight, so its answer holds for that
 * measure and not for bold text. No state is kept between calls.
 */
#include "canvas/QLDrawingUtilities.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kReferenceSize = 1000;

// The largest size that fits. The measure grows with the size, so the sizes that fit are
// those below the first that does not: the text measured once at a large size gives a first
// guess, steps of doubling length from it bracket the answer, and halving finds it.
double largestFittingSize(QSizeF area, bool heightOnly, const QString& string, const QString& fontName)
{
    if (area.width() == 0 && area.height() == 0)
        return 0;
    // A size fits when it exactly fills the area, too.
    const auto fits = [&](int size) {
        const QSizeF used = QLDrawingUtilities::sizeOfString(string, fontName, size);
        return used.height() <= area.height() && (heightOnly || used.width() <= area.width());
    };
    constexpr int largest = QLDrawingUtilities::kLargestFontSize;
    const QSizeF reference = QLDrawingUtilities::sizeOfString(string, fontName, kReferenceSize);
    double scale = reference.height() > 0 ? area.height() / reference.height() : 1.0;
    if (!heightOnly && reference.width() > 0)
        scale = std::min(scale, area.width() / reference.width());
    // A reference height of 1000 in an area 500 high gives scale 0.5 and guess 500. The guess only
    // sets where the search starts: a poor one costs more measurements, not another answer.
    const int guess = int(std::clamp(std::floor(scale * kReferenceSize), 0.0, double(largest)));
    // Sizes up to `fitting` fit and from `failing` on do not.
    int fitting = 0, failing = largest + 1;
    // Size 0 stands for "nothing fits" and is never measured, because sizeOfString() would raise
    // it to 1.
    if (guess == 0 || fits(guess)) {
        fitting = guess;
        // From 500 the sizes tried are 501, 503 and 507; if 507 is the first to fail, the halving
        // below starts with 505.
        for (int step = 1; fitting + step <= largest; step *= 2) {
            if (!fits(fitting + step)) {
                failing = fitting + step;
                break;
            }
            fitting += step;
        }
    } else {
        failing = guess;
        // When even size 1 fails, fitting stays 0 and that is the result.
        for (int step = 1; failing - step >= 1; step *= 2) {
            if (fits(failing - step)) {
                fitting = failing - step;
                break;
            }
            failing -= step;
        }
    }
    while (failing - fitting > 1) {
        const int size = fitting + (failing - fitting) / 2;
        if (fits(size))
            fitting = size;
        else
            failing = size;
    }
    return fitting;
}

}  // namespace

QRectF QLDrawingUtilities::aspectFitRect(QSizeF size, const QRectF& rect)
{
    // The negated comparisons also catch NaN, and the height check keeps the division below from
    // dividing by zero.
    if (!(size.width() > 0 && size.height() > 0) || !(rect.height() > 0))
        return QRectF(rect.center(), QSizeF(0, 0));
    const double ratio = size.width() / size.height();
    const double rectRatio = rect.width() / rect.height();
    QSizeF fitted = rect.size();
    if (rectRatio > ratio)
        fitted = QSizeF(ratio * rect.height(), rect.height());
    else if (rectRatio < ratio)
        fitted = QSizeF(rect.width(), rect.width() / ratio);
    // A 200 x 100 size in a 100 x 100 rectangle at the origin has ratio 2 against 1, becomes 100 x
    // 50 and starts at y 25.
    return QRectF(rect.x() + (rect.width() - fitted.width()) / 2, rect.y() + (rect.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
}

double QLDrawingUtilities::fontSizeForAreaSize(QSizeF area, const QString& string, const QString& fontName)
{
    return largestFittingSize(area, false, string, fontName);
}

QSizeF QLDrawingUtilities::sizeOfString(const QString& string, const QString& fontName, int size, bool bold)
{
    QFont font(fontName);
    font.setPixelSize(std::max(1, size));
    font.setBold(bold);
    // Without the single-line flag Qt breaks the text at its newlines, so the height covers all
    // lines.
    return QFontMetricsF(font).size(0, string);
}

double QLDrawingUtilities::fontSizeForHeight(QSizeF area, const QString& string, const QString& fontName)
{
    return largestFittingSize(area, true, string, fontName);
}
