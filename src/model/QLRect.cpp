/*
 * Compares edges, not sizes: (0, 0, 10, 10) and (5, 5, 10, 10) give (0, 0, 15, 15).
 */
#include "model/QLRect.h"

#include <algorithm>

QLRect QLRect::rectUnion(const QLRect& other) const
{
    double left = std::min(mLeft, other.mLeft);
    double top = std::min(mTop, other.mTop);
    double right = std::max(mLeft + mWidth, other.mLeft + other.mWidth);
    double bottom = std::max(mTop + mHeight, other.mTop + other.mHeight);
    return {left, top, right - left, bottom - top};
}
