#pragma once

namespace platform {
class ArchiveRegistry;
}

// Registers what page archives hold: the graphical value types, the canvas object
// classes, the layer classes and the page. Higher subsystems add their own classes
// (actions, effects, widgets) to the same registry.
void addCanvasClasses(platform::ArchiveRegistry& registry);
