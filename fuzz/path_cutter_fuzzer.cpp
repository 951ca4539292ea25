// fuzz-links: ql_geometry
// Reads two paths from arbitrary bytes, a stroke and an eraser, and cuts, divides, traces
// and intersects them. Coordinates are raw floats, so NaN, infinities and huge values come
// up; every piece that comes back must hold finite points.

#include "geometry/PathCrossingTrace.h"
#include "geometry/PathCutting.h"
#include "geometry/PathIntersections.h"
#include "platform/gui/BezierPath.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using platform::BezierPath;

// Enough elements for every kind of meeting, few enough that a run stays quick.
constexpr int kMaximumElements = 16;

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size) {}

    std::uint8_t byte() { return mOffset < mSize ? mData[mOffset++] : 0; }

    double coordinate()
    {
        float value = 0;
        if (mOffset + sizeof value <= mSize) {
            std::memcpy(&value, mData + mOffset, sizeof value);
            mOffset += sizeof value;
        }
        return value;
    }

    QPointF point()
    {
        const double x = coordinate();
        return QPointF(x, coordinate());
    }

private:
    const std::uint8_t* mData;
    std::size_t mSize;
    std::size_t mOffset = 0;
};

BezierPath readPath(Reader& in)
{
    BezierPath path;
    path.setLineWidth(in.coordinate());
    const int count = in.byte() % (kMaximumElements + 1);
    for (int i = 0; i < count; ++i) {
        switch (in.byte() % 4) {
        case 0:
            path.moveTo(in.point());
            break;
        case 1:
            path.lineTo(in.point());
            break;
        case 2: {
            const QPointF c1 = in.point();
            const QPointF c2 = in.point();
            path.curveTo(in.point(), c1, c2);
            break;
        }
        default:
            path.close();
            break;
        }
    }
    return path;
}

void checkFinite(const BezierPath& path)
{
    for (const BezierPath::Element& e : path.elements())
        for (int i = 0; i < e.pointCount(); ++i)
            if (!std::isfinite(e.points[i].x()) || !std::isfinite(e.points[i].y()))
                std::abort();
}

void checkPieces(const std::optional<QList<BezierPath>>& pieces)
{
    if (pieces)
        for (const BezierPath& piece : *pieces)
            checkFinite(piece);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader in(data, size);
    const BezierPath stroke = readPath(in);
    const BezierPath eraser = readPath(in);
    isIntersectsWithPath(eraser, stroke);
    checkPieces(removeIntersectionWithPath(stroke, eraser));
    checkPieces(dividePathWithPath(stroke, eraser));
    allIntersectionsWithPath(stroke, stroke);
    performBooleanOp(stroke, eraser);
    return 0;
}
