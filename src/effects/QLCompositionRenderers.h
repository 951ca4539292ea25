#pragma once

#include "effects/QLOfflineEffectRenderer.h"

// The renderers compositions name: "zoomBlur" (inputImage, amount → outputImage: each pixel
// the mean along the line towards the picture's centre, of length amount × its distance) and
// "motionBlur" (inputImage, radius, angle in degrees → outputImage: the mean along a line of
// length radius in that direction). Empty for another name.
QLOfflineEffectRenderer::Renderer compositionRendererNamed(const QString& name);
