/*
 * Keeps the column's items in step with the lesson's pages, and the selected row in step with the
 * canvas. A selection goes through selectItemAtIndex, which moves the button flags, redraws the
 * view and has the state show the page. The page methods for cut, paste, add and remove change or
 * rebuild the list, select a row and register the opposite step. The items are copies of what the
 * data source reports, so the lesson has to change before the list is rebuilt from it.
 */
#include "shell/QLSidePanelController.h"

#include "platform/gui/Beep.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSidePanelView.h"
#include "shell/QLStoryBoardDataSource.h"
#include "shell/QLUDocument.h"

QLSidePanelController::QLSidePanelController(QObject* parent) : QLPageBrowserController(parent) {}

QLSidePanelController::~QLSidePanelController()
{
    // The view may already have gone with its parent widget; the QPointer is null then and the
    // delete does nothing.
    delete mView;
}

QWidget* QLSidePanelController::view()
{
    if (mView == nullptr)
        mView = new QLSidePanelView(*this);
    return mView;
}

void QLSidePanelController::reloadView()
{
    if (mView != nullptr)
        mView->reload();
}

void QLSidePanelController::takeFocus()
{
    // The state's isFocusInColumn reads this flag to send toolbar commands to the pages. It is set
    // even when the view is not in sight to take the keyboard.
    if (QLUDocument* lesson = document())
        lesson->toolState().isSidePanelFR = true;
    if (mView != nullptr && mView->isVisible())
        mView->setFocus(Qt::OtherFocusReason);
}

void QLSidePanelController::selectItemAtIndex(int index)
{
    if (index < 0 || index >= mDataSourceArray.size())
        return;
    if (QLUDocument* lesson = document())
        lesson->toolState().isSidePanelFR = true;
    // The old selection can lie outside the list after rows were taken out, hence the check. Its
    // buttons are hidden before the new row's are shown, so selecting the same row again leaves
    // them visible.
    if (mSelectedItemIndex >= 0 && mSelectedItemIndex < mDataSourceArray.size())
        mDataSourceArray[mSelectedItemIndex].hideControls = true;
    QLStoryBoardBrowserItem& item = mDataSourceArray[index];
    item.hideControls = false;
    item.enableAdd = true;
    item.enableRemove = shouldEnableRemove();
    mSelectedItemIndex = index;
    if (mView != nullptr)
        mView->scrollToRow(index);
    reloadView();
    if (mSidePanelState != nullptr)
        mSidePanelState->showPageAtIndex(index);
}

void QLSidePanelController::itemDoubleClickedAtIndex(int)
{
    if (QLUDocument* lesson = document())
        lesson->toolState().isSidePanelFR = true;
    if (mSidePanelState != nullptr)
        mSidePanelState->deselectElements();
}

bool QLSidePanelController::addItemAtIndex(int n)
{
    if (mSidePanelState != nullptr)
        mSidePanelState->deselectElements();
    takeFocus();
    return QLPageBrowserController::addItemAtIndex(n);
}

bool QLSidePanelController::removeItemAtIndex(int n)
{
    const bool removed = QLPageBrowserController::removeItemAtIndex(n);
    takeFocus();
    return removed;
}

bool QLSidePanelController::moveItemAtIndex(int from, int to)
{
    // A refused move leaves the list and the selection as they were.
    if (dataSource() == nullptr || !dataSource()->moveItemAtIndex(from, to))
        return false;
    displayView();
    selectItemAtIndex(mSelectedItemIndex);
    return true;
}

void QLSidePanelController::pastePageAtIndex(int n)
{
    // The pasted page must be in the lesson by now, because the list is rebuilt from the data
    // source.
    displayView();
    selectItemAtIndex(n >= 0 && n < mDataSourceArray.size() ? n : 0);
    takeFocus();
    registerInverse(Inverse::kCut, n);
}

// Takes out the list's item only, not the lesson's page. The row that moves up is selected, or the
// one above if the last row went: of rows 0 to 3, taking out 1 selects the new row 1, and taking
// out 3 selects 2. When the only row goes, the index becomes -1 and selectItemAtIndex ignores it.
void QLSidePanelController::takeOutItem(int n)
{
    if (n < 0 || n >= mDataSourceArray.size())
        return;
    const bool wasLast = n == mDataSourceArray.size() - 1;
    mDataSourceArray.removeAt(n);
    resetPropertiesOfAllItemsFromIndex(n);
    if (wasLast)
        mSelectedItemIndex = n - 1;
    selectItemAtIndex(wasLast ? n - 1 : n);
}

void QLSidePanelController::cutPageAtIndex(int n)
{
    takeOutItem(n);
    takeFocus();
    registerInverse(Inverse::kPaste, n);
}

void QLSidePanelController::removePageAtIndex(int n)
{
    takeOutItem(n);
    registerInverse(Inverse::kAdd, n - 1);
}

void QLSidePanelController::addPageAtIndex(int n)
{
    // The new page must already be in the data source. Without its properties, neither the list
    // nor the registered steps change.
    const std::optional<QLStoryBoardItemProperties> properties =
        dataSource() != nullptr ? dataSource()->propertiesOfItemAtIndex(n) : std::nullopt;
    if (!properties)
        return;
    mDataSourceArray.insert(n, itemFromProperties(*properties));
    // Rows behind the new one move down and need new titles and indexes: after an insert at 2, the
    // old row 2 has to become 3.
    resetPropertiesOfAllItemsFromIndex(n);
    selectItemAtIndex(n);
    registerInverse(Inverse::kRemove, n);
}

void QLSidePanelController::deleteKeyPressed()
{
    if (shouldEnableCut())
        removeButtonClicked();
    else
        platform::beep();
}

// Does not wrap round: at the first or last row, or in an empty list, the step is ignored.
void QLSidePanelController::selectPage(int direction)
{
    if (direction == 0 && mSelectedItemIndex > 0)
        selectItemAtIndex(mSelectedItemIndex - 1);
    else if (direction == 1 && mSelectedItemIndex < mDataSourceArray.size() - 1)
        selectItemAtIndex(mSelectedItemIndex + 1);
}

// Rebuilds and redraws without telling the state, so the active page stays as it is.
// setNeedsDisplay goes further and selects a row, which also shows its page.
void QLSidePanelController::displayView()
{
    mDataSourceArray.clear();
    const int count = dataSource() != nullptr ? dataSource()->numberOfMediaItems() : 0;
    mDataSourceArray.reserve(count);
    for (int index = 0; index < count; ++index) {
        if (const std::optional<QLStoryBoardItemProperties> properties = dataSource()->propertiesOfItemAtIndex(index))
            mDataSourceArray.append(itemFromProperties(*properties));
    }
    if (mSelectedItemIndex >= 0 && mSelectedItemIndex < mDataSourceArray.size())
        mDataSourceArray[mSelectedItemIndex].hideControls = false;
    reloadView();
}

void QLSidePanelController::setNeedsDisplay(bool, int selectionIndex)
{
    displayView();
    selectItemAtIndex(selectionIndex >= 0 && selectionIndex < mDataSourceArray.size() ? selectionIndex : 0);
}

void QLSidePanelController::reloadDisplayForItemAtIndex(int index)
{
    if (index < 0 || index >= mDataSourceArray.size() || dataSource() == nullptr)
        return;
    if (const std::optional<QLStoryBoardItemProperties> properties = dataSource()->propertiesOfItemAtIndex(index)) {
        // Only the picture and its flag are renewed, so the row keeps its title and the state of
        // its buttons.
        mDataSourceArray[index].icon = properties->image;
        mDataSourceArray[index].needsThumbnail = properties->isPlaceholder;
    }
    reloadView();
}

void QLSidePanelController::resetPropertiesOfAllItemsFromIndex(int index)
{
    for (int page = std::max(index, 0); page < mDataSourceArray.size(); ++page) {
        mDataSourceArray[page].name = pageTitle(page);
        mDataSourceArray[page].mediaIndex = page;
    }
}

void QLSidePanelController::autoScrollWithTag(int tag)
{
    if (mView == nullptr)
        return;
    if (tag == 0)
        mView->scrollBy(-kAutoScrollStep);
    else if (tag == 1)
        mView->scrollBy(kAutoScrollStep);
}

void QLSidePanelController::showingRow(int row)
{
    QLStoryBoardBrowserItem& item = mDataSourceArray[row];
    if (item.needsThumbnail && dataSource() != nullptr) {
        // Cleared before the request: the view calls this for its rows on every layout, and a flag
        // still set would ask for the same thumbnail again.
        item.needsThumbnail = false;
        dataSource()->requestThumbnailForItemAtIndex(row);
    }
}

void QLSidePanelController::showThumbnail(const QString& pageID)
{
    // The page is looked up by its identifier because its row may have changed since the thumbnail
    // was requested.
    for (int index = 0; index < mDataSourceArray.size(); ++index) {
        if (mDataSourceArray[index].mediaIdentifier == pageID)
            reloadDisplayForItemAtIndex(index);
    }
}
