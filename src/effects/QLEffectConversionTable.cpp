/*
 * Converts between lesson elements and effects through one static table, so both directions share
 * the same pairing of attributes and setters. Going in, a row is found by element name, an effect
 * is made from its code and each setting is read into it. Going out, the row is found by type
 * code, the effect's class is checked, and each setting is written to a new element. The settings
 * cast without checking, so they rely on those lookups having matched the right row.
 */
#include "effects/QLEffectConversionTable.h"

#include "effects/QLBlurEffects.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLDropShadowEffect.h"
#include "effects/QLEffectTypes.h"
#include "geometry/ColorAdditions.h"
#include "iwb/IWBNumberText.h"
#include "model/QLEffectModels.h"
#include "platform/StringConvert.h"

#include <charconv>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One value of a row: from the element's text to the effect and back.
struct Setting {
    // Each function captures its member pointers by value, so a Setting can outlive the call that
    // built it.
    std::function<void(const QLEffectModel&, QLEffect&)> read;
    std::function<void(const QLEffect&, QLEffectModel&)> write;
};

// The element name is the key when reading a lesson and the code the key when writing one, so both
// must be unique in the table. An effect with nothing to carry has an empty settings list.
struct Row {
    int code;
    std::string element;
    std::function<QLEffectModel*()> makeModel;
    // Guards the casts in the write functions, since the type code can be changed independently of
    // the effect's class.
    std::function<bool(const QLEffect&)> isOfRow;
    std::vector<Setting> settings;
};

// The default mapping for values that the lesson and the effect keep in the same form.
double unchanged(double value)
{
    return value;
}

// "%f": six decimals, whatever the locale.
std::string fixedText(double value)
{
    // The values come from floats, so the longest text is a sign, 39 digits, a point and six
    // decimals: 47 characters. No terminator is written, hence the string is built from the end
    // pointer.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, result.ptr);
}

// A missing or unreadable number reads as 0.
float numberFromText(const std::string& text)
{
    float value = 0.0f;
    // When the parser reports nothing read, whatever it may have left in value is ignored.
    return IWBP_ParseNumberPrefix(text.c_str(), &value) > 0 ? value : 0.0f;
}

// A float value of the effect and its element attribute; the lesson may keep another form of
// it (fromModel maps the lesson's value to the effect's, toModel back).
template <class Model, class Attribute, class Effect>
Setting number(Attribute* (Model::*attribute)() const, float (Effect::*get)() const, void (Effect::*set)(float),
               double (*fromModel)(double) = unchanged, double (*toModel)(double) = unchanged)
{
    // The casts are static: Model and Effect must be the classes named by the row that holds this
    // setting, or the member pointers are applied to the wrong object.
    return {[=](const QLEffectModel& model, QLEffect& effect) {
                const double value = numberFromText((static_cast<const Model&>(model).*attribute)()->text());
                (static_cast<Effect&>(effect).*set)(float(fromModel(value)));
            },
            [=](const QLEffect& effect, QLEffectModel& model) {
                // The value is widened to double before mapping and formatting, so the only
                // rounding here comes from the mapping and the six decimals.
                const double value = (static_cast<const Effect&>(effect).*get)();
                (static_cast<Model&>(model).*attribute)()->setText(fixedText(toModel(value)));
            }};
}

// The colour of the effect as its "#FFRRGGBB" text.
template <class Model>
Setting colour(QLColor* (Model::*attribute)() const)
{
    return {[=](const QLEffectModel& model, QLEffect& effect) {
                const std::string& text = (static_cast<const Model&>(model).*attribute)()->text();
                // Casting to the shared colour base lets one helper serve any effect derived from
                // it, whatever its own class.
                static_cast<QLEffectWithColour&>(effect).setColor(colorWithHexColorString(platform::toQString(text)));
            },
            [=](const QLEffect& effect, QLEffectModel& model) {
                const platform::Color color = static_cast<const QLEffectWithColour&>(effect).color();
                (static_cast<Model&>(model).*attribute)()->setText(platform::toStdString(hexString(color)));
            }};
}

// The element name is taken from a temporary model, so it cannot differ from the name that
// effectFromModel later compares. The class test also accepts classes derived from Effect.
template <class Effect, class Model>
Row row(int code, std::vector<Setting> settings = {})
{
    return {code, Model().name(), [] { return new Model(); },
            [](const QLEffect& effect) { return dynamic_cast<const Effect*>(&effect) != nullptr; },
            std::move(settings)};
}

// The effect keeps brightness b from 0 to 1, the lesson the filter's 2b - 1.
double brightnessFromModel(double value)
{
    // The lesson's -1, 0 and 1 become 0, 0.5 and 1.
    return value * 0.5 + 0.5;
}

double brightnessToModel(double value)
{
    // The exact inverse of the mapping above: 0.75 is written as 0.5, which reads back as 0.75.
    // Change the two together, or a lesson's brightness would shift with each save and load.
    return 2.0 * value - 1.0;
}

const std::vector<Row>& rows()
{
    using Shadow = QLDropShadowEffectModel;
    using Directional = QLDirectionalBlurEffectModel;
    using Ripple = QLRippleEffectModel;
    using Key = QLTransparentColorEffectModel;
    using Adjust = QLAdjustBrightnessContrastEffectModel;
    // Built on the first call and shared afterwards. A new effect needs its row here, with the
    // effect class before the model class, and a code for which effectWithType makes that same
    // effect class. A setting left out of a row is lost when a lesson is saved and comes back as
    // the class's default.
    static const std::vector<Row> table = {
        row<QLSwirlEffect, QLSwirlEffectModel>(
            kQLEffectSwirl,
            {number(&QLSwirlEffectModel::getStrength, &QLSwirlEffect::strength, &QLSwirlEffect::setStrength)}),
        row<QLWaveEffect, QLWaveEffectModel>(
            kQLEffectWave,
            {number(&QLWaveEffectModel::getWaveSize, &QLWaveEffect::waveSize, &QLWaveEffect::setWaveSize)}),
        row<QLRippleEffect, Ripple>(
            kQLEffectRipple,
            {number(&Ripple::getAmplitude, &QLRippleEffect::strength, &QLRippleEffect::setStrength),
             number(&Ripple::getFrequency, &QLRippleEffect::frequency, &QLRippleEffect::setFrequency)}),
        row<QLMosaicEffect, QLMosaicEffectModel>(kQLEffectMosaic,
                                                 {number(&QLMosaicEffectModel::getPixelCount,
                                                         &QLMosaicEffect::pixelCounts, &QLMosaicEffect::setPixelCount)}),
        row<QLDropShadowEffect, Shadow>(
            kQLEffectDropShadow,
            {colour(&Shadow::getColor),
             number(&Shadow::getAngle, &QLDropShadowEffect::angle, &QLDropShadowEffect::setAngle),
             number(&Shadow::getDistance, &QLDropShadowEffect::distance, &QLDropShadowEffect::setDistance)}),
        row<QLStandardBlurEffect, QLStandardBlurEffectModel>(
            kQLEffectStandardBlur, {number(&QLStandardBlurEffectModel::getAmount, &QLStandardBlurEffect::strength,
                                           &QLStandardBlurEffect::setStrength)}),
        row<QLZoomBlurEffect, QLZoomBlurEffectModel>(
            kQLEffectZoomBlur, {number(&QLZoomBlurEffectModel::getAmount, &QLZoomBlurEffect::strength,
                                       &QLZoomBlurEffect::setStrength)}),
        row<QLDirectionalBlurEffect, Directional>(
            kQLEffectDirectionalBlur,
            {number(&Directional::getAmount, &QLDirectionalBlurEffect::strength, &QLDirectionalBlurEffect::setStrength),
             number(&Directional::getAngle, &QLDirectionalBlurEffect::angle, &QLDirectionalBlurEffect::setAngle)}),
        row<QLTransparentColourEffect, Key>(
            kQLEffectTransparentColour,
            {colour(&Key::getColor),
             number(&Key::getTolerance, &QLTransparentColourEffect::tolerance, &QLTransparentColourEffect::setTolerance)}),
        row<QLOldMovieColourEffect, QLOldMovieColorEffectModel>(kQLEffectOldMovieColour),
        row<QLMonochromeColourEffect, QLMonochromeColorEffectModel>(kQLEffectMonochromeColour),
        row<QLInvertColourEffect, QLInvertColorEffectModel>(kQLEffectInvertColour),
        row<QLAdjustBrightnessContrastEffect, Adjust>(
            kQLEffectAdjustBrightnessContrast,
            {number(&Adjust::getBrightness, &QLAdjustBrightnessContrastEffect::brightness,
                    &QLAdjustBrightnessContrastEffect::setBrightness, brightnessFromModel, brightnessToModel),
             number(&Adjust::getContrast, &QLAdjustBrightnessContrastEffect::contrast,
                    &QLAdjustBrightnessContrastEffect::setContrast)}),
    };
    return table;
}

}  // namespace

std::shared_ptr<QLEffect> QLEffectConversionTable::effectFromModel(const QLEffectModel& model)
{
    const std::string name = model.name();
    for (const Row& row : rows()) {
        if (row.element != name)
            continue;
        // The effect arrives initialized at its defaults, and the row's settings are then laid
        // over them. The result is used without a null test, so each row's code must be one that
        // effectWithType knows.
        auto effect = QLEffect::effectWithType(row.code);
        for (const Setting& setting : row.settings)
            setting.read(model, *effect);
        return effect;
    }
    return nullptr;
}

QLEffectModel* QLEffectConversionTable::modelFromEffect(const QLEffect& effect)
{
    for (const Row& row : rows()) {
        if (row.code != effect.effectType())
            continue;
        // Checked before the model is allocated, so this return leaves nothing to free. No later
        // row is tried, as a code belongs to one row.
        if (!row.isOfRow(effect))
            return nullptr;
        // Ownership passes to the caller with the return below.
        QLEffectModel* model = row.makeModel();
        for (const Setting& setting : row.settings)
            setting.write(effect, *model);
        return model;
    }
    return nullptr;
}
