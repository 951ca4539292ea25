#pragma once

#include "platform/gui/Color.h"

#include <QString>

#include <optional>

// Colours and the lesson file's hexadecimal colour text. Each returns a new colour.

// "#FF123456" or "123456": red, green and blue from the low three bytes of the hex number
// (the leading byte is ignored), alpha 1. A null or empty text, "#", or text without hex
// digits gives opaque black.
platform::Color colorWithHexColorString(const QString& text);
// "#FF" and the red, green and blue bytes in upper-case hex; alpha is not written.
QString hexString(const platform::Color& color);
// Only the colour with all four components zero is clear.
bool isClearColor(const platform::Color& color);
// The rule of new objects' colours: the current colour, or the previous one when the current
// one is null or clear.
std::optional<platform::Color> currentOrPreviousColor(const std::optional<platform::Color>& current,
                                                      const std::optional<platform::Color>& previous);
// The same, black when the previous one is null or clear too.
platform::Color shownColorOrBlack(const std::optional<platform::Color>& current,
                                  const std::optional<platform::Color>& previous);

float luminosity(const platform::Color& color);
// Black on light colours (luminosity 0.5 and up), white on dark ones.
platform::Color contrastingColor(const platform::Color& color);
platform::Color colorWithLuminosity(const platform::Color& color);
// Each component moves from the colour towards other's by its amount (0..1): red, green,
// blue and alpha, or hue, saturation, brightness and alpha.
platform::Color colorWithRGBBlendFrom(const platform::Color& color, const platform::Color& other,
                                      const float amounts[4]);
platform::Color colorWithHSBBlendFrom(const platform::Color& color, const platform::Color& other,
                                      const float amounts[4]);
platform::Color colorWithRGBAverageFrom(const platform::Color& color, const platform::Color& other);
platform::Color colorWithHSBAverageFrom(const platform::Color& color, const platform::Color& other);
platform::Color colorWithHueFrom(const platform::Color& color, const platform::Color& other);
platform::Color colorWithHueAndSaturationFrom(const platform::Color& color, const platform::Color& other);
// The colour blended towards opaque black by the level (0..1), alpha included.
platform::Color shadowWithLevel(const platform::Color& color, float level);
// "#rrggbb" and longer; nullopt for anything else.
std::optional<platform::Color> colorWithHexString(const QString& text);
// The colour of visible light of the wavelength; black outside 380..780 nm.
platform::Color colorWithWavelength(float nanometres);
