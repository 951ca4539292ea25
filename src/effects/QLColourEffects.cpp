/*
 * Recolours a picture by adding a colour mask onto it, by running one filter with fixed inputs, or
 * by adjusting brightness and contrast from animated values. In each effect attributesFor packs
 * the picture, the output size and any settings into a map, and applyEffectWithAttributes reads
 * them back by name, so a key renamed on one side must be renamed on the other. The valueKeys
 * tables tie names to the stored, minimum or maximum part of a value.
 */
#include "effects/QLColourEffects.h"

#include "effects/QLEffectTypes.h"
#include "platform/gui/ImageFilter.h"
#include "platform/gui/ImageUnitLoading.h"

using Key = QLEffectValueKey;
using platform::Color;

namespace {

// The platform's purple.
constexpr Color kPurple(0.5f, 0.0f, 0.5f);

// The default animation of an effect without values of its own.
constexpr double kPlainDuration = 1.0;

}  // namespace

// Loads the plug-ins at once, since the mask filter is later looked up by name among them.
QLTransparentColourEffect::QLTransparentColourEffect()
    : QLEffectWithColour(kQLEffectTransparentColour, 5.0, Curve::Linear, {QLEffectValue::of(0.5f, 0, 1)}, kPurple)
{
    platform::loadAllPlugIns();
}

std::span<const QLEffectValueKey> QLTransparentColourEffect::valueKeys() const
{
    // Static because the span answered only points at the table; a local array would be gone on
    // return.
    static constexpr Key keys[] = {{"tolerance", Tolerance, Key::Stored},
                                   {"maxTolerance", Tolerance, Key::Maximum},
                                   {"minTolerance", Tolerance, Key::Minimum}};
    return keys;
}

QVariantMap QLTransparentColourEffect::attributesFor(const QImage& image, QSizeF size) const
{
    const Color c = color();
    // The alpha is replaced by 1, so the mask gets an opaque colour whatever opacity was chosen.
    return {{"inputImage", image},
            {"inputThreshold", double(current(Tolerance))},
            {"inputSize", size},
            {"inputColor", QVariant::fromValue(Color(c.red(), c.green(), c.blue(), 1.0f))}};
}

QImage QLTransparentColourEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    platform::loadAllPlugIns();
    const QImage picture = attributes.value("inputImage").value<QImage>();
    const double threshold = attributes.value("inputThreshold").toDouble();
    // A negative threshold turns the effect off and gives the picture back at its own size,
    // without sizedTo. A threshold of 0 still goes through the mask.
    if (threshold < 0)
        return picture;
    if (picture.isNull())
        return {};
    auto mask = platform::ImageFilter::filterWithName(QStringLiteral("MaskFromColor"));
    // Without the mask filter the result is an empty image, not the unchanged picture.
    if (!mask)
        return {};
    mask->setValue("inputColor", attributes.value("inputColor"));
    mask->setValue("inputImage", picture);
    mask->setValue("inputThreshold", threshold);
    const QImage maskImage = mask->outputImage();
    if (maskImage.isNull())
        return {};
    // Adds the mask's channels to the picture's, so pixels where the mask is zero stay as they
    // were.
    auto sum = platform::ImageFilter::filterWithName(QStringLiteral("CIAdditionCompositing"));
    sum->setValue("inputImage", maskImage);
    sum->setValue("inputBackgroundImage", picture);
    return sizedTo(sum->outputImage(), attributes.value("inputSize").toSizeF());
}

// The list of values is empty: these effects have nothing to animate and only switch on or off.
QLFixedColourEffect::QLFixedColourEffect(int type, QString filterName)
    : QLEffect(type, kPlainDuration, Curve::EaseInOut, {}), mFilterName(std::move(filterName))
{
}

QVariantMap QLFixedColourEffect::attributesFor(const QImage& image, QSizeF size) const
{
    return {{"inputImage", image}, {"inputSize", size}};
}

QImage QLFixedColourEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    if (picture.isNull())
        return {};
    // A disabled effect gives the picture back at its own size; inputSize counts only when the
    // filter runs.
    if (!isEnabled())
        return picture;
    QVariantMap inputs = filterInputs(attributes);
    // Inserted last, so the picture replaces any inputImage that a subclass puts in filterInputs.
    inputs.insert("inputImage", picture);
    return filtered(mFilterName, inputs, attributes.value("inputSize").toSizeF());
}

QLOldMovieColourEffect::QLOldMovieColourEffect() : QLFixedColourEffect(kQLEffectOldMovieColour, QStringLiteral("CIFalseColor")) {}

QVariantMap QLOldMovieColourEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Extends the base map, which keeps the picture and size keys that the shared rendering reads.
    // The filter maps dark tones towards the first colour, a mostly clear white, and bright tones
    // towards the second, an opaque warm tint.
    QVariantMap attributes = QLFixedColourEffect::attributesFor(image, size);
    attributes.insert("inputColor0", QVariant::fromValue(Color(1.0f, 1.0f, 1.0f, 0.14f)));
    attributes.insert("inputColor1", QVariant::fromValue(Color(1.0f, 0.9f, 0.8f, 1.0f)));
    attributes.insert("timeInterval", 1.0);
    return attributes;
}

QVariantMap QLOldMovieColourEffect::filterInputs(const QVariantMap& attributes) const
{
    // Picks out the two colours alone, because the map also holds entries that are not filter
    // inputs, such as inputSize.
    return {{"inputColor0", attributes.value("inputColor0")}, {"inputColor1", attributes.value("inputColor1")}};
}

QLMonochromeColourEffect::QLMonochromeColourEffect()
    : QLFixedColourEffect(kQLEffectMonochromeColour, QStringLiteral("CIColorMonochrome"))
{
}

QVariantMap QLMonochromeColourEffect::filterInputs(const QVariantMap&) const
{
    // Equal red, green and blue make the tint a neutral grey, and intensity 1.0 applies it in
    // full.
    return {{"inputColor", QVariant::fromValue(Color(0.7f, 0.7f, 0.7f, 1.0f))}, {"inputIntensity", 1.0}};
}

QLInvertColourEffect::QLInvertColourEffect() : QLFixedColourEffect(kQLEffectInvertColour, QStringLiteral("CIColorInvert")) {}

QLAdjustBrightnessContrastEffect::QLAdjustBrightnessContrastEffect()
    : QLEffect(kQLEffectAdjustBrightnessContrast, 6.0, Curve::Linear,
               {QLEffectValue::of(0.5f, 0, 1), QLEffectValue::of(0.5f, 1, 2)})
{
}

void QLAdjustBrightnessContrastEffect::initializeEffect()
{
    // Besides clearing the filter, this puts both settings back to the values the constructor
    // gives them.
    setFilter(nullptr);
    setBrightness(0.5f);
    setContrast(0.5f);
}

std::span<const QLEffectValueKey> QLAdjustBrightnessContrastEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"brightness", Brightness, Key::Stored},     {"contrast", Contrast, Key::Stored},
                                   {"maxContrast", Contrast, Key::Maximum},     {"minContrast", Contrast, Key::Minimum},
                                   {"maxBrightness", Brightness, Key::Maximum}, {"minBrightness", Brightness, Key::Minimum}};
    return keys;
}

QVariantMap QLAdjustBrightnessContrastEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Brightness is stretched from 0..1 to -1..1: 0.5 becomes 0 and 0.75 becomes 0.5. Contrast
    // goes through unscaled.
    return {{"inputImage", image},
            {"inputBrightness", 2.0 * current(Brightness) - 1.0},
            {"inputContrast", double(current(Contrast))},
            {"inputSize", size}};
}

QImage QLAdjustBrightnessContrastEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    if (picture.isNull())
        return picture.copy();
    // The filter is skipped only when neither value lies above its minimum. Brightness 0 with
    // contrast 1 gives a plain copy; brightness 0.1 is enough to run the filter. The negated
    // comparison also counts NaN as not above.
    if (!(current(Brightness) > value(Brightness).minimum) && !(current(Contrast) > value(Contrast).minimum))
        return picture.copy();
    // Saturation is fixed at 0.8, so colours come out slightly muted whenever the filter runs,
    // even at brightness 0.5.
    return filtered(QStringLiteral("CIColorControls"),
                    {{"inputImage", picture},
                     {"inputSaturation", 0.8},
                     {"inputBrightness", attributes.value("inputBrightness")},
                     {"inputContrast", attributes.value("inputContrast")}},
                    attributes.value("inputSize").toSizeF());
}
