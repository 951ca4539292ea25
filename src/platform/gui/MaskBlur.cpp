/*
 * Blurs an alpha mask and, separately, colours one. blurMask turns the radius into three box sizes
 * through boxRadii, and for each runs boxLine over the rows and then the columns, writing back
 * into the same pixels. tintedMask builds a new image and leaves its mask alone.
 */
#include "platform/gui/MaskBlur.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Half widths of three box filters whose sequence approximates a Gaussian of sigma.
std::array<int, 3> boxRadii(double sigma)
{
    // The width three equal boxes would need. A box needs an odd width to have a centre pixel, so
    // the passes are shared between the odd widths on either side. Sigma 2 gives 4.12, hence
    // widths 3 and 5; lowerCount is 1.5 rounded to 2, and the half widths are 1, 1 and 2.
    const double ideal = std::sqrt(4 * sigma * sigma + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double lowerCount =
        std::round((12 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9) / (-4.0 * lower - 4));
    std::array<int, 3> radii{};
    for (int i = 0; i < 3; ++i)
        radii[i] = ((i < lowerCount ? lower : upper) - 1) / 2;
    return radii;
}

// One box pass over count values at stride, through a scratch line.
void boxLine(uchar* values, int count, qsizetype stride, int radius, std::vector<uchar>& line)
{
    // The input is copied first because the pass overwrites values that later windows must still
    // subtract.
    line.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        line[size_t(i)] = values[i * stride];
    const int width = 2 * radius + 1;
    int sum = 0;
    // Starts with the window one step before the first value, as the loop adds the entering value
    // before it writes. With radius 1, the values 0, 255, 0 give sums of 255 three times and
    // become 85, 85, 85.
    for (int i = 0; i < std::min(radius, count); ++i)
        sum += line[size_t(i)];
    for (int i = 0; i < count; ++i) {
        if (i + radius < count)
            sum += line[size_t(i + radius)];
        if (i - radius - 1 >= 0)
            sum -= line[size_t(i - radius - 1)];
        // Half the width is added to round to nearest. The sum is at most 255 * width, so the
        // result fits a byte.
        values[i * stride] = uchar((sum + width / 2) / width);
    }
}

}  // namespace

void blurMask(QImage& mask, double radius)
{
    // Written as a negation so that a NaN radius also returns here.
    if (!(radius > 0) || mask.isNull())
        return;
    if (mask.format() != QImage::Format_Alpha8)
        mask = mask.convertToFormat(QImage::Format_Alpha8);
    const std::array<int, 3> radii = boxRadii(std::min(radius, kMaximumBlurRadius) / 2);
    const int width = mask.width();
    const int height = mask.height();
    const qsizetype stride = mask.bytesPerLine();
    // bits detaches the mask from images that share its pixels, so those keep their content.
    uchar* bits = mask.bits();
    std::vector<uchar> line;
    for (int boxRadius : radii) {
        if (boxRadius <= 0)
            continue;
        for (int y = 0; y < height; ++y)
            boxLine(bits + y * stride, width, 1, boxRadius, line);
        for (int x = 0; x < width; ++x)
            boxLine(bits + x, height, stride, boxRadius, line);
    }
}

QImage tintedMask(const QImage& mask, const QColor& colour)
{
    const QImage alpha = mask.format() == QImage::Format_Alpha8 ? mask : mask.convertToFormat(QImage::Format_Alpha8);
    QImage tinted(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgba();
    const int red = qRed(rgb), green = qGreen(rgb), blue = qBlue(rgb), colourAlpha = qAlpha(rgb);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* in = alpha.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            // The product of two bytes is brought back to 0..255 with rounding: 128 and 128 give
            // 16384, which becomes 64.
            const int a = in[x] * colourAlpha;
            out[x] = qPremultiply(qRgba(red, green, blue, (a + 127) / 255));
        }
    }
    return tinted;
}

}  // namespace platform
