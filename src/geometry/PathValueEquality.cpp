/*
 * Gives paths an equality and a matching hash based on their elements alone. The hash uses only
 * the kinds and one coarse digit per point, so unequal paths may share a hash, but equal ones
 * cannot differ.
 */
#include "geometry/PathValueEquality.h"

#include <cmath>
#include <limits>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// bits must lie in 1..31, since a shift by 32 is undefined.
quint32 rotl(quint32 value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

// The leading decimal digit of |x| + |y|, masked to three bits; 0 for the origin.
quint32 leadingDigit(QPointF p)
{
    // For (3, -40) the sum is 43 and the digit 4; 8 and 9 are masked to 0 and 1. Absolute values
    // make -0.0 and 0.0 hash alike, as they compare equal.
    const double v = double(float(std::abs(float(p.x())) + std::abs(float(p.y()))));
    if (v == 0 || !std::isfinite(v))
        return 0;
    const double digit = std::trunc(v / std::pow(10.0, std::floor(std::log10(v))));
    if (!(digit > 0))
        return 0;
    const double saturated = digit >= double(std::numeric_limits<quint32>::max())
        ? double(std::numeric_limits<quint32>::max())
        : digit;
    return quint32(saturated) & 7u;
}

}  // namespace

bool hasEqualElements(const BezierPath& path, const BezierPath& other)
{
    // Also makes a path holding a NaN equal to itself, which the comparison below would deny.
    if (&path == &other)
        return true;
    if (path.elementCount() != other.elementCount())
        return false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const BezierPath::Element& a = path.elementAt(i);
        const BezierPath::Element& b = other.elementAt(i);
        if (a.type != b.type)
            return false;
        for (int k = 0; k < a.pointCount(); ++k) {
            if (a.points[k].x() != b.points[k].x() || a.points[k].y() != b.points[k].y())
                return false;
        }
    }
    return true;
}

// Each kind mixes in its own tag: 1 for a line, 2 for a curve, 3 for a close and, in effect, 0 for
// a move. A move to (3, -40) gives 4, and a line to (0, 20) then gives 17, rotated to 136, and
// finally 138.
quint32 elementHash(const BezierPath& path)
{
    quint32 h = 0;
    for (const BezierPath::Element& e : path.elements()) {
        switch (e.type) {
        case ElementType::MoveTo:
            h = rotl(h, 5) ^ leadingDigit(e.points[0]);
            break;
        case ElementType::LineTo:
            h = rotl(rotl(h, 2) ^ 1u, 3) ^ leadingDigit(e.points[0]);
            break;
        case ElementType::CurveTo:
            h = rotl(h, 2) ^ 2u;
            for (const QPointF& p : e.points)
                h = rotl(h, 3) ^ leadingDigit(p);
            break;
        case ElementType::Close:
            h = rotl(h, 2) ^ 3u;
            break;
        }
    }
    return h;
}
