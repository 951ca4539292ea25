#pragma once

#include "shell/QLPageBrowserController.h"
#include "shell/QLStoryBoardView.h"

#include <QPointer>

#include <array>
#include <optional>

class QWidget;
struct QLStoryBoardItemProperties;

// The storyboard: the lesson's pages eight at a time (2 rows of 4), paged a group at a
// time. The selected thumbnail shows its page buttons; a second click on it returns to the
// previous view mode. Every page-operation inverse of the lesson arrives here.
class QLStoryBoardViewController : public QLPageBrowserController {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 2;
    static constexpr int kCellCount = kColumns * kRows;
    static constexpr int kAutoScrollIntervalMs = 500;
    using Cells = std::array<QLStoryBoardBrowserItem, kCellCount>;

    explicit QLStoryBoardViewController(QObject* parent = nullptr);
    ~QLStoryBoardViewController() override;

    // Made on first use; the canvas area becomes its parent when it is shown.
    QWidget* view();
    bool isViewLoaded() const { return mView != nullptr; }
    QLStoryBoardView* storyBoardView() const { return mView; }

    // The first page of the group shown, a multiple of eight.
    int currentItemIndex() const { return mCurrentItemIndex; }
    int selectedItemIndex() const override { return mSelectedItemIndex; }
    const Cells& cells() const { return mCells; }
    bool canScrollToLeft() const { return mCurrentItemIndex - kCellCount >= 0; }
    bool canScrollToRight() const;
    bool canEnableRemove() const { return mCanEnableRemove; }
    // The pages of the group shown.
    int numberOfItemsInStoryBoard() const;
    // Counted within the group shown; nothing past the last page.
    std::optional<QLStoryBoardItemProperties> propertiesOfItemAtIndex(int cell) const;

    // Rebuilds the grid from the lesson's pages and selects the page (the first when the
    // index is outside the pages).
    void setNeedsDisplay(bool flag, int selectionIndex);
    void selectItemAtIndex(int index) override;
    void itemDoubleClickedAtIndex(int index) override;
    bool copyItemAtIndex(int index) override;
    bool moveItemAtIndex(int from, int to) override;

    void pastePageAtIndex(int n) override;
    void cutPageAtIndex(int n) override;
    void removePageAtIndex(int n) override;
    void addPageAtIndex(int n) override;

    void showPreviousButtonClicked();
    void showNextButtonClicked();
    // 0 pages back, 1 forward, a group at a time.
    void autoScrollWithTag(int tag);

    // Fills the cells in place from the lesson's pages of the group shown.
    void displayAllViews();

private:
    void selectCell(int cell);
    void page(int by);
    void showThumbnail(const QString& pageID) override;

    // The canvas area owns the view while it is shown.
    QPointer<QLStoryBoardView> mView;
    Cells mCells;
    int mCurrentItemIndex = 0;
    int mSelectedItemIndex = 0;
    bool mCanEnableRemove = false;
};
