#pragma once

#include "platform/gui/Color.h"

#include <QSizeF>
#include <QString>

// The lesson-wide page settings that the settings window edits: new pages take them, and
// opening a lesson fills them from its file.
class QLDocumentSettings {
public:
    QSizeF documentPageSize() const { return mPageSize; }
    void setDocumentPageSize(QSizeF size) { mPageSize = size; }
    // 1 portrait, 0 landscape.
    int documentPageOrientation() const { return mPageOrientation; }
    void setDocumentPageOrientation(int orientation) { mPageOrientation = orientation; }
    QString documentBackgroundImagePath() const { return mBackgroundImagePath; }
    void setDocumentBackgroundImagePath(const QString& path) { mBackgroundImagePath = path; }
    // 0 none, 1 fill, 2 uniform, 3 uniform to fill.
    int documentImageStretchOptions() const { return mImageStretchOptions; }
    void setDocumentImageStretchOptions(int options) { mImageStretchOptions = options; }
    // 0-8: row * 3 + column, row 0 at the top.
    int documentBackgroundImagePosition() const { return mBackgroundImagePosition; }
    void setDocumentBackgroundImagePosition(int position) { mBackgroundImagePosition = position; }
    platform::Color documentBackgroundColor() const { return mBackgroundColor; }
    void setDocumentBackgroundColor(const platform::Color& colour) { mBackgroundColor = colour; }

private:
    QSizeF mPageSize = QSizeF(1024, 768);
    int mPageOrientation = 0;
    QString mBackgroundImagePath;
    int mImageStretchOptions = 0;
    int mBackgroundImagePosition = 0;
    platform::Color mBackgroundColor = platform::Color::whiteColor();
};
