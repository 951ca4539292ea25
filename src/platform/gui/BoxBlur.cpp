/*
 * Blurs in two passes, first along the rows into an intermediate picture and then down its
 * columns, which together average the whole square. Both passes slide a window by adding the value
 * that enters and subtracting the one that leaves.
 */
#include "platform/gui/BoxBlur.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

QImage boxBlur(const QImage& picture, int radius)
{
    if (radius <= 0 || picture.isNull()) {
        return picture;
    }
    // Gives four bytes a pixel, which the byte offsets below rely on; premultiplied values keep
    // the colour of clear pixels out of the means.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    const uint32_t window = uint32_t(2 * radius + 1);
    // Along each row: a running sum of each channel over the window, written as means.
    QImage rows(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* out = rows.scanLine(y);
        uint32_t sum[4] = {0, 0, 0, 0};
        // Primes the sum with the pixels right of the edge, short of the one that x = 0 adds. With
        // radius 1, values 10, 20, 30 start at 10, then sum to 30, 60, 50 and give 10, 20, 17.
        for (int x = 0; x < std::min(radius, width); ++x) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += in[x * 4 + c];
            }
        }
        for (int x = 0; x < width; ++x) {
            const uchar* entering = x + radius < width ? in + (x + radius) * 4 : nullptr;
            const uchar* leaving = x - radius - 1 >= 0 ? in + (x - radius - 1) * 4 : nullptr;
            for (int c = 0; c < 4; ++c) {
                if (entering) {
                    sum[c] += entering[c];
                }
                if (leaving) {
                    sum[c] -= leaving[c];
                }
                // Adding half the window rounds to nearest; the sum is at most 255 windows, so the
                // mean fits a byte.
                out[x * 4 + c] = uchar((sum[c] + window / 2) / window);
            }
        }
    }
    // Down the columns: one row of running sums moving down the picture.
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    const size_t values = size_t(width) * 4;
    // One sum per channel of each column, so memory is read row by row.
    std::vector<uint32_t> sums(values, 0);
    for (int y = 0; y < std::min(radius, height); ++y) {
        const uchar* in = rows.constScanLine(y);
        for (size_t i = 0; i < values; ++i) {
            sums[i] += in[i];
        }
    }
    for (int y = 0; y < height; ++y) {
        const uchar* entering = y + radius < height ? rows.constScanLine(y + radius) : nullptr;
        const uchar* leaving = y - radius - 1 >= 0 ? rows.constScanLine(y - radius - 1) : nullptr;
        if (entering) {
            for (size_t i = 0; i < values; ++i) {
                sums[i] += entering[i];
            }
        }
        if (leaving) {
            for (size_t i = 0; i < values; ++i) {
                sums[i] -= leaving[i];
            }
        }
        uchar* out = result.scanLine(y);
        for (size_t i = 0; i < values; ++i) {
            out[i] = uchar((sums[i] + window / 2) / window);
        }
    }
    return result;
}

}  // namespace platform
