#pragma once

namespace platform {
class ArchiveRegistry;
}

// Registers the canvas object classes for archiving under their class names.
void addDrawableClasses(platform::ArchiveRegistry& registry);
