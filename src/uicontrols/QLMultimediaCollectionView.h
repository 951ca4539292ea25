#pragma once

#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

class QLMultimediaBrowserItem;
class QLMultimediaItemView;

using QLMultimediaBrowserItems = std::vector<std::shared_ptr<QLMultimediaBrowserItem>>;

// One page of a media strip: its items in one row of at most the column count, each
// between 50 x 50 and 400 x 400.
class QLMultimediaCollectionView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kMinItemSize{50, 50};
    static constexpr QSize kMaxItemSize{400, 400};

    QLMultimediaCollectionView(int columns, QWidget* parent = nullptr);

    int maxNumberOfColumns() const { return mColumns; }
    // The size every item of a page of the size gets.
    static QSize itemSizeFor(const QSize& pageSize, int columns);

    const QLMultimediaBrowserItems& content() const { return mContent; }
    // New items, each shown by an item view of its own.
    void setContent(QLMultimediaBrowserItems items);
    // The items' values changed in place.
    void contentDidChange();
    const std::vector<QLMultimediaItemView*>& itemViews() const { return mItemViews; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutItems();

    int mColumns;
    QLMultimediaBrowserItems mContent;
    std::vector<QLMultimediaItemView*> mItemViews;
};
