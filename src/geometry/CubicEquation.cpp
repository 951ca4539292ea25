/*
 * Solves by the degree the coefficients leave: linear, quadratic, or cubic by Cardano's method,
 * with a trigonometric form for three distinct roots. Each branch stores its roots through put,
 * which also carries the count. A constant polynomial, even zero, gives no roots.
 */
#include "geometry/CubicEquation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kZeroDiscriminant = 1e-10;

int put(double roots[3], int multiplicities[3], int count, double root, int multiplicity)
{
    roots[count] = root;
    multiplicities[count] = multiplicity;
    return count + 1;
}

}  // namespace

int solveCubic(const double coefficients[4], double roots[3], int multiplicities[3])
{
    const double c0 = coefficients[0];
    const double c1 = coefficients[1];
    const double c2 = coefficients[2];
    const double c3 = coefficients[3];
    if (c3 == 0 && c2 == 0)
        return c1 == 0 ? 0 : put(roots, multiplicities, 0, -c0 / c1, 1);
    if (c3 == 0) {
        const double disc = c1 * c1 - 4 * c2 * c0;
        if (std::abs(disc) < kZeroDiscriminant)
            return put(roots, multiplicities, 0, -c1 / (2 * c2), 2);
        if (disc < 0)
            return 0;
        const double root = std::sqrt(disc);
        const int count = put(roots, multiplicities, 0, (-c1 - root) / (2 * c2), 1);
        return put(roots, multiplicities, count, (-c1 + root) / (2 * c2), 1);
    }
    // With t = (y - a) / 3 the equation becomes y^3 + 3py + 2q = 0, and the sign of q^2 + p^3
    // tells how many real roots there are. The branches store y / 3; the last loop subtracts a /
    // 3.
    const double a = c2 / c3;
    const double b = c1 / c3;
    const double c = c0 / c3;
    const double q = (2 * a * a * a - 9 * a * b + 27 * c) / 2;
    const double p = 3 * b - a * a;
    const double disc = q * q + p * p * p;
    int count = 0;
    if (std::abs(disc) < kZeroDiscriminant) {
        if (q != 0) {
            const double r = std::cbrt(-q);
            count = put(roots, multiplicities, count, 2 * r / 3, 1);
            count = put(roots, multiplicities, count, -r / 3, 2);
        } else {
            count = put(roots, multiplicities, count, 0, 3);
        }
    } else if (disc < 0) {
        // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. For t^3
        // - 6t^2 + 11t - 6, q is 0, p is -3 and phi is pi/6, so the roots come as 1, 0, -1 and the
        // shift by 2 makes them 3, 2, 1.
        const double phi = std::acos(std::clamp(-q / std::sqrt(-p * p * p), -1.0, 1.0)) / 3;
        const double k = 2 * std::sqrt(-p) / 3;
        count = put(roots, multiplicities, count, k * std::cos(phi), 1);
        count = put(roots, multiplicities, count, -k * std::cos(phi + std::numbers::pi / 3), 1);
        count = put(roots, multiplicities, count, -k * std::cos(phi - std::numbers::pi / 3), 1);
    } else {
        const double root = std::sqrt(disc);
        count = put(roots, multiplicities, count, (std::cbrt(root - q) - std::cbrt(root + q)) / 3, 1);
    }
    for (int i = 0; i < count; ++i)
        roots[i] -= a / 3;
    return count;
}
