/*
 * Lays out pages side by side with the middle one in view, and fills them with items fetched by
 * their index relative to that page. mPages is kept in left-to-right order, so after a slide the
 * controller moves an end page to the other end of the list and has just that one reloaded. Both
 * ways of loading finish by telling the delegate.
 */
#include "uicontrols/QLMultimediaBrowserView.h"

#include "platform/Precondition.h"
#include "platform/gui/ArchiveValueTypes.h"
#include "uicontrols/QLMultimediaBrowserItem.h"
#include "uicontrols/QLMultimediaItemView.h"
#include "uicontrols/QLMultimediaProtocols.h"
#include "uicontrols/QLTexturedImageView.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr int kDefaultPages = 3;
constexpr int kDefaultColumns = 7;

// The picture at the path, decoded at the size it is shown at; null when unreadable.
QImage thumbnailAt(const QString& path, const QSize& shownIn)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setAllocationLimit(platform::kImageAllocationLimitMB);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Scaling while decoding avoids holding the full picture. A very long, thin one could round to
    // a height of 0, hence the minimum of 1 by 1. Without a known size it is read unscaled.
    if (size.isValid() && !shownIn.isEmpty())
        reader.setScaledSize(
            QLTexturedImageView::aspectRatioForImage(size, QRectF(QPointF(0, 0), shownIn)).size().toSize().expandedTo({1, 1}));
    return reader.read();
}

}  // namespace

QLMultimediaBrowserView::QLMultimediaBrowserView(QWidget* parent) : QWidget(parent) {}

int QLMultimediaBrowserView::columns() const
{
    return mDataSource ? mDataSource->numberOfColumnsInImageBrowser() : kDefaultColumns;
}

void QLMultimediaBrowserView::buildPages()
{
    const int count = mDataSource ? mDataSource->numberOfSubviewsInImageBrowser() : kDefaultPages;
    // Appends to mPages, so this is meant to run once. A child created after its parent is shown
    // stays hidden until show() is called.
    for (int i = 0; i < count; ++i) {
        auto* page = new QLMultimediaCollectionView(columns(), this);
        page->show();
        mPages.push_back(page);
    }
    resetSubviews();
}

void QLMultimediaBrowserView::resetSubviews()
{
    const int count = int(mPages.size());
    const int w = width();
    // Three pages 700 wide start at -700, 0 and 700, which puts the middle one in view.
    const int x0 = -((count - 1) / 2) * w;
    for (int i = 0; i < count; ++i)
        mPages[size_t(i)]->setGeometry(x0 + i * w, 0, w, height());
}

void QLMultimediaBrowserView::resizeEvent(QResizeEvent* event)
{
    resetSubviews();
    QWidget::resizeEvent(event);
}

QLMultimediaBrowserItems QLMultimediaBrowserView::itemsFrom(int firstRelativeIndex, int count) const
{
    QLMultimediaBrowserItems items;
    items.reserve(size_t(count));
    for (int i = firstRelativeIndex; i < firstRelativeIndex + count; ++i) {
        const std::optional<QVariantMap> properties =
            mDataSource ? mDataSource->imageBrowserPropertiesOfItemAtIndex(i) : std::nullopt;
        // A missing item becomes a placeholder, so the result has exactly count entries, as
        // loadCollectionView demands.
        items.push_back(properties ? mediaItemFromDictionary(*properties) : dummyMediaItem());
    }
    return items;
}

void QLMultimediaBrowserView::finishLoading()
{
    if (mDelegate)
        mDelegate->imageBrowserDidFinishLoading();
}

void QLMultimediaBrowserView::displayAllViews()
{
    resetSubviews();
    const int count = int(mPages.size());
    const int c = columns();
    // Three pages of 7 ask for -7 to 13; page 1 then gets entries 7 to 13, which are the relative
    // indexes 0 to 6.
    const QLMultimediaBrowserItems items = itemsFrom(-(count / 2) * c, c * count);
    for (int i = 0; i < count; ++i) {
        const QLMultimediaBrowserItems pageItems(items.begin() + i * c, items.begin() + (i + 1) * c);
        // The first time, the pages are given these items; later the items they hold are
        // overwritten in place.
        if (mDidAddViews)
            loadCollectionView(mPages[size_t(i)], pageItems);
        else
            mPages[size_t(i)]->setContent(pageItems);
    }
    finishLoading();
    mDidAddViews = true;
}

void QLMultimediaBrowserView::loadViewAtIndex(int page)
{
    if (page < 0 || page >= int(mPages.size()))
        platform::raiseAssertionFailure("Index out of Bounds!!!");
    const int count = int(mPages.size());
    const int c = columns();
    // With three pages of 7, page 0 gets -7 to -1 and the last page 7 to 13, so the data source's
    // current index must already be that of the new middle page.
    const int first = page != 0 ? c * (count / 2) : -c * (count / 2);
    loadCollectionView(mPages[size_t(page)], itemsFrom(first, c));
    finishLoading();
}

void QLMultimediaBrowserView::loadCollectionView(QLMultimediaCollectionView* page, const QLMultimediaBrowserItems& items)
{
    if (page->content().size() != items.size())
        platform::raiseAssertionFailure("Collection view data source items count doesnot match");
    for (size_t i = 0; i < items.size(); ++i)
        page->content()[i]->takeValuesOf(*items[i]);
    page->contentDidChange();
}

void QLMultimediaBrowserView::moveSubviewToFront(QLMultimediaCollectionView* page)
{
    const auto found = std::find(mPages.begin(), mPages.end(), page);
    if (found == mPages.end())
        return;
    // Front means the end of the list, the rightmost page; raise does the same for the stacking
    // order.
    mPages.erase(found);
    mPages.push_back(page);
    page->raise();
}

void QLMultimediaBrowserView::moveSubviewToBack(QLMultimediaCollectionView* page)
{
    const auto found = std::find(mPages.begin(), mPages.end(), page);
    if (found == mPages.end())
        return;
    mPages.erase(found);
    mPages.insert(mPages.begin(), page);
    page->lower();
}

std::shared_ptr<QLMultimediaBrowserItem> QLMultimediaBrowserView::mediaItemFromDictionary(const QVariantMap& properties) const
{
    auto item = std::make_shared<QLMultimediaBrowserItem>();
    if (!properties.contains(keyImageTitle))
        qWarning() << "A media item without a title:" << properties.value(keyMediaIdentifier).toString();
    item->setName(properties.value(keyImageTitle).toString());
    const QSize itemSize = QLMultimediaCollectionView::itemSizeFor(size(), columns());
    // Decoded for the thumbnail size that the widget's present size gives, so the icon fits the
    // layout at the time of loading.
    item->setIcon(thumbnailAt(properties.value(keyImagePath).toString(), QLMultimediaItemView::thumbnailFrame(itemSize).size()));
    item->setCanRemove(properties.value(keyCanRemove).toBool());
    item->setMediaIdentifier(properties.value(keyMediaIdentifier).toString());
    // Without the key the index stays unset; toInt would give 0, which is a real item's index.
    if (properties.contains(keyMediaIIndex))
        item->setMediaIndex(properties.value(keyMediaIIndex).toInt());
    item->setHideView(false);
    item->localizeTooltips();
    // takeValuesOf does not copy this, so items refilled in place keep the delegate they already
    // had.
    item->setDelegate(mDelegate ? mDelegate->delegate() : nullptr);
    return item;
}

std::shared_ptr<QLMultimediaBrowserItem> QLMultimediaBrowserView::dummyMediaItem() const
{
    auto item = std::make_shared<QLMultimediaBrowserItem>();
    item->setHideView(true);
    item->setDelegate(mDelegate ? mDelegate->delegate() : nullptr);
    return item;
}
