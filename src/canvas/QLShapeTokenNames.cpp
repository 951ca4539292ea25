/*
 * Holds the registered names table in a plain pointer, null until setShared, not owned.
 */
#include "canvas/QLShapeTokenNames.h"

namespace {

QLShapeTokenNames* gShared = nullptr;

}  // namespace

QLShapeTokenNames* QLShapeTokenNames::shared()
{
    return gShared;
}

void QLShapeTokenNames::setShared(QLShapeTokenNames* names)
{
    gShared = names;
}
