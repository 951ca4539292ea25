#pragma once

#include "../PictureFolder.h"

#include <vector>

// The toolbars' pictures, written under their resource names ("DrawingTool.png", ...).
std::vector<PictureFile> toolPictures();
// The pictures of an object's accelerator rows and the tick of its action list.
std::vector<PictureFile> contextPictures();
