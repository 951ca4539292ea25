#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// Plain geometry and text measuring for pictures and texts that fill a frame. Font sizes
// are in page units: a size of 12 draws text 12 units high (12 pixels at 100 %).
class QLDrawingUtilities {
public:
    // The largest rectangle of the size's aspect ratio inside the rectangle, centred in it;
    // an empty rectangle at its centre for a size without an aspect ratio.
    static QRectF aspectFitRect(QSizeF size, const QRectF& rect);
    // The largest whole font size from 1 to 10000 at which the string, drawn in the named
    // font, is neither wider nor taller than the area; 0 when even size 1 does not fit or
    // the area is zero.
    static double fontSizeForAreaSize(QSizeF area, const QString& string, const QString& fontName);
    // The same with the height alone; the width counts only for the zero area.
    static double fontSizeForHeight(QSizeF area, const QString& string, const QString& fontName);
    // The string's size, line by line, in the named font at a size (at least 1).
    static QSizeF sizeOfString(const QString& string, const QString& fontName, int size, bool bold = false);
    static constexpr int kLargestFontSize = 10000;
};
