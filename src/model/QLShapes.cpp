#include "model/QLShapes.h"

#include "model/QLReplaceHeld.h"

QLPolygonShape::QLPolygonShape() : mPoints(std::make_unique<QLPoints>())
{
}

QLPolygonShape::~QLPolygonShape() = default;

void QLPolygonShape::replacePoints(QLPoints* points)
{
    replaceRequired(mPoints, points);
}

QLCross::QLCross(const xmlChar*, const xmlChar** attributes, int count)
{
    readOwnAttributes(attributes, count);
}

QLStar::QLStar(const xmlChar*, const xmlChar** attributes, int count)
{
    readOwnAttributes(attributes, count);
}

QLParallelogram::QLParallelogram(const xmlChar*, const xmlChar** attributes, int count)
{
    readOwnAttributes(attributes, count);
}

QLCyclicPolygon::QLCyclicPolygon() : mSides(std::make_unique<QLSides>())
{
}

QLCyclicPolygon::QLCyclicPolygon(const xmlChar*, const xmlChar** attributes, int count)
    : QLCyclicPolygon()
{
    readOwnAttributes(attributes, count);
}

QLCyclicPolygon::~QLCyclicPolygon() = default;

std::vector<QLAttribute*> QLCyclicPolygon::outlineAttributes() const
{
    return {points(), mSides.get()};
}

QLCircle::QLCircle(const xmlChar*, const xmlChar** attributes, int count)
{
    readOwnAttributes(attributes, count);
}
