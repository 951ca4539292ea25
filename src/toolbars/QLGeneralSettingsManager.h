/*
 * Keeps settings as plain values in memory behind getters and setters. The constructor is private
 * and copying is deleted, so callers share the one instance that sharedManager() returns. Setters
 * store what they are given without a range check or a notification, so a reader learns of a
 * change when it next calls the getter.
 */
#pragma once

#include "platform/gui/Color.h"

#include <QSizeF>
#include <QString>

#include <optional>

// The teacher's general settings while the program runs: read from the user defaults at
// start-up, written back at quit, edited only by the settings window. Main thread only.
class QLGeneralSettingsManager {
public:
    // Toolbar locations and page orientations.
    static constexpr int kToolbarsAtBottom = 0;
    static constexpr int kToolbarsAtTop = 1;
    // Landscape is 0, so a zeroed integer means landscape although a fresh instance starts at
    // kPortrait.
    static constexpr int kLandscape = 0;
    static constexpr int kPortrait = 1;

    static QLGeneralSettingsManager& sharedManager();

    QLGeneralSettingsManager(const QLGeneralSettingsManager&) = delete;
    QLGeneralSettingsManager& operator=(const QLGeneralSettingsManager&) = delete;

    QString saveLocation() const { return mDefaultSaveLocation; }
    void setSaveLocation(const QString& path) { mDefaultSaveLocation = path; }
    QString fontName() const { return mFontName; }
    void setFontName(const QString& name) { mFontName = name; }
    // Zero until a size is set, so a caller needs a fallback of its own before using it as a real
    // size.
    quint32 fontSize() const { return mFontSize; }
    void setFontSize(quint32 size) { mFontSize = size; }
    int toolbarLocation() const { return mDefaultToolbarLocation; }
    void setToolbarLocation(int location) { mDefaultToolbarLocation = location; }
    std::optional<platform::Color> fillColor() const { return mFillColor; }
    // Passing std::nullopt clears the colour, which is distinct from storing a transparent one.
    void setFillColor(const std::optional<platform::Color>& colour) { mFillColor = colour; }
    std::optional<platform::Color> borderColor() const { return mBorderColor; }
    void setBorderColor(const std::optional<platform::Color>& colour) { mBorderColor = colour; }
    std::optional<platform::Color> textFillColor() const { return mTextFillColor; }
    void setTextFillColor(const std::optional<platform::Color>& colour) { mTextFillColor = colour; }
    std::optional<platform::Color> textBorderColor() const { return mTextBorderColor; }
    void setTextBorderColor(const std::optional<platform::Color>& colour) { mTextBorderColor = colour; }
    QSizeF pageSize() const { return mPageSize; }
    void setPageSize(QSizeF size) { mPageSize = size; }
    int pageOrientation() const { return mOrientation; }
    // Stored apart from the page size: changing the orientation does not swap width and height.
    void setPageOrientation(int orientation) { mOrientation = orientation; }

    // Width only; zero until measured.
    QSizeF fontWindowSize() const { return mFontWindowSize; }
    void setFontWindowSize(QSizeF size) { mFontWindowSize = size; }

    // Back to the values of a fresh instance (tests).
    void reset();

private:
    QLGeneralSettingsManager() = default;

    QString mDefaultSaveLocation;
    QString mFontName;
    quint32 mFontSize = 0;
    int mDefaultToolbarLocation = kToolbarsAtBottom;
    std::optional<platform::Color> mFillColor;
    std::optional<platform::Color> mBorderColor;
    std::optional<platform::Color> mTextFillColor;
    std::optional<platform::Color> mTextBorderColor;
    QSizeF mPageSize{1024, 768};
    int mOrientation = kPortrait;
    // A default QSizeF has width and height -1, so test for an unmeasured window with width() <= 0
    // and not by comparing with zero.
    QSizeF mFontWindowSize;
};
