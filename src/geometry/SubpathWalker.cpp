/*
 * Steps through one sub-path as a small state machine: start() loads the move, and each next()
 * shifts the old end into the new start and reads one element. The walk keeps a pointer to the
 * path, so the path must outlive it and stay unchanged.
 */
#include "geometry/SubpathWalker.h"

using platform::BezierPath;

bool SubpathWalker::start(const BezierPath& path, int startIndex, bool closesImplicitly)
{
    if (startIndex < 0 || startIndex >= path.elementCount() - 1
        || path.elementAt(startIndex).type != ElementType::MoveTo)
        return false;
    mPath = &path;
    mLimit = path.elementCount();
    mIndex = startIndex;
    mClosesImplicitly = closesImplicitly;
    mSubpathStart = path.elementAt(startIndex).points[0];
    mType = ElementType::MoveTo;
    // The move's point fills slot 1 as well, because the first next() takes its start from
    // segmentEnd().
    mPoints = {mSubpathStart, mSubpathStart, QPointF(), QPointF()};
    return true;
}

void SubpathWalker::becomeClose()
{
    mType = ElementType::Close;
    mPoints[1] = mSubpathStart;
    // Cleared so that the closing segment is produced once; the Close type then makes next()
    // answer false.
    mClosesImplicitly = false;
}

bool SubpathWalker::endSubpath()
{
    if (mClosesImplicitly) {
        becomeClose();
        return true;
    }
    // Steps back onto the last real segment, so segmentIndex() stays valid after the walk.
    --mIndex;
    mPath = nullptr;
    return false;
}

bool SubpathWalker::next()
{
    if (mPath == nullptr || mType == ElementType::Close)
        return false;
    // Must come before mType changes, since segmentEnd() picks slot 3 or 1 by the old type.
    mPoints[0] = segmentEnd();
    ++mIndex;
    if (mIndex >= mLimit)
        return endSubpath();
    const BezierPath::Element& e = mPath->elementAt(mIndex);
    switch (e.type) {
    case ElementType::LineTo:
        mType = e.type;
        mPoints[1] = e.points[0];
        return true;
    case ElementType::CurveTo:
        mType = e.type;
        mPoints[1] = e.points[0];
        mPoints[2] = e.points[1];
        mPoints[3] = e.points[2];
        return true;
    case ElementType::Close:
        mLimit = mIndex + 1;
        becomeClose();
        return true;
    case ElementType::MoveTo:
        mLimit = mIndex;
        return endSubpath();
    }
    return false;
}

SegmentPolynomial SubpathWalker::polynomial() const
{
    if (isCurve())
        return cubicSegment(mPoints[0], mPoints[1], mPoints[2], mPoints[3]);
    return straightSegment(mPoints[0], mPoints[1]);
}

bool SubpathWalker::closesSubpath() const
{
    if (mType == ElementType::Close)
        return true;
    // Reads mPath, which endSubpath() clears, so ask only while next() has answered true.
    const int following = mIndex + 1;
    return following >= mPath->elementCount() || mPath->elementAt(following).type == ElementType::MoveTo;
}
