#pragma once

// Picture files converted and measured for the interchange export.

#include "model/QLRect.h"

#include <memory>
#include <string>

namespace QLUtility {

// Writes the image at `source` to `destination` as PNG, upright; the destination is
// replaced only when the whole file was written. False when the image cannot be read or
// the PNG cannot be written.
bool CreatePNGFile(const std::string& source, const std::string& destination);

// A rectangle at 0, 0 with the upright width and height of the image at the path; null
// when the file is not an image that can be read.
std::unique_ptr<QLRect> SizeForImageFromPath(const std::string& path);

}  // namespace QLUtility
