#pragma once

#include <QImage>

// The pictures of the settings tabs' option cells, drawn here: a page with a picture on it.
namespace settingspictures {

// Stretch option 0 own size, 1 whole page, 2 fitted, 3 filled.
QImage stretchOption(int code);
// Position 0-8 in reading order of a 3 x 3 grid.
QImage imagePosition(int code);

}  // namespace settingspictures
