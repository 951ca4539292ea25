#pragma once

#include "shell/QLPageBrowserController.h"
#include "shell/QLSidePanelView.h"

#include <QList>
#include <QPointer>

class QLSidePanelState;
class QWidget;

// The side panel's column: one thumbnail per page, the selected one with its add and
// remove buttons. Selecting shows the page on the canvas; with the keyboard in the column
// the clipboard commands act on whole pages.
class QLSidePanelController : public QLPageBrowserController {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 220;
    static constexpr int kAutoScrollIntervalMs = 100;
    static constexpr int kAutoScrollStep = 100;

    explicit QLSidePanelController(QObject* parent = nullptr);
    ~QLSidePanelController() override;

    QWidget* view();
    QLSidePanelView* sidePanelView() const { return mView; }
    bool isViewLoaded() const { return mView != nullptr; }
    QLSidePanelState* sidePanelState() const { return mSidePanelState; }
    void setSidePanelState(QLSidePanelState* state) { mSidePanelState = state; }
    const QList<QLStoryBoardBrowserItem>& dataSourceArray() const { return mDataSourceArray; }

    int selectedItemIndex() const override { return mSelectedItemIndex; }
    void setSelectedItemIndex(int index) { mSelectedItemIndex = index; }
    void selectItemAtIndex(int index) override;
    void itemDoubleClickedAtIndex(int index) override;
    bool addItemAtIndex(int n) override;
    bool removeItemAtIndex(int n) override;
    bool moveItemAtIndex(int from, int to) override;

    void pastePageAtIndex(int n) override;
    void cutPageAtIndex(int n) override;
    void removePageAtIndex(int n) override;
    void addPageAtIndex(int n) override;

    // 0 the previous page, 1 the next.
    void selectPage(int direction);
    // Delete in the column: removes, or beeps when the last page is left.
    void deleteKeyPressed();

    // Rebuilds the items from the lesson's pages.
    void displayView();
    void setNeedsDisplay(bool flag, int selectionIndex);
    void reloadDisplayForItemAtIndex(int index);
    void resetPropertiesOfAllItemsFromIndex(int index);
    void autoScrollWithTag(int tag);
    // A row comes into sight: its thumbnail is made if it has none.
    void showingRow(int row);

private:
    void takeFocus();
    void takeOutItem(int n);
    void showThumbnail(const QString& pageID) override;
    void reloadView();

    // The canvas area owns the column once it is placed.
    QPointer<QLSidePanelView> mView;
    QLSidePanelState* mSidePanelState = nullptr;
    QList<QLStoryBoardBrowserItem> mDataSourceArray;
    int mSelectedItemIndex = 0;
};
