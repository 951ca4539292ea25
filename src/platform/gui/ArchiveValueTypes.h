#pragma once

#include "platform/ArchiveRegistry.h"

namespace platform {

// Registers the graphical value types that archives carry inside QVariant:
// "color" (platform::Color as four numbers) and "image" (QImage as PNG data, read back
// with an allocation limit).
void addGuiValueTypes(ArchiveRegistry& registry);

}  // namespace platform
