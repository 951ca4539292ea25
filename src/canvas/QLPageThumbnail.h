#pragma once

#include "canvas/QLPaintRecording.h"

#include <QImage>

class QLCanvasDrawing;

// A page's thumbnail (createThumbNailImage's drawing) recorded on the page's thread, so that
// another thread can paint it while the page changes or goes. Empty for a page too large or
// empty to draw; painting an empty recording gives a null image.
QLPaintRecording recordPageThumbnail(QLCanvasDrawing& page);
QImage paintPageThumbnail(const QLPaintRecording& recording);
