#pragma once

#include <QImage>

// The picture of a sliding or secondary toolbar's close button, "CloseToolbar": turned
// upside down (made once) while the toolbars are at the top; null when there is none.
QImage closeToolbarPicture();
