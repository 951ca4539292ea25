#pragma once

#include "platform/RegisteredService.h"

#include "model/QLRect.h"

#include <memory>
#include <string>

// The picture work of an IWB save: the thumbnail as PNG and the size of a background image.
// Pictures need the graphical layer, which registers its service at start-up; without one
// no thumbnail can be made, so no IWB file is saved.
class QLCFFPictures : public platform::RegisteredService<QLCFFPictures> {
public:
    virtual ~QLCFFPictures() = default;

    // Writes the image at `source` to `target` as PNG; false when it cannot.
    virtual bool createPNGFile(const std::string& source, const std::string& target) = 0;
    // The image's width and height; null when the file is no image that can be read.
    virtual std::unique_ptr<QLRect> sizeForImageFromPath(const std::string& path) = 0;
};
