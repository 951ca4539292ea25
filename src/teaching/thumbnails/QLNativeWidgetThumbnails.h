#pragma once

// Registers the resource tree of the maths-widget presets' thumbnails
// (":/Quillora/NativeWidgets/"), drawn at build time. Called once at start-up, before a
// wizard is made.
void loadNativeWidgetThumbnails();
