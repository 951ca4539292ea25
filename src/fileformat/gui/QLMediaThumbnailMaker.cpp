/*
 * Plugs the media thumbnail code into the shared thumbnail maker slot.
 */
#include "fileformat/gui/QLMediaThumbnailMaker.h"

#include "model/gui/QLMediaThumbnails.h"

void QLMediaThumbnailMaker::registerWithFileFormat()
{
    // Static, because the registered pointer has to outlive this call.
    static QLMediaThumbnailMaker maker;
    if (QLThumbnailMaker::shared() == nullptr)
        QLThumbnailMaker::setShared(&maker);
}

bool QLMediaThumbnailMaker::createThumbnailForPath(const std::string& source, const std::string& destination)
{
    return QLUtility::CreateThumbnailForPath(source, destination);
}
