/*
 * Names the line's own attributes, kind before points, for the base class.
 */
#include "model/QLLine.h"

QLLine::QLLine() = default;

QLLine::QLLine(const xmlChar*, const xmlChar** attributes, int count) : QLLine()
{
    // In this body virtual calls already reach QLLine's ownAttributes.
    readOwnAttributes(attributes, count);
}

QLLine::~QLLine() = default;

std::vector<QLAttribute*> QLLine::ownAttributes() const
{
    return {&mLineType, &mPointsAsString};
}
