#pragma once

#include "shell/QLStoryBoardBrowserItem.h"

#include <QWidget>

class QLPageBrowserController;
class QLThumbnailImageView;
class QLabel;
class QToolButton;

// One thumbnail of a browser: the picture, the page's title and the page buttons, shown on
// the selected thumbnail only. The browser keeps its item views and gives them new items.
class QLThumbnailItemView : public QWidget {
public:
    enum class Buttons { kAll, kAddRemove };
    static constexpr int kTitleHeight = 20;
    static constexpr int kButtonSide = 32;

    QLThumbnailItemView(QLPageBrowserController& browser, Buttons buttons, QWidget* parent);

    QLPageBrowserController& browser() const { return mBrowser; }
    const QLStoryBoardBrowserItem& item() const { return mItem; }
    // Null when the item is a placeholder (no page).
    bool hasPage() const { return !mItem.hideView && mItem.mediaIndex >= 0; }
    void setItem(const QLStoryBoardBrowserItem& item);
    QLThumbnailImageView* imageView() const { return mImageView; }
    // The page buttons in their order: add, remove, cut, copy, paste (the side panel's
    // first two).
    const QList<QToolButton*>& buttons() const { return mButtons; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* addButton(const char* picture, const char* toolTipKey, void (*action)(QLThumbnailItemView&));

    QLPageBrowserController& mBrowser;
    QLStoryBoardBrowserItem mItem;
    QLThumbnailImageView* mImageView = nullptr;
    QLabel* mTitle = nullptr;
    QList<QToolButton*> mButtons;
};
