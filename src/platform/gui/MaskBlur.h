#pragma once

class QColor;
class QImage;

namespace platform {

// The largest blur radius, in pixels, that blurMask applies.
inline constexpr double kMaximumBlurRadius = 100.0;

// Softens an 8-bit alpha mask (QImage::Format_Alpha8; other formats are converted) in
// place with three box passes each way, close to a Gaussian of standard deviation radius / 2,
// so nothing spreads further than 2 * radius. Pixels beyond the mask count as clear. A radius
// of 0 or less leaves the mask as it is; one above kMaximumBlurRadius is cut to it.
void blurMask(QImage& mask, double radius);

// The mask in the colour: each pixel is the colour with its alpha times the mask's
// (premultiplied ARGB32).
QImage tintedMask(const QImage& mask, const QColor& colour);

}  // namespace platform
