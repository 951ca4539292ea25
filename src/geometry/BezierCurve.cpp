/*
 * Evaluates and splits Bezier curves of up to degree 5 and finds the point of a cubic nearest to a
 * given point. The search turns that question into a degree 5 polynomial in Bezier form, whose
 * roots are the parameters where the line to the point is square to the curve. Root finding halves
 * this polynomial with Bezier itself until a piece is simple enough to read a root from it. The
 * functions share only constants, so calls need no order.
 */
#include "geometry/BezierCurve.h"

#include "geometry/PointFunctions.h"
#include "platform/Precondition.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxDepth = 64;
const double kEpsilon = std::ldexp(1.0, -65);

// Products of the cubic's Bernstein weights: row j for derivative point j, column i for
// curve point i.
constexpr double kWeights[3][4] = {
    {1.0, 0.6, 0.3, 0.1},
    {0.4, 0.6, 0.6, 0.4},
    {0.1, 0.3, 0.6, 1.0},
};

// Zero counts as positive, so coefficients -1, 0, 2 give one crossing. With no crossing the curve,
// held within the hull of its coefficients, does not pass through zero.
int crossingCount(const QPointF* w, int degree)
{
    int crossings = 0;
    bool negative = w[0].y() < 0.0;
    for (int i = 1; i <= degree; ++i) {
        const bool next = w[i].y() < 0.0;
        if (next != negative)
            ++crossings;
        negative = next;
    }
    return crossings;
}

// Expects a single crossing: the end coefficients then differ in sign, so a is not zero and can
// divide.
bool flatEnough(const QPointF* w, int degree)
{
    const QPointF& first = w[0];
    const QPointF& last = w[degree];
    const double a = first.y() - last.y();
    const double b = last.x() - first.x();
    const double c = first.x() * last.y() - last.x() * first.y();
    const double ab = a * a + b * b;
    double maxAbove = 0.0;
    double maxBelow = 0.0;
    for (int i = 1; i < degree; ++i) {
        const double distance = a * w[i].x() + b * w[i].y() + c;
        if (distance > 0.0)
            maxAbove = std::max(maxAbove, distance * distance / ab);
        else if (distance < 0.0)
            maxBelow = std::min(maxBelow, -(distance * distance / ab));
    }
    const double intercept1 = (c + maxAbove) / -a;
    const double intercept2 = (c + maxBelow) / -a;
    const double error = 0.5 * (std::max(intercept1, intercept2) - std::min(intercept1, intercept2));
    return error < kEpsilon;
}

// Where the chord meets y = 0: ends (0, -1) and (1, 3) give (1 * -1 - 4 * 0) / -4 = 0.25.
double chordIntercept(const QPointF* w, int degree)
{
    const double xnm = w[degree].x() - w[0].x();
    const double ynm = w[degree].y() - w[0].y();
    return (xnm * w[0].y() - ynm * w[0].x()) / -ynm;
}

void findRoots(const QPointF* w, int degree, int depth, std::vector<double>& roots)
{
    const int crossings = crossingCount(w, degree);
    if (crossings == 0)
        return;
    if (depth >= kMaxDepth) {
        // Also for two or more crossings, which would otherwise split without end where
        // the polynomial touches zero.
        roots.push_back((w[0].x() + w[degree].x()) / 2.0);
        return;
    }
    if (crossings == 1 && flatEnough(w, degree)) {
        roots.push_back(chordIntercept(w, degree));
        return;
    }
    QPointF left[kBezierMaxDegree + 1];
    QPointF right[kBezierMaxDegree + 1];
    Bezier(w, degree, 0.5, left, right);
    // Left before right, so roots are collected in rising x.
    findRoots(left, degree, depth + 1, roots);
    findRoots(right, degree, depth + 1, roots);
}

// Squared distance worked out in single precision, as the search compares it.
double squaredDistance(QPointF a, QPointF b)
{
    return static_cast<double>(static_cast<float>(DiffPointSquaredLength(a, b)));
}

}  // namespace

QPointF Bezier(const QPointF* v, int degree, double t, QPointF* left, QPointF* right)
{
    QL_PRECONDITION(degree >= 0 && degree <= kBezierMaxDegree);
    QPointF table[kBezierMaxDegree + 1][kBezierMaxDegree + 1];
    for (int j = 0; j <= degree; ++j)
        table[0][j] = v[j];
    for (int i = 1; i <= degree; ++i)
        for (int j = 0; j <= degree - i; ++j)
            table[i][j] = table[i - 1][j] * (1.0 - t) + table[i - 1][j + 1] * t;
    // The first column holds the left half's points and the diagonal the right half's. v was
    // copied into the table first, so an output may overwrite it.
    if (left != nullptr)
        for (int j = 0; j <= degree; ++j)
            left[j] = table[j][0];
    if (right != nullptr)
        for (int j = 0; j <= degree; ++j)
            right[j] = table[degree - j][j];
    return table[degree][0];
}

double BezierSlope(const QPointF v[4], double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const QPointF c = (v[1] - v[0]) * 3.0;
    const QPointF b = (v[2] - v[1]) * 3.0 - c;
    const QPointF a = v[3] - v[0] - c - b;
    const QPointF tangent = a * (3.0 * t * t) + b * (2.0 * t) + c;
    return std::atan2(tangent.y(), tangent.x());
}

QPointF NearestPointOnCurve(QPointF p, const QPointF v[4], double* t)
{
    QPointF c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = v[i] - p;
    QPointF d[3];
    for (int j = 0; j < 3; ++j)
        d[j] = (v[j + 1] - v[j]) * 3.0;

    // A cubic times its quadratic derivative has degree 5, hence six coefficients. x runs evenly
    // over 0..1, so the x where y crosses zero is the curve parameter itself.
    QPointF w[6];
    for (int k = 0; k <= 5; ++k) {
        w[k] = QPointF(k / 5.0, 0.0);
        // Keeps j = k - i within 0..2: for k = 3, i runs 1..3 and j 2..0.
        for (int i = std::max(0, k - 2); i <= std::min(k, 3); ++i) {
            const int j = k - i;
            w[k].ry() += DotProduct(d[j], c[i]) * kWeights[j][i];
        }
    }
    std::vector<double> candidates;
    findRoots(w, 5, 0, candidates);

    // The nearest point may be an end, where the line to p need not be square to the curve, so
    // both ends compete with the roots.
    double bestT = 0.0;
    double best = squaredDistance(p, v[0]);
    for (double candidate : candidates) {
        const double distance = squaredDistance(p, Bezier(v, 3, candidate));
        // On a tie the candidate found earlier stays.
        if (distance < best) {
            best = distance;
            bestT = candidate;
        }
    }
    if (squaredDistance(p, v[3]) < best)
        bestT = 1.0;
    if (t != nullptr)
        *t = bestT;
    return Bezier(v, 3, bestT);
}

int FindRoots(const QPointF* w, int degree, double* t, int depth)
{
    QL_PRECONDITION(degree >= 1 && degree <= kBezierMaxDegree);
    std::vector<double> roots;
    findRoots(w, degree, depth, roots);
    // t needs room for kBezierMaxRoots values; any surplus is dropped from the end of the list.
    const int count = std::min(static_cast<int>(roots.size()), kBezierMaxRoots);
    std::copy_n(roots.begin(), count, t);
    return count;
}
