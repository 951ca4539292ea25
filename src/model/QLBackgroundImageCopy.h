#pragma once

#include <memory>

class QLBackgroundImage;

// Copies Style, Path, HorizontalPosition and VerticalPosition of `given` into `own`, which is
// made first when absent. The caller keeps `given`; null, or `own` itself, changes nothing.
void copyBackgroundImage(std::unique_ptr<QLBackgroundImage>& own, const QLBackgroundImage* given);
