/*
 * Applies picture filters with plain loops over 32-bit premultiplied pixels, each returning a new
 * image and leaving its input untouched. The colour filters hand a per-pixel lambda to mapPixels;
 * those that need the true colour divide the alpha out first and multiply it back at the end. The
 * distorting filters work backwards: for each output pixel they compute where in the source to
 * read, so the result has no holes. The zoom and motion blurs only build a list of coordinate
 * maps, and meanOfCopies does the sampling and averaging for both. No state is kept between calls.
 */
#include "BareFilters.h"

#include "platform/gui/FilterPixels.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace bare {

using namespace platform::filterpixels;

// Saturation moves each component away from or towards the pixel's grey, contrast then stretches
// it about 0.5, and brightness is added last, so contrast does not scale it. With grey 0.6,
// saturation 0.5, contrast 2 and brightness 0.05, a component of 0.8 becomes 0.7, then 0.9, then
// 0.95.
QImage colorControls(const QImage& in, float saturation, float brightness, float contrast)
{
    return mapPixels(in, [=](QRgb p) {
        const Rgba c = unpremultiplied(p);
        const float grey = luma(c);
        const auto adjust = [&](float v) { return ((grey + (v - grey) * saturation) - 0.5f) * contrast + 0.5f + brightness; };
        return premultiplied({adjust(c.r), adjust(c.g), adjust(c.b), c.a});
    });
}

QImage invert(const QImage& in)
{
    return mapPixels(in, [](QRgb p) {
        const int a = qAlpha(p);
        // Subtracting from alpha inverts a premultiplied component without dividing: alpha 128
        // with red 32 (a quarter) gives 96 (three quarters). It relies on no component exceeding
        // alpha, since qRgba keeps only the low eight bits of a negative difference.
        return qRgba(a - qRed(p), a - qGreen(p), a - qBlue(p), a);
    });
}

QImage monochrome(const QImage& in, platform::Color tone, float intensity)
{
    return mapPixels(in, [=](QRgb p) {
        const Rgba c = unpremultiplied(p);
        const float grey = luma(c);
        // Intensity 0 keeps the original and 1 gives the grey tinted by the tone. With grey 0.5,
        // tone red 0.8 and intensity 0.5, a red of 0.6 meets 0.4 halfway at 0.5. The tone's own
        // alpha is not read.
        const auto mix = [&](float original, float toned) { return original + (toned - original) * intensity; };
        return premultiplied({mix(c.r, grey * tone.red()), mix(c.g, grey * tone.green()), mix(c.b, grey * tone.blue()), c.a});
    });
}

QImage falseColor(const QImage& in, platform::Color dark, platform::Color light)
{
    // The pixel's luma picks a place on the line from dark to light, alpha included, and that
    // alpha is multiplied by the pixel's own. Alphas of 1 and 0.5 at luma 0.5 give 0.75, so a half
    // transparent pixel ends at 0.375.
    return mapPixels(in, [=](QRgb p) {
        const Rgba c = unpremultiplied(p);
        const float t = luma(c);
        const auto mix = [t](float from, float to) { return from + (to - from) * t; };
        return premultiplied({mix(dark.red(), light.red()), mix(dark.green(), light.green()), mix(dark.blue(), light.blue()),
                              mix(dark.alpha(), light.alpha()) * c.a});
    });
}

QImage scaleColours(const QImage& in, float scale)
{
    constexpr float unit = 1.0f / 255.0f;
    return mapPixels(in, [=](QRgb p) {
        const float a = std::clamp(float(qAlpha(p)) * unit, 0.0f, 1.0f);
        // Scaling works on the premultiplied value, so the result is capped at alpha to stay a
        // valid pixel. Red 100 at alpha 128 and scale 2 would be 200/255 and is held to 128/255.
        const auto component = [&](int v) { return toByte(std::min(float(v) * unit * scale, a)); };
        return qRgba(component(qRed(p)), component(qGreen(p)), component(qBlue(p)), toByte(a));
    });
}

QImage pixellate(const QImage& in, double scale, QPointF centre)
{
    // Finds the block holding the pixel's centre and returns the coordinate at that block's
    // middle. With origin 0 and scale 10, pixels 10 to 19 all give 15. Blocks are counted from the
    // origin, with floor keeping those before it the same size, and the clamp serves edge blocks
    // whose middle lies outside the picture. The scale must not be zero.
    const auto middle = [scale](int coordinate, double origin, int limit) {
        const double block = std::floor((coordinate + 0.5 - origin) / scale);
        return std::clamp(int(std::floor(origin + (block + 0.5) * scale)), 0, limit - 1);
    };
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(middle(y, centre.y(), in.height())));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x)
            dst[x] = src[middle(x, centre.x(), in.width())];
    }
    return out;
}

QImage twirl(const QImage& in, QPointF centre, float radius, float angle)
{
    // Starting from a copy leaves everything outside the circle as it was, so the loops need visit
    // only the circle's bounding box, cut to the picture.
    QImage out = in.copy();
    const float cx = float(centre.x());
    const float cy = float(centre.y());
    for (int y = std::max(0, int(cy - radius)); y < std::min(in.height(), int(cy + radius) + 1); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const float dy = float(y) + 0.5f - cy;
        for (int x = std::max(0, int(cx - radius)); x < std::min(in.width(), int(cx + radius) + 1); ++x) {
            const float dx = float(x) + 0.5f - cx;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= radius)
                continue;
            // The turn is the full angle at the centre and fades to nothing at the rim, being half
            // the angle at half the radius, so the twirl joins its surroundings without a step.
            // Samples come from the input, never from pixels already turned.
            const float turn = angle * (1.0f - d / radius);
            const float c = std::cos(turn);
            const float s = std::sin(turn);
            dst[x] = toPixel(sampleBilinear(in, cx + dx * c - dy * s, cy + dx * s + dy * c));
        }
    }
    return out;
}

QImage ripple(const QImage& in, QPointF centre, float time, float width, float scale)
{
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    const float cx = float(centre.x());
    const float cy = float(centre.y());
    // Distance from the centre to the farthest corner, for a centre inside the picture. At time 0
    // the ring has not yet appeared, and at time 1 its inner edge has reached that corner. With
    // reach 500, width 100 and time 0.5 it spans distances 200 to 300.
    const float reach = float(std::hypot(std::max(cx, float(in.width()) - cx), std::max(cy, float(in.height()) - cy)));
    const float outer = time * (reach + width);
    const float inner = outer - width;
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const float dy = float(y) + 0.5f - cy;
        for (int x = 0; x < in.width(); ++x) {
            const float dx = float(x) + 0.5f - cx;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= outer || d <= inner) {
                dst[x] = src[x];
                continue;
            }
            // The sine is zero at both edges of the ring and one in its middle, so the bend blends
            // into the copied pixels. With scale 50 the largest bend is 10: at distance 250 in a
            // ring from 200 to 300, pull is 0.96 and the sample lies at distance 240.
            const float bend = std::sin((d - inner) / width * float(std::numbers::pi)) * scale * 0.2f;
            const float pull = (d - bend) / d;
            dst[x] = toPixel(sampleBilinear(in, cx + dx * pull, cy + dy * pull));
        }
    }
    return out;
}

// Blurs along rows, then down columns, with running sums, so the cost per pixel does not grow with
// the radius. Pixels beyond the border count as transparent while the divisor stays the full
// window, so edges fade. All four bytes are treated alike, which keeps colours no greater than
// alpha.
QImage boxBlur(const QImage& in, int radius)
{
    const int w = in.width();
    const int h = in.height();
    const int window = 2 * radius + 1;
    QImage rows(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const uchar* src = in.constScanLine(y);
        uchar* dst = rows.scanLine(y);
        int sum[4] = {0, 0, 0, 0};
        // Primes the sum with the columns before the first entering one. With radius 1 it holds
        // column 0; x = 0 adds column 1, x = 1 adds column 2, and x = 2 adds column 3 and drops
        // column 0.
        for (int x = 0; x < std::min(radius, w); ++x)
            for (int c = 0; c < 4; ++c)
                sum[c] += src[x * 4 + c];
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                if (x + radius < w)
                    sum[c] += src[(x + radius) * 4 + c];
                if (x - radius - 1 >= 0)
                    sum[c] -= src[(x - radius - 1) * 4 + c];
                // Adding half the window rounds to nearest: a sum of 8 over a window of 3 gives 3,
                // not 2.
                dst[x * 4 + c] = uchar((sum[c] + window / 2) / window);
            }
        }
    }
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    // The vertical pass keeps one sum per byte of a row and slides all of them down together, so
    // memory is still read along scanlines.
    std::vector<int> sums(size_t(w) * 4, 0);
    for (int y = 0; y < std::min(radius, h); ++y) {
        const uchar* src = rows.constScanLine(y);
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += src[i];
    }
    for (int y = 0; y < h; ++y) {
        const uchar* add = y + radius < h ? rows.constScanLine(y + radius) : nullptr;
        const uchar* remove = y - radius - 1 >= 0 ? rows.constScanLine(y - radius - 1) : nullptr;
        uchar* dst = out.scanLine(y);
        for (size_t i = 0; i < sums.size(); ++i) {
            if (add)
                sums[i] += add[i];
            if (remove)
                sums[i] -= remove[i];
            dst[i] = uchar((sums[i] + window / 2) / window);
        }
    }
    return out;
}

QImage addition(const QImage& top, const QImage& background)
{
    // The background sets the size, and the top picture is read at the same coordinates, so it
    // must be at least as large. Sums stop at 255: 200 and 100 give 255 instead of wrapping.
    QImage out(background.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < background.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(top.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < background.width(); ++x)
            dst[x] = qRgba(std::min(255, qRed(a[x]) + qRed(b[x])), std::min(255, qGreen(a[x]) + qGreen(b[x])),
                           std::min(255, qBlue(a[x]) + qBlue(b[x])), std::min(255, qAlpha(a[x]) + qAlpha(b[x])));
    }
    return out;
}

QImage mask(const QImage& in, platform::Color colour, float threshold)
{
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Squared distances are compared with the squared threshold, which spares a root per pixel.
    // Differences of 0.05 in all three components give 0.0075, within the 0.01 of threshold 0.1.
    const float limit = threshold * threshold;
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            const int a = qAlpha(src[x]);
            // Transparent pixels have no colour to compare and would divide by zero; they keep the
            // transparent fill.
            if (a == 0)
                continue;
            const float s = 1.0f / float(a);
            const float dr = float(qRed(src[x])) * s - colour.red();
            const float dg = float(qGreen(src[x])) * s - colour.green();
            const float db = float(qBlue(src[x])) * s - colour.blue();
            if (dr * dr + dg * dg + db * db <= limit)
                dst[x] = 0xffffffffu;
        }
    }
    return out;
}

QImage wave(const QImage& in, float strength, float variance)
{
    // The variance is the wavelength in pixels: at 40, column 10 is a quarter wave along and gets
    // the full strength. It must not be zero.
    const float phase = float(2.0 * std::numbers::pi / variance);
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    // The vertical shift depends only on the column, so it is worked out once here rather than for
    // every pixel.
    auto down = std::vector<float>(size_t(in.width()));
    for (int x = 0; x < in.width(); ++x)
        down[size_t(x)] = strength * std::sin(phase * float(x));
    for (int y = 0; y < in.height(); ++y) {
        const float across = strength * std::sin(phase * float(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x)
            dst[x] = toPixel(sampleBilinear(in, float(x) + 0.5f + across, float(y) + 0.5f + down[size_t(x)]));
    }
    return out;
}

namespace {

// Copy k of the picture read at (ax[k] x + bx[k], ay[k] y + by[k]) from pixel centres, all
// copies averaged.
QImage meanOfCopies(const QImage& in, const std::vector<std::array<float, 4>>& maps)
{
    const int w = in.width();
    const int h = in.height();
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<float> sums(size_t(w) * 4);
    const auto rowOf = [&](int y) { return y >= 0 && y < h ? reinterpret_cast<const QRgb*>(in.constScanLine(y)) : nullptr; };
    // Anything outside the picture reads as transparent, so copies shifted past an edge fade
    // there.
    const auto at = [w](const QRgb* row, int x) { return row && x >= 0 && x < w ? row[x] : 0u; };
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (const auto& [ax, bx, ay, by] : maps) {
            // Maps work on pixel centres, while the weights need positions counted from the first
            // centre, hence the half added and taken off. The identity map at y = 5 gives exactly
            // 5 and weight 0 for the lower row.
            const float sy = ay * (float(y) + 0.5f) + by - 0.5f;
            const int y0 = int(std::floor(sy));
            const float wy = sy - float(y0);
            const QRgb* upper = rowOf(y0);
            const QRgb* lower = rowOf(y0 + 1);
            for (int x = 0; x < w; ++x) {
                const float sx = ax * (float(x) + 0.5f) + bx - 0.5f;
                // Floor rather than truncation, so that -0.5 falls between pixels -1 and 0.
                const int x0 = int(std::floor(sx));
                const float wx = sx - float(x0);
                const QRgb p[4] = {at(upper, x0), at(upper, x0 + 1), at(lower, x0), at(lower, x0 + 1)};
                const float k[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
                float* sum = sums.data() + size_t(x) * 4;
                for (int i = 0; i < 4; ++i) {
                    sum[0] += k[i] * qRed(p[i]);
                    sum[1] += k[i] * qGreen(p[i]);
                    sum[2] += k[i] * qBlue(p[i]);
                    sum[3] += k[i] * qAlpha(p[i]);
                }
            }
        }
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The list of maps must not be empty. Dividing only here means each pixel is rounded once,
        // not once per copy.
        const float share = 1.0f / float(maps.size());
        for (int x = 0; x < w; ++x) {
            const float* sum = sums.data() + size_t(x) * 4;
            dst[x] = toPixel({sum[0] * share, sum[1] * share, sum[2] * share, sum[3] * share});
        }
    }
    return out;
}

// About one copy per pixel of travel, from 1 to 32: a length of 12.3 gives 13, zero gives 1 and
// 100 gives 32.
int countFor(double length) { return std::clamp(int(std::ceil(std::abs(length))), 1, 32); }

}  // namespace

QImage zoomBlur(const QImage& in, float amount)
{
    const float cx = 0.5f * float(in.width());
    const float cy = 0.5f * float(in.height());
    // The corners travel farthest, so they set the count. A 600 by 800 picture has corners 500
    // from the centre, and amount 0.05 gives 25 copies.
    const int n = countFor(amount * std::hypot(cx, cy));
    std::vector<std::array<float, 4>> maps;
    for (int i = 0; i < n; ++i) {
        // Scales run from 1 to 1 - amount; the offsets below keep the centre fixed. A single copy
        // takes scale 1, as dividing by n - 1 would be zero by zero.
        const float scale = 1.0f - amount * (n == 1 ? 0.0f : float(i) / float(n - 1));
        maps.push_back({scale, cx * (1 - scale), scale, cy * (1 - scale)});
    }
    return meanOfCopies(in, maps);
}

QImage motionBlur(const QImage& in, float radius, float degrees)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    const float dx = float(radius * std::cos(angle));
    // Rows count downwards, so the sine is negated to make positive degrees turn counterclockwise.
    // Radius 10 at 90 degrees reads up to 10 rows higher.
    const float dy = float(-radius * std::sin(angle));
    const int n = countFor(radius);
    std::vector<std::array<float, 4>> maps;
    for (int i = 0; i < n; ++i) {
        // Copies spread evenly from the unshifted picture to the full offset, to one side only.
        const float t = n == 1 ? 0.0f : float(i) / float(n - 1);
        maps.push_back({1.0f, dx * t, 1.0f, dy * t});
    }
    return meanOfCopies(in, maps);
}

}  // namespace bare
