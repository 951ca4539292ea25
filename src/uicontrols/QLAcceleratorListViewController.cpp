/*
 * Holds the items of one context-menu list, sizes the list and its window from them, fills a cell
 * for a row on request and turns choices into calls on the delegate. The view is built lazily, so
 * sizing and redrawing do nothing until view() has run. A group row goes to openGroup; another row
 * with an invocation first closes its window or the menu, then runs the invocation. Closing a
 * submenu is delayed under a key, so that it can be called off.
 */
#include "uicontrols/QLAcceleratorListViewController.h"

#include "platform/Delayed.h"
#include "platform/Precondition.h"
#include "uicontrols/QLAcceleratorListView.h"
#include "uicontrols/QLAcceleratorTextCell.h"
#include "uicontrols/QLDropWindow.h"
#include "uicontrols/QLWindowContentView.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

const QString kRemoveSecondaryMenuKey = QStringLiteral("removeSecondaryMenu");

}  // namespace

QLAcceleratorListViewController::QLAcceleratorListViewController() = default;

// The QPointer reads null if the view was destroyed elsewhere, and delete then does nothing. The
// list is built as the view's child and goes with it.
QLAcceleratorListViewController::~QLAcceleratorListViewController()
{
    delete mView;
}

QWidget* QLAcceleratorListViewController::view()
{
    if (!mView) {
        mView = new QLWindowContentView;
        mListView = new QLAcceleratorListView(mView);
        mListView->setDelegate(this);
        // Half the extra on each side: 4 left and right, 6 above and below.
        mListView->move(kWindowExtraWidth / 2, kWindowExtraHeight / 2);
    }
    return mView;
}

const std::shared_ptr<QLAcceleratorItem>& QLAcceleratorListViewController::itemAt(int row) const
{
    // Tested before the cast to size_t, where a negative row would turn into a huge index.
    if (row < 0 || row >= numberOfRows())
        platform::raiseAssertionFailure("Index beyond bounds");
    return mElements[size_t(row)];
}

void QLAcceleratorListViewController::setElementList(QLAcceleratorItems items)
{
    mElements = std::move(items);
    updateListViewAndWindow();
    reloadAcceleratorList();
}

void QLAcceleratorListViewController::reloadAcceleratorList()
{
    if (mListView)
        mListView->update();
}

void QLAcceleratorListViewController::willDisplayCell(QLAcceleratorTextCell& cell, int row)
{
    QLAcceleratorItem& item = *itemAt(row);
    cell.setImage(item.icon());
    cell.setText(item.title());
    cell.setIsGroup(item.isGroup());
    // With a delegate, its answer for the tag overrides the item's own flag. Writing the result
    // back matters: didSelectItemForRow and showContextualSubMenu read enabled() from the item, so
    // they see the state of the row's last fill.
    cell.setIsEnabled(mDelegate ? mDelegate->validateItemWithTag(item.tag()) : item.enabled());
    item.setEnabled(cell.isEnabled());
    // Needs the enabled state set above: a disabled row is not highlighted even when current.
    cell.setIsInTrackingMode(mListView && row == mListView->currentActiveRow() && cell.isEnabled());
}

QString QLAcceleratorListViewController::toolTipForRow(int row) const
{
    return itemAt(row)->tooltip();
}

QSize QLAcceleratorListViewController::tableViewSize() const
{
    if (!mListView)
        return {};
    const QFontMetricsF metrics(QLAcceleratorTextCell::font());
    qreal widest = 0;
    for (const auto& item : mElements) {
        const qreal width = metrics.horizontalAdvance(item->title()) +
                            (item->isGroup() ? QLAcceleratorTextCell::disclosureTriangeWidth() : 0);
        widest = std::max(widest, width);
    }
    // 2 * 10 + 32 + 2 * 8 = 68. A widest title of 100.3 gives 168.3, rounded up to 169 so that the
    // text is not cut; three rows give 120. No items give 68 by 0.
    const qreal fixed = 2 * QLAcceleratorTextCell::imageBoundaryWidth() + QLAcceleratorTextCell::imageSize().width() +
                        2 * QLAcceleratorTextCell::textOffset();
    return QSize(int(std::ceil(fixed + widest)), numberOfRows() * QLAcceleratorListView::kRowHeight);
}

void QLAcceleratorListViewController::updateListViewAndWindow()
{
    if (!mListView)
        return;
    const QSize list = tableViewSize();
    mListView->resize(list);
    const QSize window(list.width() + kWindowExtraWidth, list.height() + kWindowExtraHeight);
    mView->resize(window);
    QWidget* panel = mView->window();
    if (panel != mView) {
        const QRect old = panel->geometry();
        // QRect::bottom() is top + height - 1, hence the + 1. A panel with top 100 and height 100
        // has bottom 199; a new height of 60 puts the top at 140, and the bottom stays 199.
        panel->setGeometry(QRect(old.left(), old.bottom() + 1 - window.height(), window.width(), window.height()));
    }
}

void QLAcceleratorListViewController::didSelectItemInList(int clickedRow)
{
    didSelectItemForRow(clickedRow);
}

// Needs a delegate and a row in range, which both callers check. Here y grows upwards: with 5
// rows, row 1 gives 4 * 40 = 160 above the window's bottom. The location is set first, so that it
// is in place when the delegate receives the group.
void QLAcceleratorListViewController::openGroup(int row)
{
    const platform::Screen screen = mDelegate->placementScreen();
    const QRectF frame = screen.toBottomLeft(QRectF(mView->window()->geometry()));
    mDelegate->setSecondaryMenuLocation(QPointF(frame.x() + frame.width() + kWindowSpacing,
                                                frame.y() + (numberOfRows() - row) * QLAcceleratorListView::kRowHeight));
    mDelegate->didSelectGroup(mElements[size_t(row)]);
}

void QLAcceleratorListViewController::didSelectItemForRow(int row)
{
    if (row < 0 || row >= numberOfRows())
        return;
    // The copy keeps the item alive even if the delegate's calls below replace the elements.
    const std::shared_ptr<QLAcceleratorItem> item = mElements[size_t(row)];
    if (item->isGroup() && item->enabled()) {
        if (mDelegate)
            openGroup(row);
        return;
    }
    const std::function<void()> invocation = item->invocation();
    if (!invocation)
        return;
    // An item of level 0 hides all the menu's windows through the delegate, any other only the
    // window of this list. Either happens before the invocation runs.
    if (item->level() != 0)
        orderOutDropWindow(mView->window());
    else if (mDelegate)
        mDelegate->hideAcceleratorWindows();
    if (item->enabled())
        invocation();
}

void QLAcceleratorListViewController::showContextualSubMenu(QLAcceleratorListView* list)
{
    const int row = list->currentActiveRow();
    // Also covers -1, the value for no current row.
    if (row < 0 || row >= numberOfRows() || !mElements[size_t(row)]->isGroup() || !mElements[size_t(row)]->enabled()) {
        removeSecondaryMenu();
        return;
    }
    if (mDelegate)
        openGroup(row);
}

void QLAcceleratorListViewController::removeSecondaryMenu()
{
    if (mDelegate)
        platform::performAfter(this, kRemoveSecondaryMenuKey, kSubmenuRemovalDelaySeconds, [this] {
            // Tested again because setDelegate may have cleared it during the delay.
            if (mDelegate)
                mDelegate->removeSecondaryMenu();
        });
}

void QLAcceleratorListViewController::cancelSubmenuRemoval()
{
    // Must use the same object and key as removeSecondaryMenu to find the pending call.
    platform::cancelDelayed(this, kRemoveSecondaryMenuKey);
}

void QLAcceleratorListViewController::setMainmenuAsFirstResponder()
{
    if (mDelegate)
        mDelegate->setMainmenuAsFirstResponder();
}

void QLAcceleratorListViewController::setSubmenuAsFirstResponder()
{
    if (mDelegate)
        mDelegate->setSubmenuAsFirstResponder();
}
