/*
 * Adds pen type and points to a stroke's attributes and turns down every effect.
 */
#include "model/QLDrawing.h"

QLDrawing::QLDrawing() = default;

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
    // These point into the drawing itself, so they are valid only while it lives.
    return {&mPenType, &mPoints};
}
