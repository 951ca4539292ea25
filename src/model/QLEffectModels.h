/*
 * Declares one class per image effect, each naming its XML element and listing its setting types
 * as template arguments to QLSettingsElement. The accessors are thin typed fronts: getters find a
 * setting by its type, and setters hand a new object to replaceSetting, which picks the place by
 * the pointer's type. A new effect therefore needs just an element name, its setting types and
 * matching accessors. The classes add no data members of their own.
 */
#pragma once

// The thirteen image effects an element can carry, each written as one child element of the
// element. Setters take a new object and free the one held before. The element that holds an
// effect owns it (see QLEffectModel).

#include "model/QLColor.h"
#include "model/QLEffectModel.h"
#include "model/QLEffectParameters.h"
#include "model/QLElementNameSpace.h"
#include "model/QLSettingsElement.h"

// 1: "SwirlEffect"
class QLSwirlEffectModel
    : public QLSettingsElement<QLElementNameSpace::swirlEffect, QLEffectModel, QLStrength> {
public:
    using QLSettingsElement::QLSettingsElement;
    // The effect keeps ownership of the returned object; do not free it.
    QLStrength* getStrength() const { return setting<QLStrength>(); }
    // Pass a heap object that nothing else owns, since the effect frees it later.
    void setStrength(QLStrength* strength) { replaceSetting(strength); }
};

// 2: "WaveWarpEffect"
class QLWaveEffectModel
    : public QLSettingsElement<QLElementNameSpace::waveEffect, QLEffectModel, QLWaveSize> {
public:
    using QLSettingsElement::QLSettingsElement;
    QLWaveSize* getWaveSize() const { return setting<QLWaveSize>(); }
    // Pointers obtained earlier from getWaveSize dangle after this call, because the old object is
    // freed.
    void setWaveSize(QLWaveSize* waveSize) { replaceSetting(waveSize); }
};

// 3: "RippleEffect"
class QLRippleEffectModel : public QLSettingsElement<QLElementNameSpace::rippleEffect,
                                                     QLEffectModel, QLAmplitude, QLFrequency> {
public:
    using QLSettingsElement::QLSettingsElement;
    // The template argument alone tells the two settings apart, which works because their types
    // differ.
    QLAmplitude* getAmplitude() const { return setting<QLAmplitude>(); }
    QLFrequency* getFrequency() const { return setting<QLFrequency>(); }
    // Replaces the amplitude and leaves the frequency as it was.
    void setAmplitude(QLAmplitude* amplitude) { replaceSetting(amplitude); }
    void setFrequency(QLFrequency* frequency) { replaceSetting(frequency); }
};

// 4: "PixelateEffect"
class QLMosaicEffectModel
    : public QLSettingsElement<QLElementNameSpace::mosaicEffect, QLEffectModel, QLPixelCounts> {
public:
    using QLSettingsElement::QLSettingsElement;
    // Despite the singular name, this returns the one QLPixelCounts object, the effect's only
    // setting.
    QLPixelCounts* getPixelCount() const { return setting<QLPixelCounts>(); }
    void setPixelCount(QLPixelCounts* pixelCounts) { replaceSetting(pixelCounts); }
};

// 5: "DropShadowEffect"
class QLDropShadowEffectModel
    : public QLSettingsElement<QLElementNameSpace::dropShadowEffect, QLEffectModel, QLColor,
                               QLDistance, QLAngle> {
public:
    using QLSettingsElement::QLSettingsElement;
    // QLColor is also a setting type of the colour key effect, but each effect holds an object of
    // its own.
    QLColor* getColor() const { return setting<QLColor>(); }
    QLDistance* getDistance() const { return setting<QLDistance>(); }
    QLAngle* getAngle() const { return setting<QLAngle>(); }
    // Do not pass the colour held by another effect: both would then free it. Make a new QLColor
    // with the same text instead.
    void setColor(QLColor* color) { replaceSetting(color); }
    void setDistance(QLDistance* distance) { replaceSetting(distance); }
    // Selected by the static type QLAngle, so colour and distance are untouched.
    void setAngle(QLAngle* angle) { replaceSetting(angle); }
};

// 6: "BlurEffect"
class QLStandardBlurEffectModel
    : public QLSettingsElement<QLElementNameSpace::standardBlurEffect, QLEffectModel, QLAmount> {
public:
    using QLSettingsElement::QLSettingsElement;
    // QLAmount serves three blur effects; the class that holds it decides which blur it belongs
    // to.
    QLAmount* getAmount() const { return setting<QLAmount>(); }
    void setAmount(QLAmount* amount) { replaceSetting(amount); }
};

// 7: "ZoomBlurEffect"
class QLZoomBlurEffectModel
    : public QLSettingsElement<QLElementNameSpace::zoomBlurEffect, QLEffectModel, QLAmount> {
public:
    using QLSettingsElement::QLSettingsElement;
    QLAmount* getAmount() const { return setting<QLAmount>(); }
    // To carry an amount over from another blur, create a new QLAmount, as each effect frees its
    // own.
    void setAmount(QLAmount* amount) { replaceSetting(amount); }
};

// 8: "DirectionalBlurEffect"
class QLDirectionalBlurEffectModel
    : public QLSettingsElement<QLElementNameSpace::directionalBlurEffect, QLEffectModel, QLAngle,
                               QLAmount> {
public:
    using QLSettingsElement::QLSettingsElement;
    // The setting types are listed with angle before amount, yet lookup goes by type and does not
    // depend on that order.
    QLAngle* getAngle() const { return setting<QLAngle>(); }
    QLAmount* getAmount() const { return setting<QLAmount>(); }
    void setAngle(QLAngle* angle) { replaceSetting(angle); }
    // Fetch the amount again after this call rather than reusing an older pointer.
    void setAmount(QLAmount* amount) { replaceSetting(amount); }
};

// 9: "ColourKeyEffect"
class QLTransparentColorEffectModel
    : public QLSettingsElement<QLElementNameSpace::transparentColorEffect, QLEffectModel, QLColor,
                               QLTolerance> {
public:
    using QLSettingsElement::QLSettingsElement;
    // Held as "#AARRGGBB" text, so the value includes an alpha part.
    QLColor* getColor() const { return setting<QLColor>(); }
    QLTolerance* getTolerance() const { return setting<QLTolerance>(); }
    void setColor(QLColor* color) { replaceSetting(color); }
    // Changes the tolerance only; the key colour needs its own call.
    void setTolerance(QLTolerance* tolerance) { replaceSetting(tolerance); }
};

// 10, 11, 12: the effects without settings, written as empty elements. Built with the default
// constructor only.
class QLOldMovieColorEffectModel
    : public QLSettingsElement<QLElementNameSpace::oldMovieEffect, QLEffectModel> {};
// Has no using-declaration, so the base's other constructors are not inherited. It differs from
// its two neighbours only in the element name.
class QLMonochromeColorEffectModel
    : public QLSettingsElement<QLElementNameSpace::monochromeEffect, QLEffectModel> {};
// An empty setting list leaves nothing to get or set, hence no accessors.
class QLInvertColorEffectModel
    : public QLSettingsElement<QLElementNameSpace::invertColorEffect, QLEffectModel> {};

// 13: "BrightnessContrastEffect"
class QLAdjustBrightnessContrastEffectModel
    : public QLSettingsElement<QLElementNameSpace::adjustBrightnessContrastEffect, QLEffectModel,
                               QLBrightness, QLContrast> {
public:
    using QLSettingsElement::QLSettingsElement;
    // Brightness and contrast are separate types, so each lookup can match only its own setting.
    QLBrightness* getBrightness() const { return setting<QLBrightness>(); }
    QLContrast* getContrast() const { return setting<QLContrast>(); }
    void setBrightness(QLBrightness* brightness) { replaceSetting(brightness); }
    // Takes over the new contrast and frees the old one, without affecting the brightness.
    void setContrast(QLContrast* contrast) { replaceSetting(contrast); }
};
