#pragma once

#include <QImage>

// A reflection of the image: of its own size, the source kept only under a white gradient
// (alpha 0.7 to clear, at 45 degrees) over the bottom fraction of its height, so that it
// fades out upwards.
QImage reflectedImage(const QImage& source, double amountReflected);
