/*
 * Converts integer colour components to fractions: 255 becomes 1.0, 51 becomes 0.2.
 */
#include "uicontrols/QLColorCreation.h"

platform::Color colorWithIntegralRed(int red, int green, int blue, double alpha)
{
    // The double divisor avoids integer division, which would turn 51 into 0.
    return platform::Color(float(red / 255.0), float(green / 255.0), float(blue / 255.0), float(alpha));
}
