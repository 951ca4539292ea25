/*
 * Keeps the shared instance in a file-local pointer, null until setShared sets it.
 */
#include "cff/QLCFFPictures.h"

namespace {
QLCFFPictures* gSharedPictures = nullptr;
}

QLCFFPictures* QLCFFPictures::shared()
{
    return gSharedPictures;
}

void QLCFFPictures::setShared(QLCFFPictures* pictures)
{
    gSharedPictures = pictures;
}
