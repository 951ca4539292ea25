#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// Draws one row of a context-menu list: an icon column, the text, the triangle of a group
// and the highlight of the row under the pointer or the keyboard.
class QLAcceleratorTextCell {
public:
    static constexpr qreal imageBoundaryWidth() { return 10; }
    static constexpr qreal textOffset() { return 8; }
    static constexpr QSizeF imageSize() { return {32, 32}; }
    static constexpr qreal disclosureTriangeWidth() { return 15; }
    // The icon column, reserved even without an icon.
    static constexpr qreal imageColumnWidth() { return imageSize().width() + 2 * imageBoundaryWidth(); }

    static QFont font();
    static QColor trackingColour();
    static QColor rowColour();

    const QImage& image() const { return mImage; }
    void setImage(const QImage& image) { mImage = image; }
    const QString& text() const { return mText; }
    void setText(const QString& text) { mText = text; }
    bool isInTrackingMode() const { return mTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mTrackingMode = tracking; }
    bool isGroup() const { return mIsGroup; }
    void setIsGroup(bool group) { mIsGroup = group; }
    bool isEnabled() const { return mIsEnabled; }
    void setIsEnabled(bool enabled) { mIsEnabled = enabled; }

    void drawWithFrame(QPainter& painter, const QRectF& frame, bool rightToLeft) const;

private:
    QImage mImage;
    QString mText;
    bool mTrackingMode = false;
    bool mIsGroup = false;
    bool mIsEnabled = true;
};
