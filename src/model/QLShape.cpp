/*
 * Combines the fill colour with the attributes that each concrete shape supplies, Fill first; the
 * returned pointers stay owned by the shape.
 */
#include "model/QLShape.h"


QLShape::QLShape() = default;

QLShape::~QLShape() = default;

void QLShape::setFill(QLFill* fill)
{
    mFill.replace(fill);
}

std::vector<QLAttribute*> QLShape::ownAttributes() const
{
    std::vector<QLAttribute*> attributes{mFill.get()};
    for (QLAttribute* attribute : outlineAttributes())
        attributes.push_back(attribute);
    return attributes;
}
