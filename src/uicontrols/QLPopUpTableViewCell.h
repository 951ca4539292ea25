#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Draws one row of a pop-up list: grey under the pointer, white otherwise; line widths
// with a bar of their width, font names beside a sample in their own font.
class QLPopUpTableViewCell {
public:
    enum class Kind { Text, FontName, LineWidth };

    static constexpr qreal kFontSampleOffset = 300;
    static inline const QString kFontSample = QStringLiteral("AaBbCcDdEeFfGg");

    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mIsInTrackingMode = tracking; }

    // Middle grey under the pointer.
    static QColor highlightColour();
    // The font of the rows' own text.
    static QFont font();
    // The sample font of a font-list row: the family at 11 points (9 for "Zapfino").
    static QFont sampleFont(const QString& family);

    void drawWithFrame(QPainter& painter, const QRectF& frame, const QString& text, Kind kind, bool rightToLeft) const;

private:
    bool mIsInTrackingMode = false;
};
