#include "model/QLDrawing.h"

QLDrawing::QLDrawing()
    : mPenType(std::make_unique<QLPenType>()), mPoints(std::make_unique<QLPoints>())
{
}

QLDrawing::QLDrawing(const xmlChar*, const xmlChar** attributes, int count) : QLDrawing()
{
    readOwnAttributes(attributes, count);
}

QLDrawing::~QLDrawing() = default;

bool QLDrawing::setEffect(QLEffectModel*)
{
    return false;
}

std::vector<QLAttribute*> QLDrawing::ownAttributes() const
{
    return {mPenType.get(), mPoints.get()};
}
