/*
 * Renders four distortions: a twirl, a wave, a ripple and a pixellation. For each, attributesFor
 * scales the current values into filter units and applyEffectWithAttributes feeds them to a filter
 * found by name, then fits the result to inputSize. Twirl and pixellation take a single filter;
 * the wave pads the picture, bends it and crops it; the ripple runs a transition from the picture
 * to itself. Twirl, wave and pixellation also check the current value while rendering, so the map
 * should come from the same state of the effect.
 */
#include "effects/QLDistortionEffects.h"

#include "effects/QLEffectTypes.h"
#include "effects/QLWaveFilter.h"
#include "platform/StandardFolders.h"
#include "platform/gui/ImageFilter.h"

#include <QPainter>

using Key = QLEffectValueKey;

namespace {

// Half the size without rounding: a picture 5 pixels wide has its centre at 2.5.
QPointF centreOf(const QImage& picture) { return QPointF(picture.width() * 0.5, picture.height() * 0.5); }

}  // namespace

QLSwirlEffect::QLSwirlEffect() : QLEffect(kQLEffectSwirl, 5.0, Curve::Linear, {QLEffectValue::of(10, 0, 20)}) {}

void QLSwirlEffect::initializeEffect()
{
    setFilter(nullptr);
    setStrength(10);
}

std::span<const QLEffectValueKey> QLSwirlEffect::valueKeys() const
{
    // The stored strength goes under "radius".
    static constexpr Key keys[] = {{"radius", Strength, Key::Stored},
                                   {"minRadius", Strength, Key::Minimum},
                                   {"maxRadius", Strength, Key::Maximum}};
    return keys;
}

QVariantMap QLSwirlEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Each unit of strength is 25 pixels of radius: the default 10 gives 250 and the maximum 20
    // gives 500.
    return {{"inputImage", image}, {"inputRadius", double(current(Strength) * 25)}, {"inputSize", size}};
}

QImage QLSwirlEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    // At strength 0 or below the picture comes back at its own size, without the fit to inputSize.
    if (picture.isNull() || !(current(Strength) > 0))
        return picture;
    // The angle is constant, so animating the strength widens the twirl and does not wind it
    // tighter.
    return filtered(QStringLiteral("CITwirlDistortion"),
                    {{"inputImage", picture},
                     {"inputCenter", centreOf(picture)},
                     {"inputAngle", 30.0},
                     {"inputRadius", attributes.value("inputRadius")}},
                    attributes.value("inputSize").toSizeF());
}

QLWaveEffect::QLWaveEffect() : QLEffect(kQLEffectWave, 6.0, Curve::EaseInOut, {QLEffectValue::of(64, 32, 256)})
{
    // The rendering looks the filter up by name, so it has to be registered first. Three methods
    // do this, so registerFilter must bear repeated calls.
    QLWaveFilter::registerFilter();
}

void QLWaveEffect::initializeEffect() { QLWaveFilter::registerFilter(); }

void QLWaveEffect::initWithCoder(platform::KeyedUnarchiver& coder)
{
    // Registered before the base class restores the effect from the archive.
    QLWaveFilter::registerFilter();
    QLEffect::initWithCoder(coder);
}

// Copies the highest set bit of v - 1 into all lower bits, then adds one. For 300, 299 fills up to
// 511 and gives 512; 256 stays 256, because one is taken off first. 0 wraps round to all ones and
// back to 0, which the rendering uses to spot an empty picture.
quint32 QLWaveEffect::roundUpToNextPowerOfTwo(quint32 v)
{
    quint32 w = v - 1;
    w |= w >> 1;
    w |= w >> 2;
    w |= w >> 4;
    w |= w >> 8;
    w |= w >> 16;
    return w + 1;
}

std::span<const QLEffectValueKey> QLWaveEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"waveSize", WaveSize, Key::Stored},
                                   {"minWaveSize", WaveSize, Key::Minimum},
                                   {"maxWaveSize", WaveSize, Key::Maximum}};
    return keys;
}

QVariantMap QLWaveEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Wave size 32, the minimum, gives strength 0; the default 64 gives 4 - 2 = 2, and the maximum
    // 256 gives 14.
    return {{"inputImage", image}, {"inputStrength", double(current(WaveSize)) * 0.0625 - 2}, {"inputSize", size}};
}

QImage QLWaveEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    const int w = std::max(0, picture.width());
    const int h = std::max(0, picture.height());
    const quint32 paddedWidth = roundUpToNextPowerOfTwo(quint32(w));
    const quint32 paddedHeight = roundUpToNextPowerOfTwo(quint32(h));
    // A side of 0 stays 0 after rounding up, so a null picture ends here with an empty image.
    if (paddedWidth == 0 || paddedHeight == 0)
        return {};
    // The picture sits in the top left corner and the rest stays clear: 300 by 200 is padded to
    // 512 by 256.
    QImage padded(int(paddedWidth), int(paddedHeight), QImage::Format_ARGB32_Premultiplied);
    padded.fill(Qt::transparent);
    {
        QPainter painter(&padded);
        painter.drawImage(0, 0, picture);
    }
    if (!(current(WaveSize) > 0))
        return picture;
    // A new wave filter and a new crop for each rendering; neither stays on the effect.
    setFilter(platform::ImageFilter::filterWithName(QStringLiteral("QLWaveFilter")));
    QImage waved;
    if (platform::ImageFilter* wave = filter().get()) {
        // Defaults come first; set later, they would overwrite the inputs below.
        wave->setDefaults();
        wave->setValue("inputImage", padded);
        wave->setValue("inputStrength", attributes.value("inputStrength"));
        wave->setValue("inputVariance", 50.0);
        // Only what the crop keeps is worked out.
        wave->setValue("inputExtent", QRectF(0, 0, w, h));
        waved = wave->outputImage();
    }
    setFilter(nullptr);
    QImage cropped;
    // Cuts the result back to the picture's own size, without the padding.
    if (platform::ImageFilter* crop = filterNamed(QStringLiteral("CICrop"))) {
        crop->setValue("inputImage", waved);
        crop->setValue("inputRectangle", QRectF(0, 0, w, h));
        cropped = crop->outputImage();
    }
    setFilter(nullptr);
    const QSizeF size = attributes.value("inputSize").toSizeF();
    // Fractions are dropped and negative sides become 0: 99.8 by -3 turns into 99 by 0.
    return sizedTo(cropped, QSizeF(std::max(0, int(size.width())), std::max(0, int(size.height()))));
}

QLRippleEffect::QLRippleEffect()
    : QLEffect(kQLEffectRipple, 8.0, Curve::EaseInOut, {QLEffectValue::of(0.1f, 0, 1), QLEffectValue::of(70, 0, 100)})
{
}

std::span<const QLEffectValueKey> QLRippleEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},       {"frequency", Frequency, Key::Stored},
                                   {"maxStrength", Strength, Key::Maximum},   {"maxFrequency", Frequency, Key::Maximum},
                                   {"minStrength", Strength, Key::Minimum},   {"minFrequency", Frequency, Key::Minimum}};
    return keys;
}

void QLRippleEffect::updateValues()
{
    for (int index : {int(Strength), int(Frequency)}) {
        QLEffectValue& v = value(index);
        // Skips a value that has run below its minimum, as the downward steps of
        // updateFrameForTimeInterval can leave it.
        if (v.current >= v.minimum)
            v.set(v.current);
    }
}

QVariantMap QLRippleEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Frequency sets how far the transition has gone: 70 gives 0.42 and the maximum 100 gives 0.6.
    // Strength sets the ripple's width: 0.1 gives 5 pixels.
    return {{"inputImage", image},
            {"inputTime", double(current(Frequency) * 0.006f)},
            {"inputWidth", double(current(Strength) * 50)},
            {"inputSize", size}};
}

QImage QLRippleEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    // The shading picture is read on every rendering.
    const QImage shading(platform::pathForResource(QString::fromLatin1(platform::kMainBundle), QStringLiteral("Shading"),
                                                   QStringLiteral("tiff")));
    if (picture.isNull())
        return picture;
    platform::ImageFilter* ripple = filterNamed(QStringLiteral("CIRippleTransition"));
    if (ripple == nullptr)
        return picture;
    ripple->setDefaults();
    const QRectF extent(QPointF(0, 0), QSizeF(picture.size()));
    ripple->setValue("inputShadingImage", shading);
    ripple->setValue("inputCenter", extent.center());
    ripple->setValue("inputExtent", extent);
    ripple->setValue("inputImage", picture);
    // With the same picture as source and target, the transition changes nothing but the ripple
    // passing over it.
    ripple->setValue("inputTargetImage", picture);
    ripple->setValue("inputTime", attributes.value("inputTime"));
    ripple->setValue("inputWidth", attributes.value("inputWidth"));
    return sizedTo(ripple->outputImage(), attributes.value("inputSize").toSizeF());
}

// Animates the effect off when it is enabled and on when it is not, one fixed step per call
// whatever the interval. The value checks come before the step, so the switch happens in the call
// after a limit is passed, and that call steps no further.
QImage QLRippleEffect::updateFrameForTimeInterval(double)
{
    QLEffectValue& strength = value(Strength);
    QLEffectValue& frequency = value(Frequency);
    if (isEnabled()) {
        // Both values must be below their minimum before the effect goes off, so the first to
        // arrive runs on past it. From strength 0.1 and frequency 70, eight calls reach about -0.7
        // and -10, and the ninth disables the effect and puts both at the minimum.
        if (strength.current < strength.minimum && frequency.current < frequency.minimum) {
            setEnable(false);
            strength.current = strength.minimum;
            frequency.current = frequency.minimum;
            stop();
        } else {
            strength.current -= 0.1f;
            frequency.current -= 10.0f;
        }
    } else {
        // On the way up, one value past its stored setting is enough. From 0 towards 0.1 and 70,
        // strength passes first: the third call enables the effect while frequency is still 20,
        // and resetValues takes over from there.
        if (strength.current > strength.stored || frequency.current > frequency.stored) {
            setEnable(true);
            resetValues();
            stop();
        } else {
            strength.current += 0.1f;
            frequency.current += 10.0f;
        }
    }
    // Runs on every path, so the call that ends the animation also yields a frame.
    return renderFrame();
}

QLMosaicEffect::QLMosaicEffect() : QLEffect(kQLEffectMosaic, 5.0, Curve::Linear, {QLEffectValue::of(50, 0, 100)}) {}

void QLMosaicEffect::initializeEffect()
{
    setFilter(nullptr);
    setPixelCount(50);
}

std::span<const QLEffectValueKey> QLMosaicEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"pixelcount", PixelCounts, Key::Stored},
                                   {"maxPixelCount", PixelCounts, Key::Maximum},
                                   {"minPixelCount", PixelCounts, Key::Minimum}};
    return keys;
}

QVariantMap QLMosaicEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // The scale is half the count and sets the size of a block, so a higher count gives coarser
    // blocks: 50 gives 25 and 100 gives 50.
    return {{"inputImage", image}, {"inputScale", double(current(PixelCounts) * 0.5f)}, {"inputSize", size}};
}

QImage QLMosaicEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    // A count of 0 or below would leave blocks without a size, so the picture comes back
    // unchanged.
    if (picture.isNull() || !(current(PixelCounts) > 0))
        return picture;
    return filtered(QStringLiteral("CIPixellate"),
                    {{"inputImage", picture}, {"inputCenter", centreOf(picture)}, {"inputScale", attributes.value("inputScale")}},
                    attributes.value("inputSize").toSizeF());
}
