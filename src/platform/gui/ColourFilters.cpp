// The per-pixel colour filters: colour controls, invert, monochrome, false colour and the
// colour matrix. All but the matrix work on un-premultiplied colour and keep the pixel's
// alpha unless their formula says otherwise.
#include <QVector4D>

#include "platform/gui/BuiltInFilters.h"
#include "platform/gui/FilterPixels.h"
#include "platform/gui/ImageFilter.h"

namespace platform::builtinfilters {

using namespace filterpixels;

namespace {

// Changes saturation, contrast and brightness, in that order, on the un-premultiplied colour of
// each pixel.
class ColorControls : public ImageFilter {
public:
    ColorControls()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputSaturation", scalarAttribute(1.0, 0.0, 2.0)},
                       {"inputBrightness", scalarAttribute(0.0, -1.0, 1.0)},
                       {"inputContrast", scalarAttribute(1.0, 0.25, 4.0)}})
    {
    }

protected:
    QImage render() const override
    {
        // The limits are far wider than the declared ranges, so a value somewhat outside those
        // still has its effect, while a huge or infinite one is cut down before it is narrowed to
        // float.
        const float saturation = float(std::clamp(number("inputSaturation"), -1e3, 1e3));
        const float brightness = float(std::clamp(number("inputBrightness"), -1e3, 1e3));
        const float contrast = float(std::clamp(number("inputContrast"), -1e3, 1e3));
        return mapPixels(image("inputImage"), [=](QRgb pixel) {
            Rgba c = unpremultiplied(pixel);
            const float grey = luma(c);
            // Saturation stretches the distance from the pixel's own grey, contrast the distance
            // from middle grey 0.5, and brightness is added last. With v 0.6, grey 0.5, saturation
            // 2, contrast 2 and brightness -0.1: 0.7 after saturation, 0.9 after contrast, 0.8 at
            // the end. The defaults 1, 0 and 1 give v back.
            const auto adjust = [&](float v) { return ((grey + (v - grey) * saturation) - 0.5f) * contrast + 0.5f + brightness; };
            return premultiplied({adjust(c.r), adjust(c.g), adjust(c.b), c.a});
        });
    }
};

class ColorInvert : public ImageFilter {
public:
    ColorInvert() : ImageFilter({{"inputImage", imageAttribute()}}) { }

protected:
    QImage render() const override
    {
        return mapPixels(image("inputImage"), [](QRgb pixel) {
            // Premultiplied: 1 - c becomes alpha - c.
            const int a = qAlpha(pixel);
            // A premultiplied component is at most alpha, so the difference stays within 0..alpha:
            // red 100 at alpha 128 becomes 28, and a second pass gives 100 again. Staying
            // premultiplied avoids a division and its rounding.
            return qRgba(a - qRed(pixel), a - qGreen(pixel), a - qBlue(pixel), a);
        });
    }
};

// Moves each pixel towards the tint scaled by the pixel's luma, so that light and dark survive
// while the hue becomes the tint's. The tint's own alpha is not used.
class ColorMonochrome : public ImageFilter {
public:
    ColorMonochrome()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputColor", colourAttribute(Color(0.6f, 0.45f, 0.3f, 1.0f))},
                       {"inputIntensity", scalarAttribute(1.0, 0.0, 1.0)}})
    {
    }

protected:
    QImage render() const override
    {
        const Color tint = colour("inputColor");
        const float intensity = float(std::clamp(number("inputIntensity"), -1e3, 1e3));
        return mapPixels(image("inputImage"), [=](QRgb pixel) {
            const Rgba c = unpremultiplied(pixel);
            const float grey = luma(c);
            // Intensity 0 keeps the original and 1 gives the full tint. With luma 0.5 and a tint
            // red of 0.6 the toned red is 0.3; an original red of 0.8 at intensity 0.5 then
            // becomes 0.55.
            const auto mix = [&](float original, float toned) { return original + (toned - original) * intensity; };
            return premultiplied({mix(c.r, grey * tint.red()), mix(c.g, grey * tint.green()), mix(c.b, grey * tint.blue()), c.a});
        });
    }
};

class FalseColor : public ImageFilter {
public:
    FalseColor()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputColor0", colourAttribute(Color(0.3f, 0.0f, 0.0f, 1.0f))},
                       {"inputColor1", colourAttribute(Color(1.0f, 0.9f, 0.8f, 1.0f))}})
    {
    }

protected:
    QImage render() const override
    {
        const Color dark = colour("inputColor0");
        const Color light = colour("inputColor1");
        return mapPixels(image("inputImage"), [=](QRgb pixel) {
            const Rgba c = unpremultiplied(pixel);
            const float t = luma(c);
            const auto mix = [t](float from, float to) { return from + (to - from) * t; };
            // The blended alpha scales the pixel's alpha instead of replacing it, so a transparent
            // pixel stays transparent.
            return premultiplied({mix(dark.red(), light.red()), mix(dark.green(), light.green()), mix(dark.blue(), light.blue()),
                                  mix(dark.alpha(), light.alpha()) * c.a});
        });
    }
};

// Works on premultiplied components, so that a matrix that scales all four (the area mean's
// correction) scales the colour as seen; rows dotted with (r, g, b, a), plus the bias.
class ColorMatrix : public ImageFilter {
public:
    // The default rows form the identity matrix and the bias is zero, so an input that is not set
    // leaves its component as it was.
    ColorMatrix()
        : ImageFilter({{"inputImage", imageAttribute()},
                       {"inputRVector", vectorAttribute(QVector4D(1, 0, 0, 0))},
                       {"inputGVector", vectorAttribute(QVector4D(0, 1, 0, 0))},
                       {"inputBVector", vectorAttribute(QVector4D(0, 0, 1, 0))},
                       {"inputAVector", vectorAttribute(QVector4D(0, 0, 0, 1))},
                       {"inputBiasVector", vectorAttribute(QVector4D(0, 0, 0, 0))}})
    {
    }

protected:
    QImage render() const override
    {
        const QVector4D rows[4] = {vector("inputRVector"), vector("inputGVector"), vector("inputBVector"), vector("inputAVector")};
        const QVector4D bias = vector("inputBiasVector");
        const auto apply = [&](const QVector4D& c) {
            // Alpha comes first because it is the upper limit for the three colours below: a
            // premultiplied component must not exceed its alpha. If the rows give alpha 0.5 and
            // red 0.7, red is stored as 0.5.
            const float a = std::clamp(QVector4D::dotProduct(rows[3], c) + bias.w(), 0.0f, 1.0f);
            const auto component = [&](int row, float offset) {
                return toByte(std::min(QVector4D::dotProduct(rows[row], c) + offset, a));
            };
            return qRgba(component(0, bias.x()), component(1, bias.y()), component(2, bias.z()), toByte(a));
        };
        // A float picture (an average on its way) is read at full precision.
        const QImage source = value("inputImage").value<QImage>();
        // Small values matter when the matrix scales them up: 0.001 times 100 is 0.1, but as a
        // byte 0.001 would already have been rounded to 0. Only the result is reduced to 8 bits.
        if (source.format() == QImage::Format_RGBA32FPx4_Premultiplied || source.format() == QImage::Format_RGBA32FPx4) {
            // Brings the un-premultiplied float format to the premultiplied form that the matrix
            // expects; each pixel is then four floats in the order red, green, blue, alpha.
            const QImage floats = source.convertToFormat(QImage::Format_RGBA32FPx4_Premultiplied);
            QImage result(floats.size(), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < floats.height(); ++y) {
                const auto* in = reinterpret_cast<const float*>(floats.constScanLine(y));
                auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
                for (int x = 0; x < floats.width(); ++x, in += 4) {
                    out[x] = apply(QVector4D(in[0], in[1], in[2], in[3]));
                }
            }
            return result;
        }
        // Bytes are brought to 0..1, the scale of the float path, so the same rows and bias mean
        // the same in both: byte 51 enters as 0.2.
        constexpr float unit = 1.0f / 255.0f;
        return mapPixels(image("inputImage"), [&](QRgb p) {
            return apply(QVector4D(float(qRed(p)) * unit, float(qGreen(p)) * unit, float(qBlue(p)) * unit, float(qAlpha(p)) * unit));
        });
    }
};

}  // namespace

// The filter classes are local to this file, so these functions are how other code gets them; each
// call makes a new filter that the caller owns.
std::unique_ptr<ImageFilter> colorControls() { return std::make_unique<ColorControls>(); }
std::unique_ptr<ImageFilter> colorInvert() { return std::make_unique<ColorInvert>(); }
std::unique_ptr<ImageFilter> colorMonochrome() { return std::make_unique<ColorMonochrome>(); }
std::unique_ptr<ImageFilter> falseColor() { return std::make_unique<FalseColor>(); }
std::unique_ptr<ImageFilter> colorMatrix() { return std::make_unique<ColorMatrix>(); }

}  // namespace platform::builtinfilters
