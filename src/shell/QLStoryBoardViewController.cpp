/*
 * Keeps a window of eight cells on the data source's page list, plus the index of the selected
 * page. A selection runs from selectItemAtIndex through displayAllViews, which refills the cells,
 * to selectCell, which turns on the buttons of one cell. Paging also refills the cells but leaves
 * the selection where it is. The page-operation methods select the affected page and then register
 * the opposite operation with its index.
 */
#include "shell/QLStoryBoardViewController.h"

#include "shell/QLStoryBoardDataSource.h"
#include "shell/QLStoryBoardView.h"

QLStoryBoardViewController::QLStoryBoardViewController(QObject* parent) : QLPageBrowserController(parent) {}

QLStoryBoardViewController::~QLStoryBoardViewController()
{
    // The QPointer is null once a parent has destroyed the view, so nothing is deleted twice.
    delete mView;
}

QWidget* QLStoryBoardViewController::view()
{
    if (mView == nullptr)
        mView = new QLStoryBoardView(*this);
    return mView;
}

bool QLStoryBoardViewController::canScrollToRight() const
{
    // With 16 pages and the group at 8, 8 + 8 < 16 fails and paging stops; a 17th page would allow
    // one more group.
    return dataSource() != nullptr && mCurrentItemIndex + kCellCount < dataSource()->numberOfMediaItems();
}

int QLStoryBoardViewController::numberOfItemsInStoryBoard() const
{
    const int count = dataSource() != nullptr ? dataSource()->numberOfMediaItems() : 0;
    // With 19 pages and the group at 16 this gives 3. The lower bound covers a page list that has
    // shrunk below the group's first index.
    return std::clamp(count - mCurrentItemIndex, 0, kCellCount);
}

std::optional<QLStoryBoardItemProperties> QLStoryBoardViewController::propertiesOfItemAtIndex(int cell) const
{
    if (dataSource() == nullptr || cell < 0 || cell >= kCellCount)
        return std::nullopt;
    return dataSource()->propertiesOfItemAtIndex(mCurrentItemIndex + cell);
}

void QLStoryBoardViewController::displayAllViews()
{
    for (int cell = 0; cell < kCellCount; ++cell) {
        QLStoryBoardBrowserItem& item = mCells[size_t(cell)];
        const std::optional<QLStoryBoardItemProperties> properties = propertiesOfItemAtIndex(cell);
        // Runs on each refill, so a page whose picture is still a placeholder is asked for again
        // whenever its group is shown.
        if (properties && properties->isPlaceholder)
            dataSource()->requestThumbnailForItemAtIndex(properties->index);
        const QLStoryBoardBrowserItem fresh =
            properties ? itemFromProperties(*properties) : QLStoryBoardBrowserItem{{}, {}, {}, true, -1, true};
        // Copied field by field so that the enable flags survive. A page returns to the same cell
        // when its group is shown again, and page() then only has to unhide the selected page's
        // buttons.
        item.icon = fresh.icon;
        item.name = fresh.name;
        item.mediaIdentifier = fresh.mediaIdentifier;
        item.hideControls = fresh.hideControls;
        item.hideView = fresh.hideView;
        item.mediaIndex = fresh.mediaIndex;
        item.delegate = this;
    }
    if (mView != nullptr)
        mView->reload();
}

void QLStoryBoardViewController::selectItemAtIndex(int index)
{
    // Without pages there is nothing to select, and cells, selection and view stay as they are.
    const int count = dataSource() != nullptr ? dataSource()->numberOfMediaItems() : 0;
    if (count == 0)
        return;
    if (index == count)
        index = count - 1;
    index = std::clamp(index, 0, count - 1);
    // Rounds down to the start of the group: page 11 gives 11 - 3 = 8 and is selected as cell 3.
    mCurrentItemIndex = index - index % kCellCount;
    displayAllViews();
    selectCell(index - mCurrentItemIndex);
}

// Needs cells already filled by displayAllViews, because the selected page is read from the cell's
// mediaIndex.
void QLStoryBoardViewController::selectCell(int cell)
{
    QLStoryBoardBrowserItem& item = mCells[size_t(cell)];
    item.hideControls = false;
    item.enableAdd = true;
    item.enableRemove = shouldEnableRemove();
    item.enableCut = shouldEnableCut();
    item.enableCopy = true;
    item.enablePaste = shouldEnablePaste();
    mSelectedItemIndex = item.mediaIndex;
    if (dataSource() != nullptr)
        dataSource()->selectItemAtIndex(mSelectedItemIndex);
    // The reload in displayAllViews came before the button flags were set, so the view is reloaded
    // again.
    if (mView != nullptr)
        mView->reload();
}

void QLStoryBoardViewController::setNeedsDisplay(bool, int selectionIndex)
{
    mCurrentItemIndex = 0;
    const int count = dataSource() != nullptr ? dataSource()->numberOfMediaItems() : 0;
    // Unlike selectItemAtIndex, which clamps to the nearest page, an index outside the pages falls
    // back to the first page.
    if (selectionIndex < 0 || selectionIndex >= count)
        selectionIndex = 0;
    selectItemAtIndex(selectionIndex);
    mCanEnableRemove = shouldEnableRemove();
}

void QLStoryBoardViewController::itemDoubleClickedAtIndex(int index)
{
    if (dataSource() != nullptr)
        dataSource()->itemDoubleClickedAtIndex(index);
}

bool QLStoryBoardViewController::copyItemAtIndex(int index)
{
    if (!QLPageBrowserController::copyItemAtIndex(index))
        return false;
    selectItemAtIndex(index);
    return true;
}

bool QLStoryBoardViewController::moveItemAtIndex(int from, int to)
{
    if (dataSource() == nullptr || !dataSource()->moveItemAtIndex(from, to))
        return false;
    // Selecting follows the move, so that the index is looked up in the new page order.
    selectItemAtIndex(to);
    return true;
}

void QLStoryBoardViewController::pastePageAtIndex(int n)
{
    selectItemAtIndex(n);
    registerInverse(Inverse::kCut, n);
}

void QLStoryBoardViewController::cutPageAtIndex(int n)
{
    selectItemAtIndex(n);
    registerInverse(Inverse::kPaste, n);
    mCanEnableRemove = shouldEnableRemove();
}

void QLStoryBoardViewController::removePageAtIndex(int n)
{
    // When the last page has gone, n equals the page count and the selection falls on the new last
    // page.
    selectItemAtIndex(n);
    // The add is registered one index lower: removing page 3 registers 2, while a cut registers n
    // itself.
    registerInverse(Inverse::kAdd, n - 1);
    mCanEnableRemove = shouldEnableRemove();
}

void QLStoryBoardViewController::addPageAtIndex(int n)
{
    selectItemAtIndex(n);
    registerInverse(Inverse::kRemove, n);
    mCanEnableRemove = shouldEnableRemove();
}

void QLStoryBoardViewController::showPreviousButtonClicked()
{
    if (canScrollToLeft())
        page(-kCellCount);
}

void QLStoryBoardViewController::showNextButtonClicked()
{
    if (canScrollToRight())
        page(kCellCount);
}

void QLStoryBoardViewController::autoScrollWithTag(int tag)
{
    if (tag == 0)
        showPreviousButtonClicked();
    else if (tag == 1)
        showNextButtonClicked();
}

// Callers check the matching canScroll method first; steps of kCellCount keep the first index a
// multiple of eight.
void QLStoryBoardViewController::page(int by)
{
    mCurrentItemIndex += by;
    displayAllViews();
    for (QLStoryBoardBrowserItem& item : mCells) {
        // The selected page may lie in another group; then no cell shows its buttons.
        if (!item.hideView && item.mediaIndex == mSelectedItemIndex)
            item.hideControls = false;
    }
    if (mView != nullptr)
        mView->reload();
    if (dataSource() != nullptr)
        dataSource()->viewDidScrollToIndex(mCurrentItemIndex);
}

void QLStoryBoardViewController::showThumbnail(const QString& pageID)
{
    for (size_t cell = 0; cell < mCells.size(); ++cell) {
        QLStoryBoardBrowserItem& item = mCells[cell];
        // Pages outside the group shown match no cell, so a late picture for them changes nothing
        // here.
        if (item.hideView || item.mediaIdentifier != pageID || dataSource() == nullptr)
            continue;
        if (const std::optional<QLStoryBoardItemProperties> properties =
                dataSource()->propertiesOfItemAtIndex(item.mediaIndex)) {
            item.icon = properties->image;
            item.needsThumbnail = properties->isPlaceholder;
        }
        if (mView != nullptr)
            mView->reloadCell(int(cell));
    }
}
