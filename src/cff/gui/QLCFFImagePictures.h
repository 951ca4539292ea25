#pragma once

#include "cff/QLCFFPictures.h"

// The IWB export's pictures made with the platform's image reading and writing.
class QLCFFImagePictures : public QLCFFPictures {
public:
    bool createPNGFile(const std::string& source, const std::string& target) override;
    std::unique_ptr<QLRect> sizeForImageFromPath(const std::string& path) override;
};
