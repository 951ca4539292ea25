/*
 * Finds meetings by reducing each pair to cross and dot products of the power-basis coefficients.
 * Two lines become a pair of ratios, and nearly parallel ones go on to collinearOverlap. A cubic
 * against a line becomes one cubic equation, whose roots are then checked against the line's
 * extent. A cubic against itself is solved directly.
 */
#include "geometry/SegmentIntersections.h"

#include "geometry/CubicEquation.h"
#include "geometry/PointFunctions.h"

#include <utility>
#include <array>
#include <cmath>

namespace {

constexpr double kParallel = 1e-10;
constexpr double kPointSquaredLength = 1e-20;

double cross(QPointF u, QPointF v)
{
    return u.x() * v.y() - u.y() * v.x();
}

// n / m lies in 0..1, decided without dividing.
bool ratioInUnit(double n, double m)
{
    if (m > 0)
        return n >= 0 && n <= m;
    if (m < 0)
        return n <= 0 && n >= m;
    // A zero m means parallel directions or a segment of no length; only a zero n passes, so
    // parallel lines that lie apart stop here.
    return n == 0;
}

bool inWindow(double t)
{
    return t >= -kParameterSlack && t <= 1 + kParameterSlack;
}

SegmentMeeting meeting(double first, double second, double firstSpan, double secondSpan, int before, int after)
{
    SegmentMeeting m;
    m.firstParameter = first;
    m.secondParameter = second;
    m.firstSpan = firstSpan;
    m.secondSpan = secondSpan;
    m.sideBefore = before;
    m.sideAfter = after;
    return m;
}

int collinearOverlap(const SegmentPolynomial& a, const SegmentPolynomial& b, QList<SegmentMeeting>& out)
{
    const double w = SquaredLength(b.b);
    // u and v place the two ends of a along b, scaled by w: 0 is b's start and w its end. On the x
    // axis, a from 0 to 10 and b from 15 to 5 give w = 100, u = 150, v = 50, and a meeting at
    // (0.5, 1) with spans 0.5 and -0.5.
    const double u = DotProduct(a.a - b.a, b.b);
    const double v = DotProduct(a.a + a.b - b.a, b.b);
    if ((u < 0 && v < 0) || (u > w && v > w))
        return 0;
    const double a2 = SquaredLength(a.b);
    if (w <= kPointSquaredLength) {
        if (a2 <= kPointSquaredLength) {
            if (a.a != b.a)
                return 0;
            out.append(meeting(0, 0, 1, 1, 0, 0));
            return 1;
        }
        const double along = DotProduct(b.a - a.a, a.b);
        if (along < 0 || along > a2)
            return 0;
        out.append(meeting(along / a2, 0, 0, 1, 0, 0));
        return 1;
    }
    // Comparing before dividing makes an a of no length yield 1 instead of 0 / 0.
    const auto onA = [a2](double numerator) { return std::abs(numerator) >= a2 ? 1.0 : numerator / a2; };
    const double pS = onA(DotProduct(b.a - a.a, a.b));
    const double pE = onA(DotProduct(b.a + b.b - a.a, a.b));
    const auto onB = [w](double value) { return std::abs(value) >= std::abs(w) ? 1.0 : value / w; };
    double startA, startB, endA, endB;
    if (u > w) {
        startA = pE;
        startB = 1;
    } else if (u >= 0) {
        startA = 0;
        startB = onB(u);
    } else {
        startA = pS;
        startB = 0;
    }
    if (v >= w) {
        endA = pE;
        endB = 1;
    } else if (v >= 0) {
        endA = 1;
        endB = onB(v);
    } else {
        endA = pS;
        endB = 0;
    }
    out.append(meeting(startA, startB, endA - startA, endB - startB, 0, 0));
    return 1;
}

// A cubic polynomial's value and derivatives.
double valueAt(const std::array<double, 4>& k, double t)
{
    return k[0] + (k[1] + (k[2] + k[3] * t) * t) * t;
}

double slopeAt(const std::array<double, 4>& k, double t)
{
    return k[1] + (2 * k[2] + 3 * k[3] * t) * t;
}

double bendAt(const std::array<double, 4>& k, double t)
{
    return 2 * k[2] + 6 * k[3] * t;
}

}  // namespace

int intersectionsBetweenLineAndLine(const SegmentPolynomial& first, const SegmentPolynomial& second,
                                    QList<SegmentMeeting>& out)
{
    const QPointF offset = second.a - first.a;
    const double m = cross(first.b, second.b);
    // nA / m and nB / m are the parameters of the crossing: (0,0)-(2,0) against (1,-1)-(1,1) gives
    // m = 4 and nA = nB = 2, so 0.5 on both.
    const double nA = cross(offset, second.b);
    const double nB = cross(offset, first.b);
    if (!ratioInUnit(nA, m) || !ratioInUnit(nB, m))
        return 0;
    if (std::abs(m) > kParallel) {
        const int side = m > 0 ? 1 : -1;
        out.append(meeting(nA / m, nB / m, 0, 0, side, side));
        return 1;
    }
    return collinearOverlap(first, second, out);
}

int intersectionsBetweenCurveAndLine(const SegmentPolynomial& curve, const SegmentPolynomial& line,
                                     QList<SegmentMeeting>& out)
{
    const QPointF delta = line.b;
    const double w = SquaredLength(delta);
    if (!(w >= kPointSquaredLength))
        return 0;
    const std::array<QPointF, 4> k = {curve.a - line.a, curve.b, curve.c, curve.d};
    std::array<double, 4> along{};
    std::array<double, 4> across{};
    for (int i = 0; i < 4; ++i) {
        along[i] = DotProduct(k[i], delta) / w;
        across[i] = k[i].y() * delta.x() - k[i].x() * delta.y();
    }
    double roots[3];
    int multiplicities[3];
    const int count = solveCubic(across.data(), roots, multiplicities);
    int order[3] = {0, 1, 2};
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && roots[order[j]] < roots[order[j - 1]]; --j)
            std::swap(order[j], order[j - 1]);
    int found = 0;
    for (int r = 0; r < count; ++r) {
        // The root is rounded to single precision before along is evaluated, so both reported
        // parameters belong to the same t. Neither is clamped to 0..1.
        const double t = static_cast<float>(roots[order[r]]);
        if (!inWindow(t))
            continue;
        const double s = valueAt(along, t);
        if (!inWindow(s))
            continue;
        int before = 0;
        int after = 0;
        switch (multiplicities[order[r]]) {
        case 1:
            // The slope of across is the cross product of line and curve directions; sides take
            // them in the reverse order, hence the minus.
            before = after = -signOf(slopeAt(across, t));
            break;
        case 2:
            // At a double root the curve touches and turns back. A positive bend means across was
            // falling before the touch, which is side 1.
            before = bendAt(across, t) < 0 ? -1 : 1;
            after = -before;
            break;
        default:
            before = after = -signOf(across[3]);
            break;
        }
        out.append(meeting(t, s, 0, 0, before, after));
        ++found;
    }
    return found;
}

int intersectionsBetweenCurveAndSelf(const SegmentPolynomial& curve, QList<SegmentMeeting>& out)
{
    const QPointF b = curve.b;
    const QPointF c = curve.c;
    const QPointF d = curve.d;
    // A coordinate whose derivative has no real root is monotonic, and such a curve cannot come
    // back to a point it has passed.
    if (3 * b.x() * d.x() > c.x() * c.x() || 3 * b.y() * d.y() > c.y() * c.y())
        return 0;
    const double g = b.y() * d.x() - b.x() * d.y();
    const double h = 2 * (d.y() * c.x() - d.x() * c.y());
    if (!(std::abs(g) < std::abs(h)))
        return 0;
    // Equating the points at l - r and l + r gives l from the cross product with d and o = r * r
    // from the one with c. Control points (0,0), (3,4), (-2,4), (1,0) give g = 192, h = 384, n =
    // 180, so l = 0.5, o = 0.1875 and parameters near 0.067 and 0.933.
    const double l = g / h;
    if (l < 0)
        return 0;
    const double n = b.x() * c.y() - c.x() * b.y();
    const double o = 2 * n / h - 3 * l * l;
    if (!(o > 0))
        return 0;
    const double r = std::sqrt(o);
    if (l < r || l + r > 1)
        return 0;
    const int side = signOf(-3 * g * l + 2 * n - 3 * o * h);
    out.append(meeting(l - r, l + r, 0, 0, side, side));
    return 1;
}
