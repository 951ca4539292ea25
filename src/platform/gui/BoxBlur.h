#pragma once

class QImage;

namespace platform {

// Each pixel becomes the mean of the (2 radius + 1)² square around it, pixels beyond the
// picture counting as clear; premultiplied ARGB32 in and out, running sums, so the cost does
// not grow with the radius. A radius of 0 or less gives the picture itself.
QImage boxBlur(const QImage& picture, int radius);

}  // namespace platform
