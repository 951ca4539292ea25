#pragma once

#include "shell/QLEditState.h"

#include <QRect>

#include <memory>

class QLSidePanelController;
class QLStoryBoardDataSource;
class QWidget;

// The edit mode with the page column beside the canvas. The column slides in from the
// leading edge (the right one under Arabic) and pushes the canvas aside. While the
// keyboard is in the column the clipboard, undo and delete buttons act on pages; elsewhere
// every request is the edit mode's.
class QLSidePanelState : public QLEditState {
public:
    static constexpr int kSlideMs = 250;

    explicit QLSidePanelState(QLStateMachine& machine);
    ~QLSidePanelState() override;

    QLSidePanelController* sidePanelController() const { return mSidePanelController.get(); }
    QLStoryBoardDataSource* storyBoardDataSource() const { return mStoryBoardDataSource.get(); }
    // The holder of the column in the canvas area; null before the first entry.
    QWidget* sidePanelHolderView() const { return mHolder; }

    // The column is open.
    bool isActive() const override;
    void becomeActiveState() override;
    QObject* currentStateController() const override;

    // Slides the column in or out; returns when the slide is over, input ignored meanwhile.
    void showSidePanelView(bool show);
    // Keeps an open column in place when the canvas area is laid out again.
    void placeOpenColumn(const QRect& area);
    void reloadSidePanelTable();
    // The page at the index becomes active and is shown.
    void showPageAtIndex(int index);

    // The keyboard is in the column: the document's flag, and no canvas view and no text
    // being typed has it.
    bool isFocusInColumn(bool textCounts = true) const;

    bool validateMainToolbarItemWithTag(int tag) override;
    void performMainToolbarActionForTag(int tag) override;
    bool validateGeneralPropertiesToolbarWithTag(int tag) override;
    void performGPToolbarActionForTag(int tag) override;
    bool validateTextToolbarWithTag(int tag) override;
    bool isToolbarWithTagActive(int tag) override;

    void showNextPage(QAbstractButton* sender) override;
    void showPreviousPage(QAbstractButton* sender) override;
    // A new page after the selected thumbnail, undoable; at the page limit an alert only.
    void createAndShowNewPage(QAbstractButton* sender) override;

private:
    void slide(bool show);
    QWidget* canvasArea() const;

    std::unique_ptr<QLStoryBoardDataSource> mStoryBoardDataSource;
    std::unique_ptr<QLSidePanelController> mSidePanelController;
    QWidget* mHolder = nullptr;
};
