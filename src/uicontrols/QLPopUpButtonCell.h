#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Draws a pop-up button: the three-part field, for line widths a green sample bar of the
// chosen width in the left third, and the chosen entry's text.
class QLPopUpButtonCell {
public:
    struct State {
        bool enabled = true;
        bool focused = false;
        bool lineWidths = false;
        bool rightToLeft = false;
    };

    // Null until an entry is shown.
    const QString& cellString() const { return mCellString; }
    void setCellString(const QString& text) { mCellString = text; }

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const State& state) const;

private:
    QString mCellString;
};
