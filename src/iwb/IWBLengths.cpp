/*
 * Converts SVG length texts to floats in user units and picks the view box measure a percentage
 * refers to. Both parsers normalise the text, split off the leading number and look the rest up in
 * one unit table. The strict one refuses an unknown unit, while the lenient one falls back to the
 * bare number.
 */
#include "iwb/IWBLengths.h"

#include "iwb/IWBNumberText.h"
#include "iwb/IWBTypes.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

struct Unit {
    const char* name;
    double userUnits;
};

constexpr Unit kUnits[] = {
    {"px", 1.0}, {"pt", 96.0 / 72.0}, {"pc", 16.0}, {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0},
};

// The user units of a unit text; 0 when it is no unit ("" counts as user units).
double unitScale(const std::string& unit)
{
    if (unit.empty())
        return 1.0;
    // The match is exact, so the unit must already be lower-cased, as IWBP_StringNormalise leaves
    // it.
    for (const Unit& known : kUnits)
        if (unit == known.name)
            return known.userUnits;
    return 0;
}

enum eAxis { Horizontal, Vertical, Diagonal };

struct AxisOf {
    const char* attribute;
    eAxis axis;
};

constexpr AxisOf kAxes[] = {
    {"x", Horizontal},  {"cx", Horizontal}, {"x1", Horizontal}, {"x2", Horizontal},    {"width", Horizontal},
    {"rx", Horizontal}, {"y", Vertical},    {"cy", Vertical},   {"y1", Vertical},      {"y2", Vertical},
    {"height", Vertical}, {"ry", Vertical}, {"r", Diagonal},
};

bool toFloat(double value, float* out)
{
    // A finite double beyond the float range narrows to infinity; it is refused and `out` stays
    // untouched.
    float narrowed = float(value);
    if (!std::isfinite(narrowed))
        return false;
    *out = narrowed;
    return true;
}

}  // namespace

int IWBP_ParseLength(const char* text, double percentBase, float* out)
{
    std::string normalised = IWBP_StringNormalise(text);
    float number = 0;
    std::size_t used = IWBP_ParseNumberPrefix(normalised.c_str(), &number);
    if (used == 0)
        return IWBErrorInvalidAttributes;
    std::string unit = normalised.substr(used);
    double scale = unitScale(unit);
    // Tested before the zero scale, because "%" is not in the table and would be refused there.
    // With a base of 640, "50%" scales by 6.4 and gives 320; a base of 0 is accepted and gives 0.
    if (unit == "%") {
        if (percentBase < 0)
            return IWBErrorInvalidAttributes;
        scale = percentBase / 100.0;
    } else if (scale == 0) {
        return IWBErrorInvalidAttributes;
    }
    return toFloat(number * scale, out) ? 0 : IWBErrorInvalidAttributes;
}

float IWBP_LeadingLength(const char* text)
{
    std::string normalised = IWBP_StringNormalise(text);
    float number = 0;
    std::size_t used = IWBP_ParseNumberPrefix(normalised.c_str(), &number);
    double scale = used ? unitScale(normalised.substr(used)) : 0;
    float length = number;
    // "12pt" gives 16; "12em" has scale 0 and gives 12, as does a conversion that overflows give
    // its bare number.
    return scale > 0 && toFloat(number * scale, &length) ? length : number;
}

double IWBP_PercentBaseOf(const char* attribute, double viewWidth, double viewHeight)
{
    for (const AxisOf& entry : kAxes) {
        if (std::strcmp(attribute, entry.attribute) != 0)
            continue;
        if (entry.axis == Horizontal)
            return viewWidth;
        if (entry.axis == Vertical)
            return viewHeight;
        // A 300 by 400 view gives the root of 125000, about 353.6.
        return std::sqrt((viewWidth * viewWidth + viewHeight * viewHeight) / 2.0);
    }
    return -1;
}
