#pragma once

#include <QImage>

// A 1000 × 750 ARGB32 premultiplied picture of coloured blocks with a noisy blue, the same
// on every call.
QImage benchPicture();
