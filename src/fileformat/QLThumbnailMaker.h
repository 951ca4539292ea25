#pragma once

#include "platform/RegisteredService.h"

#include <string>

// Makes the preview picture that stands beside a saved selection from its page thumbnail.
// Pictures need the graphical layer, which registers its maker at start-up; until then
// there is none and no preview is written.
class QLThumbnailMaker : public platform::RegisteredService<QLThumbnailMaker> {
public:
    virtual ~QLThumbnailMaker() = default;

    // Writes the picture that stands for `source` to `destination`; false when it cannot.
    virtual bool createThumbnailForPath(const std::string& source, const std::string& destination) = 0;
};
