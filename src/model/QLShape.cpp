#include "model/QLShape.h"

#include "model/QLColor.h"
#include "model/QLReplaceHeld.h"

QLShape::QLShape() : mFill(std::make_unique<QLFill>())
{
}

QLShape::~QLShape() = default;

void QLShape::setFill(QLFill* fill)
{
    replaceRequired(mFill, fill);
}

std::vector<QLAttribute*> QLShape::ownAttributes() const
{
    std::vector<QLAttribute*> attributes{mFill.get()};
    for (QLAttribute* attribute : outlineAttributes())
        attributes.push_back(attribute);
    return attributes;
}
