#pragma once

#include "platform/ArchiveRegistry.h"

namespace platform {

// Megabytes an image read from outside input may take when decoded.
inline constexpr int kImageAllocationLimitMB = 256;

// Registers the graphical value types that archives carry inside QVariant:
// "color" (platform::Color as four numbers), "image" (QImage as PNG data, read back
// with an allocation limit) and "bezierpath" (platform::BezierPath with its settings).
void addGuiValueTypes(ArchiveRegistry& registry);

}  // namespace platform
