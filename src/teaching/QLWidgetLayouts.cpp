/*
 * Works out the sizes, tick positions and label places of number lines, number grids and graphs
 * from their values alone. Each kind has an isDrawable test that bounds its count; where it fails
 * the size is 0 by 0 and no labels come out, which also keeps the loops finite. Grid and graph
 * labels start from the size after it was capped to the page, so they cover only the cells or
 * lines that fit. An empty page size means no cap.
 */
#include "teaching/QLWidgetLayouts.h"

#include "model/QLNumberFormatting.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

// The count as a double, so that a huge one is seen before it is cut to an int.
double tickCount(double start, double end, double step)
{
    // Both ends count: 0 to 10 by 2 gives 5 + 1 = 6.
    return (end - start) / step + 1;
}

double lineCount(double start, double end, double step, unsigned divisions)
{
    // Each step is cut into divisions: 0 to 10 by 2 with 2 divisions gives 10 lines and the first
    // one, 11. A part of a division at the end is dropped.
    return std::trunc((end - start) * (double(divisions) / step)) + 1;
}

QString numberText(float value, int precision)
{
    return QString::fromStdString(QLUtility::StringForValueWithPrecision(value, precision));
}

int precisionOf(double start, double step)
{
    // One precision serves a whole axis, the larger of what the start and the step need.
    return std::max(QLUtility::PrecisionForValue(float(start)), QLUtility::PrecisionForValue(float(step)));
}

bool isPrime(int n)
{
    if (n < 2)
        return false;
    // Comparing with n / divisor instead of squaring the divisor can't overflow for a large n. For
    // 49 the last divisor tried is 7.
    for (int divisor = 2; divisor <= n / divisor; ++divisor)
        if (n % divisor == 0)
            return false;
    return true;
}

}  // namespace

namespace QLWidgetLayouts {

QSizeF boundOfString(const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

// Number line.

bool isDrawable(const QLNumberLineValues& values)
{
    const double start = values.startNumber, end = values.endNumber, step = values.stepCount;
    // The order matters: the step is known to be finite and above 0 before tickCount divides by
    // it.
    return finite({start, end, step}) && step > 0 && end > start && tickCount(start, end, step) <= kQLMaximumWidgetLabels;
}

QSizeF numberLineSize(const QLNumberLineValues& values, QSizeF pageSize)
{
    if (!isDrawable(values))
        return QSizeF(0, 0);
    const float ticks = float(tickCount(values.startNumber, values.endNumber, values.stepCount));
    // Six ticks have five gaps between them; 80 is added for the ends.
    double width = (ticks - 1) * float(kNumberLineSpacing) + 80.0f;
    if (!pageSize.isEmpty())
        width = std::min(width, pageSize.width() - 80);
    return QSizeF(width, kNumberLineHeight);
}

QList<double> numberLineTicks(const QLNumberLineValues& values)
{
    QList<double> ticks;
    if (!isDrawable(values))
        return ticks;
    const double span = float((values.endNumber - values.startNumber) / values.stepCount * kNumberLineSpacing);
    // The first tick stands one spacing in. From 0 to 10 by 4 the span is 2.5 spacings, so ticks
    // come at 1, 2 and 3 spacings and the rest of the range has none.
    for (double x = kNumberLineSpacing; x <= kNumberLineSpacing + span; x += kNumberLineSpacing)
        ticks.append(x);
    return ticks;
}

QList<QLWidgetLabelPlace> numberLineLabels(const QLNumberLineValues& values, QPointF topLeft, QSizeF)
{
    QList<QLWidgetLabelPlace> labels;
    if (values.hideNumbers)
        return labels;
    float value = float(values.startNumber);
    const float step = float(values.stepCount);
    const int precision = precisionOf(value, step);
    for (double x : numberLineTicks(values)) {
        const QString text = numberText(value, precision);
        const QSizeF size = boundOfString(text);
        // The label is centred on its tick: 20 wide on a tick at 100, it starts at 90. The value
        // grows by one step per tick, so ticks and numbers stay paired.
        labels.append({text, QRectF(QPointF(topLeft.x() + x - size.width() * 0.5, topLeft.y() + 50), size)});
        value += step;
    }
    return labels;
}

// Number grid.

bool isDrawable(const QLNumberGridValues& values)
{
    // The product is taken in 64 bits, so that two large counts can't wrap round to a small one
    // and pass the limit.
    return values.rows > 0 && values.columns > 0 && qint64(values.rows) * values.columns <= kQLMaximumWidgetLabels;
}

QSizeF numberGridSize(const QLNumberGridValues& values, QSizeF pageSize)
{
    if (!isDrawable(values))
        return QSizeF(0, 0);
    const auto capped = [](double length, double cap) {
        // A length over the cap is cut to whole cells: room for 3.6 cells gives 3.
        return length > cap ? std::trunc(cap / kNumberGridSpacing) * kNumberGridSpacing : length;
    };
    double width = values.columns * kNumberGridSpacing, height = values.rows * kNumberGridSpacing;
    if (!pageSize.isEmpty()) {
        width = capped(width, pageSize.width() - 70);
        height = capped(height, pageSize.height() - 70);
    }
    return QSizeF(width, height);
}

QList<int> numberGridNumbers(const QLNumberGridValues& values, int count)
{
    QList<int> numbers;
    // Step 0 with 11 or 13 columns means a times table up to 10 or 12: the first row and column
    // hold the factors 0 to n and the other cells their products. The count is not used; the list
    // has 121 or 169 numbers.
    if (values.stepNumber == 0 && (values.columns == 11 || values.columns == 13)) {
        const int n = values.columns - 1;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j)
                numbers.append(i == 0 ? j : j == 0 ? i : i * j);
        return numbers;
    }
    // Step 0 with 8 columns means primes from the start number on. A start of 10 gives 11, 13, 17;
    // a start of 2 or less begins with 2, and the search goes on from 3.
    if (values.stepNumber == 0 && values.columns == 8) {
        int candidate = values.startNumber;
        if (candidate <= 2) {
            numbers.append(2);
            candidate = 3;
        }
        // The bound on the candidate stops the search before the increment could overflow, so the
        // list may be shorter than count.
        for (; numbers.size() < count && candidate < std::numeric_limits<int>::max(); ++candidate)
            if (isPrime(candidate))
                numbers.append(candidate);
        return numbers;
    }
    // The sum is kept in 64 bits, so stepping past the int range doesn't overflow before the cast.
    // With a step of 0 and other column counts the start number repeats.
    qint64 number = values.startNumber;
    do {
        numbers.append(int(number));
        number += values.stepNumber;
    } while (numbers.size() < count);
    return numbers;
}

QList<QLWidgetLabelPlace> numberGridLabels(const QLNumberGridValues& values, QPointF topLeft, QSizeF pageSize)
{
    QList<QLWidgetLabelPlace> labels;
    const QSizeF size = numberGridSize(values, pageSize);
    if (values.hideNumbers || size.isEmpty())
        return labels;
    const int rows = int(size.height() / kNumberGridSpacing), columns = int(size.width() / kNumberGridSpacing);
    if (rows <= 0 || columns <= 0)
        return labels;
    const QList<int> numbers = numberGridNumbers(values, rows * columns);
    // The labels keep 7 clear at the left and right and 6 at the top and bottom, hence the 14 and
    // 12 here and the offsets in corner.
    const double cellWidth = (size.width() - 14) / columns, cellHeight = (size.height() - 12) / rows;
    for (int row = 0, index = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++index) {
            // Cells beyond the end of the list show 0.
            const QString text = QString::number(index < numbers.size() ? numbers.at(index) : 0);
            const QSizeF box = boundOfString(text);
            // A label wider than its cell starts at the cell's edge instead of moving left into
            // the one before.
            const double dx = cellWidth > box.width() ? (cellWidth - box.width()) * 0.5 : 0;
            const double dy = cellHeight > box.height() ? (cellHeight - box.height()) * 0.5 : 0;
            const QPointF corner(column * cellWidth + 7, row * cellHeight + 6);
            labels.append({text, QRectF(topLeft + corner + QPointF(dx, dy), box)});
        }
    return labels;
}

// Graph.

bool isDrawable(const QLGraphValues& values)
{
    const auto axis = [](double start, double end, double step, unsigned divisions) {
        // At least one division is required because graphLabels advances its index by the
        // divisions; with 0 its loops would not end.
        return finite({start, end, step}) && step > 0 && end > start && divisions >= 1
            && lineCount(start, end, step, divisions) <= kQLMaximumWidgetLabels;
    };
    return axis(values.startX, values.endX, values.stepX, values.divisionsX)
        && axis(values.startY, values.endY, values.stepY, values.divisionsY);
}

int graphLinesX(const QLGraphValues& values)
{
    return isDrawable(values) ? int(lineCount(values.startX, values.endX, values.stepX, values.divisionsX)) : 0;
}

int graphLinesY(const QLGraphValues& values)
{
    return isDrawable(values) ? int(lineCount(values.startY, values.endY, values.stepY, values.divisionsY)) : 0;
}

bool isNumberOnBottom(const QLGraphValues& values)
{
    // Truncation lets a start just below zero count as zero: -0.5 still puts the numbers below the
    // axis, -1 doesn't.
    return std::trunc(values.startY) >= 0;
}

bool isNumberOnLeft(const QLGraphValues& values)
{
    // Likewise an end of 0.5 counts as 0 and puts the numbers to the right of the axis.
    return std::trunc(values.endX) > 0;
}

QSizeF graphSize(const QLGraphValues& values, QSizeF pageSize)
{
    if (!isDrawable(values))
        return QSizeF(0, 0);
    double width = graphLinesX(values) * kGraphSpacing + kGraphSpacing;
    double height = graphLinesY(values) * kGraphSpacing + kGraphSpacing;
    if (!pageSize.isEmpty()) {
        width = std::min(width, pageSize.width() - 100);
        // The cap is cut to a multiple of 30, the distance between the rows in graphLabels: a page
        // 768 high leaves 668, which becomes 660.
        height = std::min(height, double(int(pageSize.height() - 100) / 30 * 30));
    }
    return QSizeF(width, height);
}

QList<QLWidgetLabelPlace> graphLabels(const QLGraphValues& values, QPointF topLeft, QSizeF pageSize)
{
    QList<QLWidgetLabelPlace> labels;
    const QSizeF size = graphSize(values, pageSize);
    if (values.hideNumbers || size.isEmpty())
        return labels;
    const double width = size.width(), height = size.height();
    // Zero lies as many lines from the start as there are divisions between them. A startY of -5
    // with step 1 and 1 division puts the x axis 5 lines, 150, above the lowest line at height -
    // 30.
    const double xAxisY = height - 30 - 30 * std::trunc(-values.startY * values.divisionsY / values.stepY);
    const double yAxisX = 30 + 30 * std::trunc(-values.startX * values.divisionsX / values.stepX);
    QList<double> columns, rows;
    for (int i = 1; i <= graphLinesX(values) && width > 30.0 * i; ++i)
        columns.append(30.0 * i);
    // Rows are listed from the bottom up, so index 0 belongs to startY and the values can grow
    // along the list.
    for (int i = 1; i <= graphLinesY(values) && int(height) - 30 * i > 0; ++i)
        rows.append(int(height) - 30 * i);
    constexpr double kLabelHeight = 14.4;
    const bool below = isNumberOnBottom(values), left = isNumberOnLeft(values);

    double value = values.startX;
    int precision = precisionOf(values.startX, values.stepX);
    // Only lines on a whole step get a number: with 2 divisions the columns 0, 2 and 4 are
    // labelled while the value grows by stepX each time.
    for (qsizetype index = 0; index < columns.size(); index += values.divisionsX) {
        const QString text = numberText(float(value), precision);
        const double labelWidth = boundOfString(text).width();
        double x = topLeft.x() + columns.at(index) + 6;
        // A label that would pass the right edge is moved back to end on it.
        if (x + labelWidth > topLeft.x() + width)
            x = topLeft.x() + width - labelWidth;
        // Above the axis the label's own height is taken off as well, so the gap of 6 is the same
        // on both sides.
        const double y = below ? topLeft.y() + xAxisY + 6 : topLeft.y() + xAxisY - kLabelHeight - 6;
        labels.append({text, QRectF(x, y, labelWidth, kLabelHeight)});
        value += values.stepX;
    }
    value = values.startY;
    precision = precisionOf(values.startY, values.stepY);
    for (qsizetype index = 0; index < rows.size(); index += values.divisionsY) {
        const QString text = numberText(float(value), precision);
        const double labelWidth = boundOfString(text).width();
        // On the left the label ends 10 before the y axis, on the right it starts 12 after it. One
        // that would pass the graph's left edge is put 1 inside it.
        double x = left ? topLeft.x() + yAxisX - labelWidth - 10 : topLeft.x() + yAxisX + 12;
        if (topLeft.x() > x)
            x = topLeft.x() + 1;
        // With a height of 14.4, the offset of 15 lets the label end just above its line.
        labels.append({text, QRectF(x, topLeft.y() + rows.at(index) - 15, labelWidth, kLabelHeight)});
        value += values.stepY;
    }
    return labels;
}

}  // namespace QLWidgetLayouts
