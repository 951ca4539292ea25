#pragma once

namespace platform {
class ArchiveRegistry;
}

// Registers the effect and action classes for archiving under their class names.
void addEffectsClasses(platform::ArchiveRegistry& registry);
