/*
 * Draws a grid of shaded cells and supplies the numbers as separate labels, both laid out by
 * QLWidgetLayouts from the same values. The values decide the natural size, and the picture
 * derives its cell counts from that size, so createImage needs the natural size to be set first.
 * Copying passes on the values and grid type but not the natural size, and loading clears it, so
 * that it is worked out again from the page.
 */
#include "teaching/QLDrawableNumberGrid.h"

#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "teaching/QLTextLabel.h"

#include <QPainter>
#include <QPainterPath>

QLDrawableNumberGrid::QLDrawableNumberGrid()
{
    setElementType(kQLElementTypeNumberGrid);
}

void QLDrawableNumberGrid::setValues(const QLNumberGridValues& values)
{
    mValues = values;
    // The label identifiers are kept in the base class's list, so those that arrive with the
    // values are dropped.
    mValues.labelIds.reset();
}

int QLDrawableNumberGrid::validateStepNumber(int proposed) const
{
    if (proposed != 0)
        return proposed;
    // Going down from 1 or up from -1 thus passes over 0. With a current step of 5, a proposed 0
    // answers 5.
    return mValues.stepNumber == 1 ? -1 : mValues.stepNumber == -1 ? 1 : mValues.stepNumber;
}

std::shared_ptr<QLDrawableMathsWidget> QLDrawableNumberGrid::copyWidget() const
{
    auto widget = std::make_shared<QLDrawableNumberGrid>();
    widget->initWithRect(QRectF());
    widget->setValues(mValues);
    widget->setGridType(mGridType);
    return widget;
}

bool QLDrawableNumberGrid::isEqualToWidget(const QLDrawableMathsWidget& other) const
{
    // The cast gives null for another widget class, which makes the widgets unequal. The label
    // identifiers inside the values are left out of the comparison.
    const auto* grid = dynamic_cast<const QLDrawableNumberGrid*>(&other);
    if (grid == nullptr || grid->type() != type())
        return false;
    const QLNumberGridValues& theirs = grid->values();
    return theirs.startNumber == mValues.startNumber && theirs.stepNumber == mValues.stepNumber
        && theirs.rows == mValues.rows && theirs.columns == mValues.columns
        && theirs.hideNumbers == mValues.hideNumbers && grid->gridType() == mGridType;
}

QSizeF QLDrawableNumberGrid::defaultSizeForPageSize(QSizeF pageSize) const
{
    return QLWidgetLayouts::numberGridSize(mValues, pageSize);
}

QList<std::shared_ptr<QLTextLabel>> QLDrawableNumberGrid::labelsAtPoint(QPointF point, QSizeF pageSize) const
{
    return labelsForPlaces(QLWidgetLayouts::numberGridLabels(mValues, point, pageSize));
}

QRectF QLDrawableNumberGrid::cellArea(QSize pixels) const
{
    if (pixels.isEmpty() || originalSize().width() <= 0)
        return QRectF();
    // The scale comes from the width alone and is used for both directions. With a natural size of
    // 350 by 350 drawn at 700 by 700, f is 2, the insets are 14 and 12, and the area is 672 by
    // 676.
    const double f = pixels.width() / originalSize().width();
    return QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(7 * f, 6 * f, -7 * f, -6 * f);
}

QSizeF QLDrawableNumberGrid::cellSize(QSize pixels) const
{
    // The counts come from the natural size, not from the rows and columns in the values, and a
    // partial cell is cut off. A natural size of 350 by 350 gives 10 by 10 cells, each 67.2 by
    // 67.6 in a 700-pixel picture. createImage repeats this calculation, and the two must agree.
    const int columns = int(originalSize().width() / QLWidgetLayouts::kNumberGridSpacing);
    const int rows = int(originalSize().height() / QLWidgetLayouts::kNumberGridSpacing);
    const QRectF area = cellArea(pixels);
    if (columns <= 0 || rows <= 0 || area.isEmpty())
        return QSizeF(0, 0);
    return QSizeF(area.width() / columns, area.height() / rows);
}

QImage QLDrawableNumberGrid::createImage(QSize pixels) const
{
    const QRectF area = cellArea(pixels);
    if (area.isNull())
        return QImage();
    const double f = pixels.width() / originalSize().width();
    const QColor frame = QColor::fromRgbF(0.6f, 0.6f, 0.6f);
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor::fromRgbF(0.8f, 0.8f, 0.8f));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(frame, 2));
    // The 2-pixel line is centred on the picture's edge, so only its inner half is visible.
    painter.drawRect(QRectF(QPointF(0, 0), QSizeF(pixels)));
    const QSizeF cell = cellSize(pixels);
    // When no cell fits, the result is the empty grey panel rather than a null image.
    if (cell.isEmpty())
        return picture;
    const int columns = int(originalSize().width() / QLWidgetLayouts::kNumberGridSpacing);
    const int rows = int(originalSize().height() / QLWidgetLayouts::kNumberGridSpacing);
    // Unlike the outer frame, the cell outlines grow with the picture.
    painter.setPen(QPen(frame, 2 * f));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QRectF box(area.x() + column * cell.width(), area.y() + row * cell.height(), cell.width(),
                             cell.height());
            const double dx = 0.01 * cell.width(), dy = 0.015 * cell.height();
            QPainterPath path;
            path.addRect(box.adjusted(dx, dy, -dx, -dy));
            fillWithGradient(painter, path, Qt::white, QColor::fromRgbF(0.85f, 0.85f, 0.85f), 90);
            painter.drawPath(path);
        }
    return picture;
}

std::shared_ptr<QLDrawableElement> QLDrawableNumberGrid::copy() const
{
    return copyAs<QLDrawableNumberGrid>();
}

void QLDrawableNumberGrid::copyInto(QLDrawableElement& target) const
{
    auto& copied = static_cast<QLDrawableNumberGrid&>(target);
    // The values go in before the base class copies, so any rendering that step causes already
    // finds them.
    copied.mValues = mValues;
    copied.mGridType = mGridType;
    QLDrawableMathsWidget::copyInto(target);
}

QString QLDrawableNumberGrid::archiveClassName() const
{
    return QStringLiteral("QLDrawableNumberGrid");
}

void QLDrawableNumberGrid::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    // The keys and their types must match initWithCoder, or saved grids lose those values on
    // loading.
    QLDrawableMathsWidget::encodeWithCoder(coder);
    coder.encodeInt("startNumber", mValues.startNumber);
    coder.encodeInt("stepNumber", mValues.stepNumber);
    coder.encodeInt("noOfRows", mValues.rows);
    coder.encodeInt("noOfColumns", mValues.columns);
    coder.encodeInt("gridType", mGridType);
    coder.encodeBool("hideNumbers", mValues.hideNumbers);
    coder.encodeString("tooltip", tooltip());
    encodeChildIds(coder);
}

void QLDrawableNumberGrid::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableMathsWidget::initWithCoder(coder);
    mValues.startNumber = coder.decodeInt("startNumber");
    mValues.stepNumber = coder.decodeInt("stepNumber");
    mValues.rows = coder.decodeInt("noOfRows");
    mValues.columns = coder.decodeInt("noOfColumns");
    mGridType = coder.decodeInt("gridType");
    mValues.hideNumbers = coder.decodeBool("hideNumbers");
    setTooltip(coder.decodeString("tooltip"));
    decodeChildIds(coder);
    // The natural size is not archived: it comes from the page at the first drawing.
    setOriginalSize(QSizeF(0, 0));
    // Drops any picture the base class restored, so the next drawImage finds a size mismatch and
    // renders from the decoded values.
    setImage(QImage());
}
