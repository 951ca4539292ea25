#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;

// What a cell shows of its row, and the state flags common to the panel's cells. A list
// has one cell per column for all its rows: its delegate sets every value and flag before
// each row is drawn.
class QLHubMenuCell {
public:
    virtual ~QLHubMenuCell() = default;

    const QString& stringValue() const { return mStringValue; }
    void setStringValue(const QString& text) { mStringValue = text; }
    const QImage& image() const { return mImage; }
    void setImage(const QImage& image) { mImage = image; }
    bool isEnabled() const { return mIsEnabled; }
    void setEnabled(bool enabled) { mIsEnabled = enabled; }
    // The font and colour of the text (the primary titles').
    void setTextAttributes(const QFont& font, const QColor& colour);
    const QFont& font() const { return mFont; }
    const QColor& textColour() const { return mTextColour; }

    bool isInTrackingMode() const { return mIsTracking; }
    void setIsInTrackingMode(bool tracking) { mIsTracking = tracking; }
    bool isInTrackingModeOfKey() const { return mIsInTrackingModeOfKey; }
    void setIsInTrackingModeOfKey(bool key) { mIsInTrackingModeOfKey = key; }

    // Draws the row's share of the cell into frame (top-left coordinates); column is the
    // identifier of the column the cell draws.
    virtual void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& column) = 0;

    // The key row's dashed outline: (0.17, 0.55, 1.0), width 2, 2 on and 2 off.
    static void drawKeyOutline(QPainter& painter, const QPolygonF& line);
    static QColor keyOutlineColour();
    // The outline share of an image column: a bracket open to the right (the row's left
    // edge) or open to the left (its right edge).
    static QPolygonF bracketOpenToTheRight(const QRectF& frame);
    static QPolygonF bracketOpenToTheLeft(const QRectF& frame);

protected:
    // The text's line height: the cell's own height.
    qreal textHeight() const;
    // The cell's image fitted into the frame, centred, never enlarged.
    void drawImage(QPainter& painter, const QRectF& frame) const;

private:
    QString mStringValue;
    QImage mImage;
    QFont mFont;
    QColor mTextColour = Qt::black;
    bool mIsEnabled = true;
    bool mIsTracking = false;
    bool mIsInTrackingModeOfKey = false;
};
