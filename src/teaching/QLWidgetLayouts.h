#pragma once

#include "factory/QLTeachingObjectMaker.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Most number labels, ticks or grid lines a widget has; a widget that would need more
// opens without labels or picture.
inline constexpr int kQLMaximumWidgetLabels = 10000;

// One number label of a widget: its text and its box on the page.
struct QLWidgetLabelPlace {
    QString text;
    QRectF rect;
};

// The layouts of the number line, number grid and graph: each widget's natural size on a
// page (an empty page size sets no limit) and where its number labels go when its top-left
// corner is at a point. Values the widget cannot draw give a zero size and no labels; no
// layout makes more than kQLMaximumWidgetLabels labels.
namespace QLWidgetLayouts {

// The box of a label's text in the labels' font (Arial 12); the style does not count.
QSizeF boundOfString(const QString& text);

// Number line: one tick every 40 units from x 40, the line 80 high.
inline constexpr double kNumberLineSpacing = 40.0;
inline constexpr double kNumberLineHeight = 80.0;
bool isDrawable(const QLNumberLineValues& values);
QSizeF numberLineSize(const QLNumberLineValues& values, QSizeF pageSize);
// The x of every tick, in the line's own units.
QList<double> numberLineTicks(const QLNumberLineValues& values);
QList<QLWidgetLabelPlace> numberLineLabels(const QLNumberLineValues& values, QPointF topLeft, QSizeF pageSize);

// Number grid: cells of 35 units; the numbering follows from the step and the columns.
inline constexpr double kNumberGridSpacing = 35.0;
bool isDrawable(const QLNumberGridValues& values);
QSizeF numberGridSize(const QLNumberGridValues& values, QSizeF pageSize);
// The numbers of the first `count` cells, row by row.
QList<int> numberGridNumbers(const QLNumberGridValues& values, int count);
QList<QLWidgetLabelPlace> numberGridLabels(const QLNumberGridValues& values, QPointF topLeft, QSizeF pageSize);

// Graph: cells of 30 units; one grid line per division, a number on every step's line.
inline constexpr double kGraphSpacing = 30.0;
bool isDrawable(const QLGraphValues& values);
// Grid lines across each axis.
int graphLinesX(const QLGraphValues& values);
int graphLinesY(const QLGraphValues& values);
bool isNumberOnBottom(const QLGraphValues& values);
bool isNumberOnLeft(const QLGraphValues& values);
QSizeF graphSize(const QLGraphValues& values, QSizeF pageSize);
QList<QLWidgetLabelPlace> graphLabels(const QLGraphValues& values, QPointF topLeft, QSizeF pageSize);

}  // namespace QLWidgetLayouts
