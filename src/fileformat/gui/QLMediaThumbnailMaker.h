#pragma once

#include "fileformat/QLThumbnailMaker.h"

// The previews beside saved selections made with the media banks' thumbnails.
class QLMediaThumbnailMaker : public QLThumbnailMaker {
public:
    // Registers the one maker with the lesson package writer, unless another is registered.
    static void registerWithFileFormat();

    bool createThumbnailForPath(const std::string& source, const std::string& destination) override;
};
