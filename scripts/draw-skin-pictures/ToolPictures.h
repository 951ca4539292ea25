#pragma once

#include "../PictureFolder.h"

#include <vector>

// The toolbars' pictures, written under their resource names ("DrawingTool.png", ...).
std::vector<PictureFile> toolPictures();
