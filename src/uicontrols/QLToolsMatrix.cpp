/*
 * Lays out, paints and tracks a grid of cells kept in one vector in row order. cellFrame turns an
 * index into a rectangle and cellAtPoint searches those rectangles, so painting, tooltips,
 * tracking and clicks share one geometry. A click or Escape updates the selection first and then
 * sends action(), whose listeners read selectedCell() to learn the result.
 */
#include "uicontrols/QLToolsMatrix.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

QLToolsMatrix::QLToolsMatrix(int rows, int columns, QSize cellSize, int spacing, QWidget* parent)
    : QWidget(parent), mCellSize(cellSize), mSpacing(spacing)
{
    // Without tracking, Qt sends move events only while a button is held, and the highlight would
    // not follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    renewRows(rows, columns);
}

void QLToolsMatrix::renewRows(int rows, int columns)
{
    mRows = rows;
    mColumns = columns;
    // The old cells are destroyed here, so a reference obtained from cellAt must not be kept
    // across this call; the selection is an index into them and is reset too.
    mCells = std::vector<Cell>(size_t(rows * columns));
    mSelectedCell = -1;
    // Spacing lies between cells only: 3 columns of 40 with spacing 4 give 3 * 40 + 2 * 4 = 128.
    // The max keeps an empty grid from getting a negative gap.
    resize(columns * mCellSize.width() + std::max(0, columns - 1) * mSpacing,
           rows * mCellSize.height() + std::max(0, rows - 1) * mSpacing);
    update();
}

QRect QLToolsMatrix::cellFrame(int index) const
{
    // With 3 columns, index 5 is row 1, column 2.
    const int row = index / mColumns;
    const int column = index % mColumns;
    return QRect(column * (mCellSize.width() + mSpacing), row * (mCellSize.height() + mSpacing), mCellSize.width(),
                 mCellSize.height());
}

int QLToolsMatrix::cellAtPoint(const QPoint& point) const
{
    for (int i = 0; i < cellCount(); ++i)
        if (cellFrame(i).contains(point))
            return i;
    return -1;
}

void QLToolsMatrix::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < cellCount(); ++i) {
        Cell& cell = mCells[size_t(i)];
        cell.drawing.drawInteriorWithFrame(painter, cellFrame(i), {cell.enabled, cell.state != 0, false, 0});
    }
}

bool QLToolsMatrix::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAtPoint(help->pos());
        if (cell >= 0 && !mCells[size_t(cell)].toolTip.isEmpty())
            QToolTip::showText(help->globalPos(), mCells[size_t(cell)].toolTip, this, cellFrame(cell));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void QLToolsMatrix::enterEvent(QEnterEvent* event)
{
    mTrackingRow = mTrackingColumn = -1;
    QWidget::enterEvent(event);
}

void QLToolsMatrix::stopTracking()
{
    for (Cell& cell : mCells)
        cell.drawing.setIsInTrackingMode(false);
    repaint();
}

void QLToolsMatrix::leaveEvent(QEvent* event)
{
    mTrackingRow = mTrackingColumn = -1;
    stopTracking();
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void QLToolsMatrix::mouseMoveEvent(QMouseEvent* event)
{
    const int index = cellAtPoint(event->position().toPoint());
    // Over a gap the tracked cell and its highlight stay as they were until another cell is
    // entered or the pointer leaves.
    if (index < 0) {
        setCursor(Qt::PointingHandCursor);
        return;
    }
    const int row = index / mColumns;
    const int column = index % mColumns;
    if (row == mTrackingRow && column == mTrackingColumn)
        return;
    mTrackingRow = row;
    mTrackingColumn = column;
    for (int i = 0; i < cellCount(); ++i)
        mCells[size_t(i)].drawing.setIsInTrackingMode(i == index);
    repaint();
    setCursor(Qt::PointingHandCursor);
}

void QLToolsMatrix::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const int index = cellAtPoint(event->position().toPoint());
    // A disabled cell keeps the previous selection and sends no action().
    if (index < 0 || !mCells[size_t(index)].enabled)
        return;
    mSelectedCell = index;
    for (int i = 0; i < cellCount(); ++i)
        mCells[size_t(i)].state = i == index ? 1 : 0;
    update();
    emit action();
}

void QLToolsMatrix::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        mSelectedCell = -1;
        emit action();
    }
    update();
    // The base class closes a popup on Escape and otherwise lets the key go on to the parent.
    QWidget::keyPressEvent(event);
}
