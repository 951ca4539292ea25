// The kernels' arithmetic. Pictures are ARGB32 premultiplied, except those of the area-mean
// reduction, which are RGBA32FPx4 premultiplied.
#include "huetrack/TrackingKernels.h"

#include <QColor>
#include <QPointF>
#include <QRgb>

#include <algorithm>
#include <cmath>

#include "platform/gui/Color.h"

namespace huetrack {

namespace {

// Only the size of the domain counts here: the kernels number x and y from 0. The fill is needed
// because a new QImage has uninitialised pixels, and maskFromColor and centroid write only the
// pixels that qualify.
QImage blankOutput(const KernelCall& call, QImage::Format format)
{
    QImage output(call.domain.size(), format);
    output.fill(Qt::transparent);
    return output;
}

// The cast takes four bytes a pixel, so the picture must be in a 32-bit ARGB format, and y must
// lie inside it. The kernels loop over the output's rows, so the domain must not exceed the
// source.
const QRgb* row(const QImage& picture, int y) { return reinterpret_cast<const QRgb*>(picture.constScanLine(y)); }

// Opaque white where the un-premultiplied colour lies within the threshold of the colour
// (Euclidean, 0..1 units), clear elsewhere; clear pixels never match.
QImage maskFromColor(const KernelCall& call)
{
    const QImage& source = call.samplers.at(0);
    const platform::Color colour = call.arguments.at(0).value<platform::Color>();
    const double threshold = call.arguments.at(1).toDouble();
    // Distances are compared squared, which saves a root. Squaring would hide the sign of a
    // negative threshold, so that becomes -1, a limit no sum of squares can meet; a threshold of 0
    // still accepts an exact match.
    const float limit = threshold < 0 ? -1.0f : float(threshold * threshold);
    QImage output = blankOutput(call, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < output.height(); ++y) {
        const QRgb* in = row(source, y);
        auto* out = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < output.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            // Skipping leaves the pixel clear and keeps the division below away from zero.
            if (alpha == 0) {
                continue;
            }
            // Dividing by alpha undoes the premultiplication and brings the value to 0..1 in one
            // step: red 64 at alpha 128 gives 0.5.
            const float scale = 1.0f / float(alpha);
            const float dr = float(qRed(in[x])) * scale - colour.red();
            const float dg = float(qGreen(in[x])) * scale - colour.green();
            const float db = float(qBlue(in[x])) * scale - colour.blue();
            if (dr * dr + dg * dg + db * db <= limit) {
                out[x] = 0xffffffffu;
            }
        }
    }
    return output;
}

// The picture with every component times the scale.
QImage sampleAndScale(const KernelCall& call)
{
    const QImage& source = call.samplers.at(0);
    const float scale = float(std::clamp(call.arguments.at(0).toDouble(), 0.0, 255.0));
    QImage output = blankOutput(call, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < output.height(); ++y) {
        const QRgb* in = row(source, y);
        auto* out = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < output.width(); ++x) {
            // Rounds to nearest and stops at 255: with a scale of 1.5, 100 becomes 150 and 200
            // becomes 255.
            const auto scaled = [&](int v) { return std::min(255, int(float(v) * scale + 0.5f)); };
            const int alpha = scaled(qAlpha(in[x]));
            // No colour may exceed alpha in a premultiplied pixel. Valid input keeps to that by
            // itself, as all four components are scaled alike; the caps hold it for other input.
            out[x] = qRgba(std::min(alpha, scaled(qRed(in[x]))), std::min(alpha, scaled(qGreen(in[x]))),
                           std::min(alpha, scaled(qBlue(in[x]))), alpha);
        }
    }
    return output;
}

// Each pixel's place in the picture (0..1 across and down) weighted by the picture's
// coverage m there, as (x m, y m, m), opaque; its mean over the picture leads to the centroid.
QImage coordinateMask(const KernelCall& call)
{
    const QImage& source = call.samplers.at(0);
    const QPointF inverseSize = call.arguments.at(0).toPointF();
    QImage output = blankOutput(call, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < output.height(); ++y) {
        const QRgb* in = row(source, y);
        auto* out = reinterpret_cast<QRgb*>(output.scanLine(y));
        // The half takes the pixel's centre, so a picture of height 4 gives 0.125, 0.375, 0.625
        // and 0.875, evenly placed about the middle.
        const float v = std::clamp(float((y + 0.5) * inverseSize.y()), 0.0f, 1.0f);
        for (int x = 0; x < output.width(); ++x) {
            const float u = std::clamp(float((x + 0.5) * inverseSize.x()), 0.0f, 1.0f);
            const int coverage = qAlpha(in[x]);
            // With u = 0.375 and a coverage of 200, red is 75 and blue 200, and centroid gets the
            // place back as 75 / 200. The fixed alpha of 255 keeps the pixel valid as
            // premultiplied whatever the coverage.
            out[x] = qRgba(int(u * float(coverage) + 0.5f), int(v * float(coverage) + 0.5f), coverage, 255);
        }
    }
    return output;
}

// From a mean coordinate mask to the place it weighs: (x, y) = (red / blue, green / blue);
// clear where nothing was covered.
QImage centroid(const KernelCall& call)
{
    const QImage& source = call.samplers.at(0);
    QImage output = blankOutput(call, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < output.height(); ++y) {
        const QRgb* in = row(source, y);
        auto* out = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < output.width(); ++x) {
            const int weight = qBlue(in[x]);
            if (weight > 0) {
                // Red 30 over blue 120 gives 30 * 255 / 120 = 63, the fraction dropped, which is
                // about a quarter of the way across. Multiplying first matters, since 30 / 120 in
                // integers would be 0.
                out[x] = qRgba(std::min(255, qRed(in[x]) * 255 / weight), std::min(255, qGreen(in[x]) * 255 / weight), 0, 255);
            }
        }
    }
    return output;
}

// The overlay, magnified by the scale, drawn source-over on the picture with its corner at
// the place the location pixel names (0..1 of the picture's size) plus the offset.
QImage overlayComposite(const KernelCall& call)
{
    const QImage& source = call.samplers.at(0);
    const QImage& overlay = call.samplers.at(1);
    const QImage& location = call.samplers.at(2);
    const QPointF size = call.arguments.at(0).toPointF();
    const QPointF offset = call.arguments.at(1).toPointF();
    // The lower bound keeps the divisions by the scale below away from zero.
    const double scale = std::clamp(call.arguments.at(2).toDouble(), 0.01, 100.0);
    const QRgb place = location.isNull() ? 0 : row(location, 0)[0];
    // A red of 255 stands for the full width: red 51 on a picture 640 wide with an offset of 145
    // puts the corner at 128 + 145 = 273. A null location leaves the offset alone.
    const double anchorX = qRed(place) / 255.0 * size.x() + offset.x();
    const double anchorY = qGreen(place) / 255.0 * size.y() + offset.y();
    QImage output = blankOutput(call, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < output.height(); ++y) {
        const QRgb* in = row(source, y);
        auto* out = reinterpret_cast<QRgb*>(output.scanLine(y));
        // Rounding down, not towards zero, keeps pixels before the corner outside. With an anchor
        // of 50 and a scale of 8, y = 47 gives -1, where a plain cast would give 0 and repeat the
        // first overlay row above the corner; y = 66 gives row 2.
        const int oy = int(std::floor((y - anchorY) / scale));
        for (int x = 0; x < output.width(); ++x) {
            const int ox = int(std::floor((x - anchorX) / scale));
            QRgb over = 0;
            if (!overlay.isNull() && ox >= 0 && oy >= 0 && ox < overlay.width() && oy < overlay.height()) {
                over = row(overlay, oy)[ox];
            }
            // Outside the overlay the top pixel is 0 and keep is 255, so blend returns the
            // picture's own value unchanged. The added 127 rounds the quotient to nearest.
            const int keep = 255 - qAlpha(over);
            const auto blend = [&](int top, int bottom) { return top + (bottom * keep + 127) / 255; };
            out[x] = qRgba(blend(qRed(over), qRed(in[x])), blend(qGreen(over), qGreen(in[x])), blend(qBlue(over), qBlue(in[x])),
                           blend(qAlpha(over), qAlpha(in[x])));
        }
    }
    return output;
}

// The mean of blockX × blockY source blocks of a float picture, outside counting as zero.
QImage blockMean(const KernelCall& call, int blockX, int blockY)
{
    const QImage& source = call.samplers.at(0);
    QImage output = blankOutput(call, QImage::Format_RGBA32FPx4_Premultiplied);
    // The divisor is the full block size even where a block hangs over the source's edge. With a
    // width of 5 and blocks of 4, the second block finds only column 4, so a picture of ones
    // yields 0.25 there; the correction in ReductionPlan is what makes up for such padding.
    const float share = 1.0f / float(blockX * blockY);
    for (int y = 0; y < output.height(); ++y) {
        auto* out = reinterpret_cast<float*>(output.scanLine(y));
        for (int x = 0; x < output.width(); ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = y * blockY; sy < std::min(source.height(), (y + 1) * blockY); ++sy) {
                const auto* in = reinterpret_cast<const float*>(source.constScanLine(sy));
                for (int sx = x * blockX; sx < std::min(source.width(), (x + 1) * blockX); ++sx) {
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += in[sx * 4 + c];
                    }
                }
            }
            for (int c = 0; c < 4; ++c) {
                out[x * 4 + c] = sum[c] * share;
            }
        }
    }
    return output;
}

QImage scaleXY4(const KernelCall& call) { return blockMean(call, 4, 4); }
QImage scaleX2(const KernelCall& call) { return blockMean(call, 2, 1); }
QImage scaleY2(const KernelCall& call) { return blockMean(call, 1, 2); }

struct NamedKernel {
    const char* name;
    QImage (*function)(const KernelCall&);
};

// Entries are found by name, so their order here has no effect on KernelIndex; the order of the
// list text decides that.
constexpr NamedKernel kKernels[] = {
    {"maskFromColor", maskFromColor},   {"sampleAndScale", sampleAndScale},
    {"coordinateMask", coordinateMask}, {"centroid", centroid},
    {"overlayComposite", overlayComposite}, {"scaleXY4", scaleXY4},
    {"scaleX2", scaleX2},               {"scaleY2", scaleY2},
};

}  // namespace

Kernel kernelNamed(const QString& name)
{
    for (const NamedKernel& kernel : kKernels) {
        if (name == QLatin1String(kernel.name)) {
            return kernel.function;
        }
    }
    // An empty function tests as false, which is how kernelsFromList notices a name without a
    // kernel.
    return {};
}

std::optional<KernelSet> kernelsFromList(const QString& text)
{
    KernelSet kernels;
    int count = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Breaking before the lookup means that lines after the eighth name are ignored, even when
        // they name no known kernel.
        if (count == kKernelCount) {
            break;
        }
        Kernel kernel = kernelNamed(name);
        if (!kernel) {
            return std::nullopt;
        }
        // The slot is the name's rank among the counted lines, so the list has to follow the order
        // of KernelIndex for the filters to get the kernels they ask for.
        kernels[size_t(count++)] = std::move(kernel);
    }
    if (count < kKernelCount) {
        return std::nullopt;
    }
    return kernels;
}

}  // namespace huetrack
