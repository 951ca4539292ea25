/*
 * Intersects two cubics by cutting both into monotone pieces and halving each pair whose boxes
 * touch until one piece is nearly straight, then meeting the other with its chord. The parameters
 * found are mapped back to the whole curves, and meetings of nearly parallel curves are widened
 * into stretches. Results are merged in order of the first curve's parameter and overlapping ones
 * folded together. The growing result list is also read by the search, which skips pairs already
 * covered by stretches.
 */
#include "geometry/CubicPairIntersection.h"

#include "geometry/CubicEquation.h"
#include "geometry/PointFunctions.h"
#include "geometry/SegmentIntersections.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFlatness = 2e-5;
// Sine squared of at most 1/256, so tangents within about 3.6 degrees of each other count as
// parallel.
constexpr double kParallelCosineSquared = 255.0 / 256.0;
constexpr double kTogether = 0.0001;
constexpr double kCoalesceSlack = 1e-10;
// This budget is shared by all the piece pairs of one curve pair, since a single PairSearch serves
// them.
constexpr int kMaximumHalvings = 4096;

// A range of the whole curve's parameter, not of the parent piece's, at every depth of the search.
struct Piece {
    double start;
    double length;
};

// The parameters where one axis turns: roots of 3d t^2 + 2c t + b = 0.
int turningParameters(double b, double c, double d, double out[2])
{
    const double disc = c * c - 3 * b * d;
    if (disc < 0)
        return 0;
    if (disc == 0) {
        out[0] = -c / (3 * d);
        return 1;
    }
    // Giving the square root the sign of c avoids subtracting nearly equal numbers. With d = 0 the
    // first quotient is infinite, which monotonePieces drops, and b / q is the linear root: b = 1,
    // c = -1 gives q = 2 and 0.5.
    const double q = -(c + (c < 0 ? -1 : 1) * std::sqrt(disc));
    out[0] = q / (3 * d);
    out[1] = b / q;
    return 2;
}

// The ends may come in either order, because a second span is negative where the curves run in
// opposite directions.
bool within(double s, double l, double from, double to)
{
    return s >= std::min(from, to) && s + l <= std::max(from, to);
}

// Whether both pieces lie in stretches already found.
bool alreadyCovered(const QList<SegmentMeeting>& found, Piece p1, Piece p2)
{
    bool first = false;
    bool second = false;
    for (const SegmentMeeting& m : found) {
        if (m.firstSpan > 0 && within(p1.start, p1.length, m.firstParameter, m.firstParameter + m.firstSpan))
            first = true;
        if (m.secondSpan != 0) {
            if (within(p2.start, p2.length, m.secondParameter, m.secondParameter + m.secondSpan))
                second = true;
        } else if (p2.length == 0 && p2.start == m.secondParameter) {
            second = true;
        }
    }
    // The two pieces may be covered by different meetings. Single crossings do not cover a first
    // piece, so they never stop the search by themselves.
    return first && second;
}

bool boxesApart(const SegmentPolynomial& a, const SegmentPolynomial& b)
{
    // End points suffice for the box only because the pieces are monotone in x and y, which
    // halving preserves. Boxes that merely touch are not apart.
    const QPointF aEnd = a.pointAt(1);
    const QPointF bEnd = b.pointAt(1);
    const auto apart = [](double a0, double a1, double b0, double b1) {
        return !(std::max(a0, a1) >= std::min(b0, b1) && std::max(b0, b1) >= std::min(a0, a1));
    };
    return apart(a.a.x(), aEnd.x(), b.a.x(), bEnd.x()) || apart(a.a.y(), aEnd.y(), b.a.y(), bEnd.y());
}

double flatness(const SegmentPolynomial& piece)
{
    // Bounds the distance from the chord: the gap at t is t(1 - t) times the length of (c + d) + d
    // t, and t(1 - t) is at most 1/4.
    return (std::sqrt(SquaredLength(piece.c + piece.d)) + std::sqrt(SquaredLength(piece.d))) / 4;
}

double axis(QPointF p, int which)
{
    return which == 0 ? p.x() : p.y();
}

// Widens a meeting of nearly parallel curves into the stretch over which they stay within
// kTogether of each other.
void widenAlongTangent(const SegmentPolynomial& c1, const SegmentPolynomial& c2, SegmentMeeting& m)
{
    const QPointF d1 = c1.derivativeAt(m.firstParameter);
    const QPointF d2 = c2.derivativeAt(m.secondParameter);
    const double e = DotProduct(d1, d2);
    if (!(SquaredLength(d1) * SquaredLength(d2) * kParallelCosineSquared <= e * e))
        return;
    // These rates let one variable u move both points at about the same velocity from the meeting.
    // For d1 = (1, 0) and d2 = (2, 0), e is 2, k1 is 6 and k2 is 3, so both move by (6, 0). With
    // opposed tangents k2 is negative and the second parameter falls.
    const double k1 = SquaredLength(d2) + std::abs(e);
    const double k2 = signOf(e) * SquaredLength(d1) + e;
    // A zero derivative passes the test above as 0 <= 0 but makes one rate zero, which would
    // divide by zero below.
    if (k1 == 0 || k2 == 0)
        return;
    double lo = -INFINITY;
    double hi = INFINITY;
    // Narrows u to the range in which both parameters stay within 0..1. It contains 0, the meeting
    // itself.
    for (const auto& [t, k] : {std::pair(m.firstParameter, k1), std::pair(m.secondParameter, k2)}) {
        const double a = (0 - t) / k;
        const double b = (1 - t) / k;
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
    }
    if (!(lo <= hi))
        return;
    const SegmentPolynomial p1 = segmentPiece(c1, m.firstParameter, k1);
    const SegmentPolynomial p2 = segmentPiece(c2, m.secondParameter, k2);
    const SegmentPolynomial difference{p1.a - p2.a, p1.b - p2.b, p1.c - p2.c, p1.d - p2.d};
    for (int which = 0; which < 2; ++which) {
        const SegmentPolynomial over = segmentPiece(difference, lo, hi - lo);
        const double a = axis(over.a, which);
        const double b = axis(over.b, which);
        const double c = axis(over.c, which);
        const double d = axis(over.d, which);
        // These are the Bezier control values of the gap on one axis from lo to hi. The curve
        // stays within their range, so if all four are within kTogether, nothing needs trimming.
        const double controls[4] = {a, a + b / 3, a + (2 * b + c) / 3, a + b + c + d};
        if (std::all_of(std::begin(controls), std::end(controls),
                        [](double v) { return v >= -kTogether && v <= kTogether; }))
            continue;
        for (double level : {-kTogether, kTogether}) {
            const double coefficients[4] = {axis(difference.a, which) - level, axis(difference.b, which),
                                            axis(difference.c, which), axis(difference.d, which)};
            double roots[3];
            int multiplicities[3];
            const int count = solveCubic(coefficients, roots, multiplicities);
            // Keeps the crossings of the limit nearest to u = 0 on each side: roots -0.2, 0.1 and
            // 0.3 in -1..1 leave -0.2..0.1. The second axis trims what the first has left.
            for (int r = 0; r < count; ++r) {
                if (roots[r] > 0 && roots[r] < hi)
                    hi = roots[r];
                else if (roots[r] < 0 && roots[r] > lo)
                    lo = roots[r];
            }
        }
    }
    const auto clampUnit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    const double firstStart = clampUnit(m.firstParameter + k1 * lo);
    const double firstEnd = clampUnit(m.firstParameter + k1 * hi);
    const double secondStart = clampUnit(m.secondParameter + k2 * lo);
    const double secondEnd = clampUnit(m.secondParameter + k2 * hi);
    const auto sideAt = [&](double u, double t) {
        const QPointF tangent = c1.derivativeAt(t);
        const QPointF gap = difference.pointAt(u);
        return signOf(tangent.x() * gap.y() - tangent.y() * gap.x());
    };
    const int before = sideAt(lo, firstStart);
    const int after = sideAt(hi, firstEnd);
    m.firstParameter = firstStart;
    m.firstSpan = firstEnd - firstStart;
    m.secondParameter = secondStart;
    m.secondSpan = secondEnd - secondStart;
    // The sides were measured along the first curve. Where the second runs the other way, its ends
    // change places and left and right swap, hence the exchange and the negation.
    m.sideBefore = m.secondSpan < 0 ? -after : before;
    m.sideAfter = m.secondSpan < 0 ? -before : after;
}

// Searches one curve pair recursively. It holds references, so the curves and the list must
// outlive it, and meetings the caller adds between searches are seen by alreadyCovered.
class PairSearch {
public:
    PairSearch(const SegmentPolynomial& first, const SegmentPolynomial& second, const QList<SegmentMeeting>& found)
        : mFirst(first), mSecond(second), mFound(found)
    {
    }

    QList<SegmentMeeting> search(Piece p1, Piece p2, int depth) const
    {
        QList<SegmentMeeting> result;
        if (alreadyCovered(mFound, p1, p2))
            return result;
        const SegmentPolynomial c1 = segmentPiece(mFirst, p1.start, p1.length);
        const SegmentPolynomial c2 = segmentPiece(mSecond, p2.start, p2.length);
        if (boxesApart(c1, c2))
            return result;
        const double f1 = flatness(c1);
        const double f2 = flatness(c2);
        if (f1 >= kFlatness && f2 >= kFlatness && depth < kMaximumSubdivisionDepth && mHalvings < kMaximumHalvings) {
            ++mHalvings;
            const Piece a1{p1.start, p1.length / 2};
            const Piece b1{p1.start + p1.length / 2, p1.length / 2};
            const Piece a2{p2.start, p2.length / 2};
            const Piece b2{p2.start + p2.length / 2, p2.length / 2};
            // Both halves of the second curve can meet the same half of the first at interleaved
            // parameters, so each result is merged by order instead of just appended.
            result = search(a1, a2, depth + 1);
            appendMerged(result, search(a1, b2, depth + 1));
            QList<SegmentMeeting> later = search(b1, a2, depth + 1);
            appendMerged(later, search(b1, b2, depth + 1));
            appendMerged(result, later);
            return result;
        }
        if (f1 < f2) {
            // Here the first piece serves as the line, so the meetings come with the curves' roles
            // exchanged; turnedRound restores them before the mapping below.
            intersectionsBetweenCurveAndLine(c2, straightSegment(c1.a, c1.pointAt(1)), result);
            for (SegmentMeeting& m : result)
                m = turnedRound(m);
        } else {
            intersectionsBetweenCurveAndLine(c1, straightSegment(c2.a, c2.pointAt(1)), result);
        }
        // Meetings are relative to the pieces: 0.4 on a piece from 0.25 of length 0.25 is 0.35 on
        // the curve. This must precede the widening, which takes whole-curve parameters.
        for (SegmentMeeting& m : result) {
            m.firstParameter = std::clamp(p1.start + p1.length * m.firstParameter, 0.0, 1.0);
            m.firstSpan *= p1.length;
            m.secondParameter = std::clamp(p2.start + p2.length * m.secondParameter, 0.0, 1.0);
            m.secondSpan *= p2.length;
            widenAlongTangent(mFirst, mSecond, m);
        }
        return result;
    }

    static void appendMerged(QList<SegmentMeeting>& run, const QList<SegmentMeeting>& more)
    {
        const qsizetype length = run.size();
        run.append(more);
        mergeSortedMeetings(run, length);
    }

private:
    const SegmentPolynomial& mFirst;
    const SegmentPolynomial& mSecond;
    const QList<SegmentMeeting>& mFound;
    // Curves that run together overlap in every pair of neighbouring pieces, so the pairs
    // grow with each level; past this many halvings the pieces count as flat.
    mutable int mHalvings = 0;
};

bool overlaps(double s1, double e1, double s2, double e2)
{
    return std::min(s1, e1) <= std::max(s2, e2) + kCoalesceSlack && std::min(s2, e2) <= std::max(s1, e1) + kCoalesceSlack;
}

void fold(SegmentMeeting& k, const SegmentMeeting& m)
{
    const double firstEnd = std::max(k.firstParameter + k.firstSpan, m.firstParameter + m.firstSpan);
    k.firstParameter = std::min(k.firstParameter, m.firstParameter);
    k.firstSpan = firstEnd - k.firstParameter;
    // Negating a falling second range makes it rise, so min and max serve both directions. Joining
    // 0.8 with span -0.3 and 0.5 with span -0.2 gives -0.8 to -0.3, stored as 0.8 with span -0.5.
    const double direction = k.secondSpan < 0 ? -1 : 1;
    const double kStart = k.secondParameter * direction;
    const double kEnd = (k.secondParameter + k.secondSpan) * direction;
    const double mStart = m.secondParameter * direction;
    const double mEnd = (m.secondParameter + m.secondSpan) * direction;
    if (mStart < kStart)
        k.sideBefore = m.sideBefore;
    if (mEnd > kEnd)
        k.sideAfter = m.sideAfter;
    const double start = std::min(kStart, mStart) * direction;
    const double end = std::max(kEnd, mEnd) * direction;
    k.secondParameter = start;
    k.secondSpan = end - start;
}

// Needs the list sorted by first parameter, since the inner loop stops at the first meeting
// starting beyond k's end. That end is read anew each time because folding can move it.
void coalesce(QList<SegmentMeeting>& infos)
{
    for (qsizetype k = 0; k < infos.size(); ++k) {
        qsizetype m = k + 1;
        while (m < infos.size()
               && infos[m].firstParameter <= infos[k].firstParameter + infos[k].firstSpan + kCoalesceSlack) {
            const SegmentMeeting& a = infos[k];
            const SegmentMeeting& b = infos[m];
            if (overlaps(a.firstParameter, a.firstParameter + a.firstSpan, b.firstParameter, b.firstParameter + b.firstSpan)
                && overlaps(a.secondParameter, a.secondParameter + a.secondSpan, b.secondParameter,
                            b.secondParameter + b.secondSpan)
                && (signOf(a.secondSpan) == signOf(b.secondSpan) || (b.firstSpan == 0 && b.secondSpan == 0))) {
                // The removal comes last because b refers into the list. The next meeting then
                // moves to index m, so m stays.
                fold(infos[k], b);
                infos.removeAt(m);
            } else {
                ++m;
            }
        }
    }
}

}  // namespace

QList<std::pair<double, double>> monotonePieces(const SegmentPolynomial& curve)
{
    QList<double> cuts;
    for (int which = 0; which < 2; ++which) {
        double roots[2];
        const int count = turningParameters(axis(curve.b, which), axis(curve.c, which), axis(curve.d, which), roots);
        for (int i = 0; i < count; ++i)
            if (roots[i] > 0 && roots[i] < 1)
                cuts.append(roots[i]);
    }
    // Sorting lets unique drop a parameter where x and y turn together, which would make an empty
    // piece. Cuts at 0.3 and 0.7 give (0, 0.3), (0.3, 0.4), (0.7, 0.3).
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QList<std::pair<double, double>> pieces;
    double start = 0;
    for (double cut : cuts) {
        pieces.append({start, cut - start});
        start = cut;
    }
    pieces.append({start, 1 - start});
    return pieces;
}

int intersectionsBetweenCurveAndCurve(const SegmentPolynomial& first, const SegmentPolynomial& second,
                                      QList<SegmentMeeting>& out)
{
    const QList<std::pair<double, double>> pieces1 = monotonePieces(first);
    const QList<std::pair<double, double>> pieces2 = monotonePieces(second);
    QList<SegmentMeeting> infos;
    const PairSearch pairs(first, second, infos);
    for (const auto& [s1, l1] : pieces1) {
        for (const auto& [s2, l2] : pieces2)
            PairSearch::appendMerged(infos, pairs.search({s1, l1}, {s2, l2}, 0));
        // Neighbouring pieces can report the same meeting at their shared end. Folding now, not
        // after the loops, also gives the next first piece whole stretches to be tested against.
        coalesce(infos);
    }
    out.append(infos);
    return int(infos.size());
}
