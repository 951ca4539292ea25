#pragma once

#include "platform/ArchiveRegistry.h"

namespace platform {

// Registers the graphical value types that archives carry inside QVariant:
// "color" (platform::Color as four numbers), "image" (QImage as PNG data, read back
// with an allocation limit) and "bezierpath" (platform::BezierPath with its settings).
void addGuiValueTypes(ArchiveRegistry& registry);

}  // namespace platform
