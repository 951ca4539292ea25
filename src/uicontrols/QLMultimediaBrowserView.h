#pragma once

#include "uicontrols/QLMultimediaCollectionView.h"

#include <QVariantMap>
#include <QWidget>

class QLMultimediaBrowserDelegateProtocol;
class QLMultimediaBrowserProtocol;

// The pages of a media strip side by side, the centre one visible: three pages are
// enough for any number of items, as paging moves the page that left the view to the
// other end and refills only that one.
class QLMultimediaBrowserView : public QWidget {
    Q_OBJECT
public:
    explicit QLMultimediaBrowserView(QWidget* parent = nullptr);

    QLMultimediaBrowserProtocol* dataSource() const { return mDataSource; }
    void setDataSource(QLMultimediaBrowserProtocol* source) { mDataSource = source; }
    QLMultimediaBrowserDelegateProtocol* delegate() const { return mDelegate; }
    void setDelegate(QLMultimediaBrowserDelegateProtocol* delegate) { mDelegate = delegate; }

    // Makes the pages, as many as the data source asks for (3 without one).
    void buildPages();
    // Left to right.
    const std::vector<QLMultimediaCollectionView*>& pages() const { return mPages; }
    // Puts the pages back at their home frames: the centre one over the bounds.
    void resetSubviews();
    void displayAllViews();
    // Refills the left page (0) or the right one (any other).
    void loadViewAtIndex(int page);
    // Gives the page's items the values of the new ones; the item views stay.
    void loadCollectionView(QLMultimediaCollectionView* page, const QLMultimediaBrowserItems& items);
    // Moves the page to the right end (front) or to the left end (back) of the order.
    void moveSubviewToFront(QLMultimediaCollectionView* page);
    void moveSubviewToBack(QLMultimediaCollectionView* page);

    std::shared_ptr<QLMultimediaBrowserItem> mediaItemFromDictionary(const QVariantMap& properties) const;
    std::shared_ptr<QLMultimediaBrowserItem> dummyMediaItem() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLMultimediaBrowserItems itemsFrom(int firstRelativeIndex, int count) const;
    void finishLoading();
    int columns() const;

    QLMultimediaBrowserProtocol* mDataSource = nullptr;
    QLMultimediaBrowserDelegateProtocol* mDelegate = nullptr;
    std::vector<QLMultimediaCollectionView*> mPages;
    bool mDidAddViews = false;
};
