#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// Text fitting of the widgets and cards.
namespace QLWidgetText {

// The size aspect-fitted and centred in the rectangle; an empty size gives an empty
// rectangle at the rectangle's corner.
QRectF aspectFitRect(QSizeF size, const QRectF& rect);
// The largest whole size from 1 to 10000 at which the string in the named font is no taller
// than the area (and, with widthToo, no wider); 0 for a zero area or when size 1 does not fit.
int fontSizeForArea(QSizeF area, const QString& string, const QString& fontName, bool widthToo);
// The string's size in the named font at a pixel size.
QSizeF sizeOfString(const QString& string, const QString& fontName, int size, bool bold = false);

}  // namespace QLWidgetText
