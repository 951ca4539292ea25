/*
 * Shows the page column with a small pool of row views instead of one per page. resizeEvent grows
 * the pool to fit the height, reload sets the scroll range from the number of items, and
 * layoutRows gives each pooled view the item of the row it now stands for. Scrolling returns to
 * layoutRows through scrollContentsBy. The items stay with the controller, which also carries out
 * the key commands and must outlive the view.
 */
#include "shell/QLSidePanelView.h"

#include "platform/PreferredLanguage.h"
#include "shell/QLDragResponderView.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLThumbnailItemView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

const QColor kColumnBackground(0xee, 0xf2, 0xf6);
const QColor kColumnEdge(0xc3, 0xcd, 0xd8);

}  // namespace

QLSidePanelView::QLSidePanelView(QLSidePanelController& controller) : mController(controller)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(20);
    mTopStrip = new QLDragResponderView(0, QLSidePanelController::kAutoScrollIntervalMs, false, viewport());
    mBottomStrip = new QLDragResponderView(1, QLSidePanelController::kAutoScrollIntervalMs, false, viewport());
    // The strips' tags, 0 at the top and 1 at the bottom, are the ones autoScrollWithTag takes as
    // up and down.
    for (QLDragResponderView* strip : {mTopStrip, mBottomStrip})
        strip->setAutoScroll([this](int tag) { mController.autoScrollWithTag(tag); });
    resize(QLSidePanelController::kColumnWidth, 600);
}

void QLSidePanelView::reload()
{
    const int count = int(mController.dataSourceArray().size());
    // The range ends where the last row meets the lower edge: 10 rows in a height of 600 give 1700
    // - 600 = 1100. If all rows fit, it is 0.
    verticalScrollBar()->setRange(0, std::max(0, count * kRowHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    // Needed even if the scroll position stays, because the items may have changed.
    layoutRows();
}

void QLSidePanelView::scrollToRow(int row)
{
    // Moves as little as possible, and not at all for a row fully in sight. In a height of 600 at
    // position 0, row 4 ends at 850, so the position becomes 250.
    const int top = row * kRowHeight;
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + kRowHeight > bar->value() + viewport()->height())
        bar->setValue(top + kRowHeight - viewport()->height());
}

void QLSidePanelView::scrollBy(int dy)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void QLSidePanelView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Two more than the whole rows that fit, as one row can be cut off at each end: a height of
    // 600 gives 3 + 2 = 5. The pool never shrinks.
    const int needed = viewport()->height() / kRowHeight + 2;
    while (mRows.size() < needed) {
        auto* row = new QLThumbnailItemView(mController, QLThumbnailItemView::Buttons::kAddRemove, viewport());
        mRows << row;
    }
    mTopStrip->setGeometry(0, 0, viewport()->width(), kStripHeight);
    mBottomStrip->setGeometry(0, viewport()->height() - kStripHeight, viewport()->width(), kStripHeight);
    reload();
}

void QLSidePanelView::scrollContentsBy(int, int)
{
    layoutRows();
}

void QLSidePanelView::layoutRows()
{
    const QList<QLStoryBoardBrowserItem>& items = mController.dataSourceArray();
    const int offset = verticalScrollBar()->value();
    const int first = offset / kRowHeight;
    for (int slot = 0; slot < mRows.size(); ++slot) {
        QLThumbnailItemView* view = mRows[slot];
        const int row = first + slot;
        if (row >= items.size()) {
            view->hide();
            continue;
        }
        // Comes before setItem, so that the view gets the item as showingRow leaves it.
        mController.showingRow(row);
        view->setItem(items[row]);
        // At offset 400 the first row is 2, placed at 340 - 400 = -60 and so partly above the
        // edge.
        view->setGeometry(0, row * kRowHeight - offset, viewport()->width(), kRowHeight);
        view->show();
    }
    // Row views added later lie above the strips, which would then miss drags at the edges.
    mTopStrip->raise();
    mBottomStrip->raise();
}

void QLSidePanelView::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys change the page here instead of scrolling; keys not handled go to the base
    // class.
    switch (event->key()) {
    case Qt::Key_Up:
        mController.selectPage(0);
        break;
    case Qt::Key_Down:
        mController.selectPage(1);
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        mController.deleteKeyPressed();
        break;
    default:
        if (event->matches(QKeySequence::Cut))
            mController.cutButtonClicked();
        else if (event->matches(QKeySequence::Copy))
            mController.copyButtonClicked();
        else if (event->matches(QKeySequence::Paste))
            mController.pasteButtonClicked();
        else
            QAbstractScrollArea::keyPressEvent(event);
        break;
    }
}

void QLSidePanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kColumnBackground);
    painter.setPen(kColumnEdge);
    // The edge towards the canvas.
    const int x = platform::isArabicPreferredLanguage() ? 0 : viewport()->width() - 1;
    painter.drawLine(x, 0, x, viewport()->height());
}
