/*
 * Holds the one process-wide maker pointer, null until setShared stores a maker.
 */
#include "fileformat/QLThumbnailMaker.h"

namespace {
QLThumbnailMaker* gSharedMaker = nullptr;
}

QLThumbnailMaker* QLThumbnailMaker::shared()
{
    return gSharedMaker;
}

void QLThumbnailMaker::setShared(QLThumbnailMaker* maker)
{
    gSharedMaker = maker;
}
