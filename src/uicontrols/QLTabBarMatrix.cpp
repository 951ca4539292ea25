/*
 * Owns the tab cells and turns mouse input into cell state. Positions are mapped to a column
 * through the same frames used for painting, so hits and drawing agree. A press updates the states
 * and the selected cell before the action goes out, while pointer movement changes only the hover
 * flags.
 */
#include "uicontrols/QLTabBarMatrix.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kCellSpacing = 5;
}

QLTabBarMatrix::QLTabBarMatrix(QWidget* parent) : QWidget(parent)
{
    // Without this, Qt sends move events only while a button is held, and hovering would highlight
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QLTabBarCell* QLTabBarMatrix::cellAt(int column) const
{
    return column >= 0 && column < numberOfColumns() ? mCells[size_t(column)].get() : nullptr;
}

void QLTabBarMatrix::addColumn()
{
    mCells.push_back(std::make_unique<QLTabBarCell>());
    update();
}

void QLTabBarMatrix::removeColumn(int column)
{
    if (QLTabBarCell* cell = cellAt(column)) {
        // The selected pointer is borrowed from mCells, so it must be dropped before erase()
        // destroys the cell.
        if (cell == mSelected)
            mSelected = nullptr;
        mCells.erase(mCells.begin() + column);
        update();
    }
}

void QLTabBarMatrix::setCellSize(const QSizeF& size)
{
    mCellSize = size;
    update();
}

void QLTabBarMatrix::sizeToCells()
{
    // The last cell has no gap after it: three cells of 100 need 3 * 105 - 5 = 310. The height can
    // grow here but never shrinks.
    const qreal width = mCells.empty() ? 0 : numberOfColumns() * (mCellSize.width() + kCellSpacing) - kCellSpacing;
    resize(int(std::ceil(width)), std::max(height(), int(std::ceil(mCellSize.height()))));
}

QRectF QLTabBarMatrix::cellFrame(int column) const
{
    return QRectF(column * (mCellSize.width() + kCellSpacing), 0, mCellSize.width(), mCellSize.height());
}

int QLTabBarMatrix::columnAt(const QPointF& point) const
{
    // A point in the gap between cells matches no frame and gives -1.
    for (int column = 0; column < numberOfColumns(); ++column)
        if (cellFrame(column).contains(point))
            return column;
    return -1;
}

void QLTabBarMatrix::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int column = 0; column < numberOfColumns(); ++column)
        mCells[size_t(column)]->drawInteriorWithFrame(painter, cellFrame(column),
                                                      hasFocus() && mCells[size_t(column)].get() == mSelected);
}

void QLTabBarMatrix::mousePressEvent(QMouseEvent* event)
{
    // cellAt() returns null for -1, so a press in a gap or on a disabled cell changes nothing and
    // emits nothing.
    QLTabBarCell* clicked = cellAt(columnAt(event->position()));
    if (!clicked || !clicked->isEnabled())
        return;
    for (auto& cell : mCells)
        cell->setState(cell.get() == clicked ? 1 : 0);
    mSelected = clicked;
    update();
    // Emitted last because listeners read selectedCell() and must find the new one.
    emit action();
}

void QLTabBarMatrix::track(int column)
{
    // Repaints only when some flag flips, not on each move within one cell. A column of -1 clears
    // them all.
    bool changed = false;
    for (int index = 0; index < numberOfColumns(); ++index) {
        const bool over = index == column;
        changed |= mCells[size_t(index)]->isInTrackingMode() != over;
        mCells[size_t(index)]->setIsInTrackingMode(over);
    }
    if (changed)
        update();
}

void QLTabBarMatrix::mouseMoveEvent(QMouseEvent* event)
{
    track(columnAt(event->position()));
}

void QLTabBarMatrix::leaveEvent(QEvent*)
{
    track(-1);
}
