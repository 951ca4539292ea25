#pragma once

#include "hubmenu/QLRecentDocumentsList.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Color;
class UserDefaults;
}  // namespace platform

// The user-defaults keys of the settings singletons, and of the recent documents list.
inline const QString kDefaultToolbarLocation = QStringLiteral("Default toolbar location");
inline const QString kDefaultSaveLocation = QStringLiteral("Default save location");
inline const QString kDefaultVoice = QStringLiteral("Default Voice location");
inline const QString kDefaultFontName = QStringLiteral("Default font name");
inline const QString kDefaultFontSize = QStringLiteral("Default font size");
inline const QString kDefaultAudioDevice = QStringLiteral("Default Audio device");
inline const QString kDefaultVideoDevice = QStringLiteral("Default Video device");
inline const QString kDefaultFillColor = QStringLiteral("Default fill color");
inline const QString kDefaultBorderColor = QStringLiteral("Default border color");
inline const QString kDefaultTextFillColor = QStringLiteral("Default text fill color");
inline const QString kDefaultTextBorderColor = QStringLiteral("Default text border color");
inline const QString kPageSize = QStringLiteral("Page size");
inline const QString kPageOrientation = QStringLiteral("Page orientation");

// The settings singletons and the user defaults: registered defaults for missing keys,
// reading at start-up, writing back at quit.
namespace QLPreferences {

constexpr int kRecentDocumentsLimit = 10;
// A font size that is not positive reads as this (0 would hide new text).
constexpr int kFallbackFontSize = 24;

// Registers a default for each general and speech key that holds no value.
void loadDefaultSettings(platform::UserDefaults& defaults);
// Reads the settings into the singletons; answers the recent documents list, its 10 newest.
QStringList readPreference(const platform::UserDefaults& defaults);
// Writes the singletons back and synchronises.
void savePreference(platform::UserDefaults& defaults);

// Text forms in the user defaults: "{1024, 768}" (the zero size when the text is not
// one), and a colour as its four components in the C locale.
QString stringFromSize(QSizeF size);
QSizeF sizeFromString(const QString& text);
QString stringFromColor(const platform::Color& colour);
std::optional<platform::Color> colorFromString(const QString& text);

}  // namespace QLPreferences
