/*
 * Gives the closed shapes their reading constructors, which start from default attributes and then
 * take values from the start tag.
 */
#include "model/QLShapes.h"

QLPolygonShape::QLPolygonShape() = default;

QLPolygonShape::~QLPolygonShape() = default;

void QLPolygonShape::replacePoints(QLPoints* points)
{
    mPoints.replace(points);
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

QLCyclicPolygon::QLCyclicPolygon() = default;

QLCyclicPolygon::QLCyclicPolygon(const xmlChar*, const xmlChar** attributes, int count)
    : QLCyclicPolygon()
{
    // By now the object is a QLCyclicPolygon, so outlineAttributes() resolves to the override that
    // includes Sides; during a base constructor it would not.
    readOwnAttributes(attributes, count);
}

QLCyclicPolygon::~QLCyclicPolygon() = default;

std::vector<QLAttribute*> QLCyclicPolygon::outlineAttributes() const
{
    // mSides is mutable so that this const method can hand out a writable pointer to it.
    return {points(), &mSides};
}

QLCircle::QLCircle(const xmlChar*, const xmlChar** attributes, int count)
{
    readOwnAttributes(attributes, count);
}
