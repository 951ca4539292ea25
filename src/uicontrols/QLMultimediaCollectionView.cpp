/*
 * Shows the first items of a media page in a single row of child views, reusing the views when new
 * content arrives and placing them again on every resize.
 */
#include "uicontrols/QLMultimediaCollectionView.h"

#include "uicontrols/QLMultimediaBrowserItem.h"
#include "uicontrols/QLMultimediaItemView.h"

#include <algorithm>

QLMultimediaCollectionView::QLMultimediaCollectionView(int columns, QWidget* parent)
    : QWidget(parent), mColumns(std::max(1, columns))
{
}

QSize QLMultimediaCollectionView::itemSizeFor(const QSize& pageSize, int columns)
{
    // A page 600 wide with 4 columns gives items 150 wide; at 100 wide the quotient 25 is raised
    // to 50, so the row runs past the page's right edge.
    return QSize(std::clamp(pageSize.width() / std::max(1, columns), kMinItemSize.width(), kMaxItemSize.width()),
                 std::clamp(pageSize.height(), kMinItemSize.height(), kMaxItemSize.height()));
}

void QLMultimediaCollectionView::setContent(QLMultimediaBrowserItems items)
{
    mContent = std::move(items);
    // Items beyond the column count stay in mContent but get no view.
    const size_t shown = std::min(mContent.size(), size_t(mColumns));
    while (mItemViews.size() < shown)
        mItemViews.push_back(new QLMultimediaItemView(this));
    while (mItemViews.size() > shown) {
        delete mItemViews.back();
        mItemViews.pop_back();
    }
    for (size_t i = 0; i < shown; ++i)
        mItemViews[i]->setRepresentedObject(mContent[i]);
    layoutItems();
}

void QLMultimediaCollectionView::contentDidChange()
{
    for (QLMultimediaItemView* view : mItemViews)
        view->refresh();
}

void QLMultimediaCollectionView::layoutItems()
{
    const QSize item = itemSizeFor(size(), mColumns);
    for (size_t i = 0; i < mItemViews.size(); ++i)
        mItemViews[i]->setGeometry(int(i) * item.width(), 0, item.width(), item.height());
}

void QLMultimediaCollectionView::resizeEvent(QResizeEvent* event)
{
    layoutItems();
    QWidget::resizeEvent(event);
}
