/*
 * Compares what two paths stroke, regardless of the order and direction of drawing. Each segment
 * becomes a string key built from its rounded points, and the keys are counted in a hash, so a
 * segment stroked twice differs from the same one stroked once.
 */
#include "geometry/PathStrokeSegments.h"

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// Five decimals let nearly equal points share a key: 0.123456 and 0.123461 both become 0.12346.
QString roundedStringForPoint(QPointF p)
{
    return QString::asprintf("{%.5f,%.5f}", p.x(), p.y());
}

}  // namespace

QHash<QString, int> countedSetOfEncodedStrokeSegments(const BezierPath& path)
{
    QHash<QString, int> counted;
    QPointF current;
    QPointF closingPoint;
    bool closingPointKnown = false;
    auto addLine = [&](QPointF end) {
        if (end.x() == current.x() && end.y() == current.y())
            return;
        const QString a = roundedStringForPoint(current);
        const QString b = roundedStringForPoint(end);
        // The smaller string goes first, so (1, 0) to (0, 0) and its reverse give the same key.
        ++counted[a.compare(b) <= 0 ? a + b : b + a];
        current = end;
    };
    for (const BezierPath::Element& e : path.elements()) {
        switch (e.type) {
        case ElementType::MoveTo:
            current = e.points[0];
            if (!closingPointKnown) {
                closingPoint = current;
                closingPointKnown = true;
            }
            break;
        case ElementType::LineTo:
            addLine(e.points[0]);
            break;
        case ElementType::Close:
            addLine(closingPoint);
            break;
        case ElementType::CurveTo: {
            const QString s[4] = {roundedStringForPoint(current), roundedStringForPoint(e.points[0]),
                                  roundedStringForPoint(e.points[1]), roundedStringForPoint(e.points[2])};
            // Reversing a curve reverses all four points. When both ends round alike, as in a
            // loop, the controls decide the direction; if those match too, both directions spell
            // the same key.
            const int ends = s[0].compare(s[3]);
            const bool reverse = ends > 0 || (ends == 0 && s[1].compare(s[2]) > 0);
            ++counted[reverse ? s[3] + s[2] + s[1] + s[0] : s[0] + s[1] + s[2] + s[3]];
            current = e.points[2];
            break;
        }
        }
    }
    return counted;
}

bool strokesSimilarlyIgnoringEndcaps(const BezierPath& path, const BezierPath& other)
{
    return countedSetOfEncodedStrokeSegments(path) == countedSetOfEncodedStrokeSegments(other);
}
