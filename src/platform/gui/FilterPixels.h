#pragma once

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>

// Pixel arithmetic shared by the image filters: colours as un-premultiplied floats 0..1,
// pictures in ARGB32 premultiplied.
namespace platform::filterpixels {

struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

inline Rgba unpremultiplied(QRgb pixel)
{
    const int alpha = qAlpha(pixel);
    if (alpha == 0) {
        return {};
    }
    const float scale = 1.0f / float(alpha);
    return {float(qRed(pixel)) * scale, float(qGreen(pixel)) * scale, float(qBlue(pixel)) * scale,
            float(alpha) * (1.0f / 255.0f)};
}

inline int toByte(float value) { return int(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline QRgb premultiplied(Rgba colour)
{
    const float alpha = std::clamp(colour.a, 0.0f, 1.0f);
    return qRgba(toByte(colour.r * alpha), toByte(colour.g * alpha), toByte(colour.b * alpha), toByte(alpha));
}

// Rec. 709 luma of un-premultiplied components.
inline float luma(const Rgba& colour) { return 0.2125f * colour.r + 0.7154f * colour.g + 0.0721f * colour.b; }

// A new picture of the same size with each pixel mapped by f (QRgb -> QRgb, premultiplied).
template <typename F>
QImage mapPixels(const QImage& source, F f)
{
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            out[x] = f(in[x]);
        }
    }
    return result;
}

// Premultiplied components 0..255 as floats.
struct Sample {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

inline QRgb toPixel(const Sample& s)
{
    const auto byte = [](float v) { return int(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    const int alpha = byte(s.a);
    return qRgba(std::min(byte(s.r), alpha), std::min(byte(s.g), alpha), std::min(byte(s.b), alpha), alpha);
}

// Bilinear sample at (x, y) in pixel units (pixel centres at half units); outside the
// picture counts as transparent.
inline Sample sampleBilinear(const QImage& picture, float x, float y)
{
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const float tx = fx - float(x0);
    const float ty = fy - float(y0);
    const int width = picture.width();
    const int height = picture.height();
    Sample result;
    const auto add = [&](int px, int py, float weight) {
        if (px < 0 || py < 0 || px >= width || py >= height || weight == 0.0f) {
            return;
        }
        const QRgb pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(py))[px];
        result.r += weight * float(qRed(pixel));
        result.g += weight * float(qGreen(pixel));
        result.b += weight * float(qBlue(pixel));
        result.a += weight * float(qAlpha(pixel));
    };
    add(x0, y0, (1.0f - tx) * (1.0f - ty));
    add(x0 + 1, y0, tx * (1.0f - ty));
    add(x0, y0 + 1, (1.0f - tx) * ty);
    add(x0 + 1, y0 + 1, tx * ty);
    return result;
}

inline double diagonalOf(const QImage& picture) { return std::hypot(double(picture.width()), double(picture.height())); }

// A length that a picture can use: finite, from 0 to the picture's diagonal.
inline double clampToDiagonal(double length, const QImage& picture)
{
    return std::isfinite(length) ? std::clamp(length, 0.0, diagonalOf(picture)) : 0.0;
}

// A coordinate kept within a few diagonals of the picture.
inline double clampToPlane(double coordinate, const QImage& picture)
{
    const double reach = 4.0 * diagonalOf(picture);
    return std::isfinite(coordinate) ? std::clamp(coordinate, -reach, reach) : 0.0;
}

}  // namespace platform::filterpixels
