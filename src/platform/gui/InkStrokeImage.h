#pragma once

#include "platform/gui/InkRecognizer.h"

#include <QImage>

namespace platform {

// The strokes drawn black on white in a grey image, scaled so that the phrase is
// kInkImageTextHeight pixels high (narrower when it would be wider than kInkImageMaxWidth),
// with a white margin around it. A null image for no points. Safe on any thread.
inline constexpr int kInkImageTextHeight = 48;
inline constexpr int kInkImageMaxWidth = 4000;
QImage inkStrokeImage(const QList<InkStroke>& strokes);

}  // namespace platform
