#pragma once

#include "canvas/QLDocumentStyleNotifications.h"

// A colour picked with the eye dropper: "SelectedColorInDrawingView" (platform::Color) and
// "ControlForEyeDropper" (0 line, 1 fill), and the lesson under kCurrentDocumentKey.
inline const QString kColorDidSelectedInDrawingView = QStringLiteral("ColorDidSelectedInDrawingView");
inline const QString kSelectedColorInDrawingViewKey = QStringLiteral("SelectedColorInDrawingView");
inline const QString kControlForEyeDropperKey = QStringLiteral("ControlForEyeDropper");
