/*
 * Runs a list with its own active and selected rows in place of Qt's selection. Clicks and keys
 * move the active row, copy it to the selected row and signal that. The delegate asks the table
 * for the active row each time it paints, so a viewport update is enough to move the band.
 */
#include "uicontrols/QLTableView.h"

#include "platform/KeyCodes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// Draws each row through the table's cell, selected when it is the active row.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QLTableView* table) : QStyledItemDelegate(table), mTable(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QLTableViewCell cell;
        cell.setIsRowSelected(index.row() == mTable->currentActiveRow());
        painter->save();
        painter->setFont(option.font);
        cell.drawWithFrame(*painter, option.rect, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    QLTableView* mTable;
};

}  // namespace

void QLTableViewCell::drawWithFrame(QPainter& painter, const QRectF& frame, const QString& text) const
{
    painter.fillRect(frame, mIsRowSelected ? QColor(216, 211, 235) : QColor(Qt::white));
    const qreal cellHeight = painter.fontMetrics().height();
    // Rounding the offset up keeps the text on a whole step: a row 30 high with text 17 high gives
    // 6.5, which becomes 7.
    const QRectF textFrame(frame.x() + 3, frame.y() + std::ceil((frame.height() - cellHeight) / 2), frame.width(),
                           cellHeight);
    painter.setPen(Qt::black);
    painter.drawText(textFrame, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

QLTableView::QLTableView(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new RowDelegate(this));
    setShowGrid(false);
    // With Qt's selection off, the band drawn by the delegate is the only mark of a chosen row.
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTableView { background: transparent; }"));
}

void QLTableView::setSelectedRow(int row)
{
    mSelectedRow = row;
    // Emitted even when the row is unchanged, so listeners must cope with repeats.
    emit selectedRowChanged(row);
}

void QLTableView::setCurrentActiveRow(int row)
{
    mCurrentActiveRow = row;
    viewport()->update();
}

void QLTableView::mousePressEvent(QMouseEvent* event)
{
    // The base handler isn't called, which leaves Qt's current index alone. rowAt() gives -1 where
    // there is no row, and that value is stored and signalled too.
    setCurrentActiveRow(rowAt(int(event->position().y())));
    setSelectedRow(mCurrentActiveRow);
}

void QLTableView::keyPressEvent(QKeyEvent* event)
{
    const int rows = model() ? model()->rowCount() : 0;
    const int code = platform::keyCodeFor(Qt::Key(event->key()));
    bool stepped = false;
    // Stops at the ends: with five rows, row 4 goes no further. From -1 a forward step reaches row
    // 0, while a backward step needs at least row 1.
    if (code == 125 && mCurrentActiveRow < rows - 1) {
        setCurrentActiveRow(mCurrentActiveRow + 1);
        stepped = true;
    } else if (code == 126 && mCurrentActiveRow >= 1) {
        setCurrentActiveRow(mCurrentActiveRow - 1);
        stepped = true;
    }
    // Scrolls only after a real step, so other keys leave the scroll position alone.
    if (stepped)
        scrollTo(model()->index(mCurrentActiveRow, 0));
    setSelectedRow(mCurrentActiveRow);
    viewport()->update();
}
