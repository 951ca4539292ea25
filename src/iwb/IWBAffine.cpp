/*
 * Builds and multiplies 2-D affine matrices from angles in degrees, and splits a matrix back into
 * scales and an angle.
 */
#include "iwb/IWBAffine.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

}  // namespace

IWBAffine operator*(const IWBAffine& first, const IWBAffine& second)
{
    // Take scale(2, 2) * translate(10, 0): e is 2 * 10 + 0 + 0 = 20, so x = 1 becomes 22, moved
    // first and then doubled. The other order would give 12.
    return {first.a * second.a + first.c * second.b,
            first.b * second.a + first.d * second.b,
            first.a * second.c + first.c * second.d,
            first.b * second.c + first.d * second.d,
            first.a * second.e + first.c * second.f + first.e,
            first.b * second.e + first.d * second.f + first.f};
}

IWBAffine IWBP_AffineTranslate(double dx, double dy)
{
    return {1, 0, 0, 1, dx, dy};
}

IWBAffine IWBP_AffineScale(double sx, double sy)
{
    return {sx, 0, 0, sy, 0, 0};
}

IWBAffine IWBP_AffineRotate(double degrees, double cx, double cy)
{
    double cosine = std::cos(radians(degrees)), sine = std::sin(radians(degrees));
    IWBAffine rotation{cosine, sine, -sine, cosine, 0, 0};
    // Works from right to left: the centre goes to the origin, the turn happens there, and the
    // centre goes back, so (cx, cy) itself stays put.
    return IWBP_AffineTranslate(cx, cy) * rotation * IWBP_AffineTranslate(-cx, -cy);
}

IWBAffine IWBP_AffineSkewX(double degrees)
{
    return {1, 0, std::tan(radians(degrees)), 1, 0, 0};
}

IWBAffine IWBP_AffineSkewY(double degrees)
{
    return {1, std::tan(radians(degrees)), 0, 1, 0, 0};
}

IWBAffineParts IWBP_AffineDecompose(const IWBAffine& transform)
{
    double scaleX = std::hypot(transform.a, transform.b);
    double degrees = scaleX > 0 ? std::atan2(transform.b, transform.a) * 180.0 / kPi : 0;
    // The determinant carries the sign of a mirror: a = -1, d = 1 gives scaleX 1, 180 degrees and
    // scaleY -1. When a and b are both 0 there is no angle and nothing to divide by, so the length
    // of (c, d) is used.
    double scaleY = scaleX > 0 ? transform.determinant() / scaleX : std::hypot(transform.c, transform.d);
    return {scaleX, scaleY, degrees};
}
