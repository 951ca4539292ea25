#pragma once

#include "platform/gui/Color.h"

#include <QMap>
#include <QMetaType>
#include <QString>

#include <memory>

// A window is about to close: posted for every top-level window that closes, and by the
// colour picker panel when it ends (object the panel's controller, or none).
inline const QString kQLWindowWillClose = QStringLiteral("QLWindowWillClose");
inline const QString kCurrentSelectedColorKey = QStringLiteral("CurrentSelectedColor");
inline const QString kEyeDropperSelectedKey = QStringLiteral("EyeDropperSelected");

inline const QString kUpdateShadowColor = QStringLiteral("UPDATE_SHADOW_COLOR");
inline const QString kQLColorPickerWillUpdateLastFourColors = QStringLiteral("QLColorPickerWillUpdateLastFourColors");
inline const QString kLastFourColorsKey = QStringLiteral("LastFourColors");

// The last four chosen colours under "1" (oldest) to "4" (newest), shared by reference.
using QLLastFourColors = QMap<QString, platform::Color>;
using QLSharedLastFourColors = std::shared_ptr<QLLastFourColors>;
Q_DECLARE_METATYPE(QLSharedLastFourColors)
