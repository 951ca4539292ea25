/*
 * Converts between colours and hexadecimal text and derives new colours by blending, averaging or
 * replacing components. The RGB functions work on the components directly; the HSB ones go through
 * hsbOf, change or blend the four values and come back through fromHsb. The two hex readers differ
 * in strictness: colorWithHexColorString yields a colour whatever the text, colorWithHexString
 * refuses text it cannot read.
 */
#include "geometry/ColorAdditions.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Color;

namespace {

// Gives 0 to 15, or -1, which the callers use to end a number or to reject it. Only ASCII digits
// and letters count.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The hex number at the start of the text as a text scanner reads it: leading white
// space skipped, an optional "0x", then hex digits; too large a number reads as the
// largest one.
quint32 scanHexInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        i += 2;
    // Capping at each step keeps the 64-bit sum from overflowing however long the text is. Nine or
    // more significant digits thus read as 0xFFFFFFFF, whose low three bytes are white.
    quint64 value = 0;
    for (; i < text.size() && hexDigit(text[i]) >= 0; ++i)
        value = std::min<quint64>(value * 16 + hexDigit(text[i]), std::numeric_limits<quint32>::max());
    return static_cast<quint32>(value);
}

// Rounds to the nearest byte, then clamps, so a component outside 0..1 still gives two hex digits:
// 0.5 becomes 127.5, then 128, written as 80.
int byteOf(float component)
{
    return static_cast<int>(std::clamp(std::lround(component * 255.0f), 0L, 255L));
}

float blend(float own, float other, float amount)
{
    return own * (1.0f - amount) + other * amount;
}

struct Hsb {
    float hue, saturation, brightness, alpha;
};

Hsb hsbOf(const Color& color)
{
    // QColor reports hue -1 for greys; raising it to 0 gives the blends a usable number, at red.
    const QColor hsv = color.toQColor().toHsv();
    return {std::max(0.0f, hsv.hsvHueF()), hsv.hsvSaturationF(), hsv.valueF(), hsv.alphaF()};
}

Color fromHsb(const Hsb& hsb)
{
    // Only the hue is clamped here. QColor gives an invalid colour when one of the other values is
    // outside 0..1, so blend amounts must stay within 0..1.
    return Color::fromQColor(QColor::fromHsvF(std::clamp(hsb.hue, 0.0f, 1.0f), hsb.saturation,
                                              hsb.brightness, hsb.alpha));
}

}  // namespace

Color colorWithHexColorString(const QString& text)
{
    QStringView rest(text);
    if (rest.startsWith(u'#'))
        rest = rest.mid(1);
    const quint32 value = scanHexInt(rest);
    // Short text is not expanded: FFF is the number 0x000FFF, giving red 0, green 15/255 and blue
    // 1.
    return Color(((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f,
                 1.0f);
}

QString hexString(const Color& color)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char text[] = "#FF000000";
    size_t at = 3;
    for (const float component : {color.red(), color.green(), color.blue()}) {
        const int byte = byteOf(component);
        text[at++] = kDigits[byte >> 4];
        text[at++] = kDigits[byte & 0xF];
    }
    return QString::fromLatin1(text, qsizetype(at));
}

bool isClearColor(const Color& color)
{
    return color == Color::clearColor();
}

std::optional<Color> currentOrPreviousColor(const std::optional<Color>& current, const std::optional<Color>& previous)
{
    return current && !isClearColor(*current) ? current : previous;
}

Color shownColorOrBlack(const std::optional<Color>& current, const std::optional<Color>& previous)
{
    const std::optional<Color> shown = currentOrPreviousColor(current, previous);
    // currentOrPreviousColor hands back the previous colour untested, so its result can itself be
    // null or clear and needs this second test.
    return shown && !isClearColor(*shown) ? *shown : Color::blackColor();
}

float luminosity(const Color& color)
{
    // The weights add up to 1, so a grey keeps its own value and white gives 1. Alpha has no part
    // in it.
    return 0.212671f * color.red() + 0.71516f * color.green() + 0.072169f * color.blue();
}

Color contrastingColor(const Color& color)
{
    return luminosity(color) >= 0.5f ? Color::blackColor() : Color::whiteColor();
}

Color colorWithLuminosity(const Color& color)
{
    return Color::greyColor(luminosity(color));
}

Color colorWithRGBBlendFrom(const Color& color, const Color& other, const float amounts[4])
{
    return Color(blend(color.red(), other.red(), amounts[0]), blend(color.green(), other.green(), amounts[1]),
                 blend(color.blue(), other.blue(), amounts[2]), blend(color.alpha(), other.alpha(), amounts[3]));
}

Color colorWithHSBBlendFrom(const Color& color, const Color& other, const float amounts[4])
{
    const Hsb own = hsbOf(color);
    const Hsb theirs = hsbOf(other);
    // Hue is blended as a plain number, not round the colour circle: 0.9 and 0.1 averaged give
    // 0.5.
    return fromHsb({blend(own.hue, theirs.hue, amounts[0]), blend(own.saturation, theirs.saturation, amounts[1]),
                    blend(own.brightness, theirs.brightness, amounts[2]), blend(own.alpha, theirs.alpha, amounts[3])});
}

Color colorWithRGBAverageFrom(const Color& color, const Color& other)
{
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    return colorWithRGBBlendFrom(color, other, half);
}

Color colorWithHSBAverageFrom(const Color& color, const Color& other)
{
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    return colorWithHSBBlendFrom(color, other, half);
}

Color colorWithHueFrom(const Color& color, const Color& other)
{
    Hsb own = hsbOf(color);
    own.hue = hsbOf(other).hue;
    return fromHsb(own);
}

Color colorWithHueAndSaturationFrom(const Color& color, const Color& other)
{
    Hsb own = hsbOf(color);
    const Hsb theirs = hsbOf(other);
    own.hue = theirs.hue;
    own.saturation = theirs.saturation;
    return fromHsb(own);
}

std::optional<Color> colorWithHexString(const QString& text)
{
    const QString lower = text.toLower();
    // Characters after the seventh are ignored, so #FF123456 reads here as FF, 12, 34, whereas
    // colorWithHexColorString takes 12, 34, 56.
    if (!lower.startsWith(u'#') || lower.size() < 7)
        return std::nullopt;
    float components[3];
    for (int k = 0; k < 3; ++k) {
        const int high = hexDigit(lower[1 + 2 * k]);
        const int low = hexDigit(lower[2 + 2 * k]);
        if (high < 0 || low < 0)
            return std::nullopt;
        components[k] = (high * 16 + low) / 255.0f;
    }
    return Color(components[0], components[1], components[2], 1.0f);
}

Color colorWithWavelength(float w)
{
    // Compared as a float first, so that no out-of-range value is truncated to an int.
    if (!(w >= 380.0f && w < 781.0f))
        return Color::blackColor();
    const int i = static_cast<int>(w);
    float red = 0.0f, green = 0.0f, blue = 0.0f;
    // The bands join without a jump: at 490 green and blue are 1 from either side, at 580 red and
    // green are.
    if (i < 440) {
        red = (440.0f - w) / 60.0f;
        blue = 1.0f;
    } else if (i < 490) {
        green = (w - 440.0f) / 50.0f;
        blue = 1.0f;
    } else if (i < 510) {
        green = 1.0f;
        blue = (510.0f - w) / 20.0f;
    } else if (i < 580) {
        red = (w - 510.0f) / 70.0f;
        green = 1.0f;
    } else if (i < 645) {
        red = 1.0f;
        green = (645.0f - w) / 65.0f;
    } else {
        red = 1.0f;
    }
    float factor = 1.0f;
    // Dims towards both ends: at 410 red is 0.5 and the factor 0.825, so red becomes 0.4125 to the
    // power 0.8. Above 780 the factor falls just under 0.3 but stays positive, as pow needs with a
    // fractional exponent.
    if (i < 420)
        factor = 0.3f + 0.7f * (w - 380.0f) / 40.0f;
    else if (i >= 700)
        factor = 0.3f + 0.7f * (780.0f - w) / 80.0f;
    const auto shaped = [factor](float component) { return std::pow(component * factor, 0.8f); };
    return Color(shaped(red), shaped(green), shaped(blue), 1.0f);
}

platform::Color shadowWithLevel(const platform::Color& color, float level)
{
    const float keep = 1.0f - level;
    // Black adds nothing to the colour components, while its alpha of 1 adds the level: alpha 0.5
    // at level 0.25 becomes 0.625.
    return platform::Color(color.red() * keep, color.green() * keep, color.blue() * keep,
                           color.alpha() * keep + level);
}
