#include "model/QLLine.h"

QLLine::QLLine()
    : mLineType(std::make_unique<QLLineType>()),
      mPointsAsString(std::make_unique<QLPointsAsString>())
{
}

QLLine::QLLine(const xmlChar*, const xmlChar** attributes, int count) : QLLine()
{
    readOwnAttributes(attributes, count);
}

QLLine::~QLLine() = default;

std::vector<QLAttribute*> QLLine::ownAttributes() const
{
    return {mLineType.get(), mPointsAsString.get()};
}
