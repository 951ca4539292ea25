#pragma once

// The filters' arithmetic as bare scanline loops on ARGB32 premultiplied pictures, the
// baselines the filter and effect benchmarks run beside the real thing.

#include <QImage>
#include <QPointF>

#include "platform/gui/Color.h"

namespace bare {

QImage colorControls(const QImage& in, float saturation, float brightness, float contrast);
QImage invert(const QImage& in);
QImage monochrome(const QImage& in, platform::Color tone, float intensity);
QImage falseColor(const QImage& in, platform::Color dark, platform::Color light);
QImage scaleColours(const QImage& in, float scale);
QImage pixellate(const QImage& in, double scale, QPointF centre);
QImage twirl(const QImage& in, QPointF centre, float radius, float angle);
// The ring of the picture's extent at the time and width (target = picture, no shading).
QImage ripple(const QImage& in, QPointF centre, float time, float width, float scale);
QImage boxBlur(const QImage& in, int radius);
QImage addition(const QImage& top, const QImage& background);
QImage mask(const QImage& in, platform::Color colour, float threshold);
QImage wave(const QImage& in, float strength, float variance);
// The composition blurs: means of resampled copies of the picture.
QImage zoomBlur(const QImage& in, float amount);
QImage motionBlur(const QImage& in, float radius, float degrees);

}  // namespace bare
