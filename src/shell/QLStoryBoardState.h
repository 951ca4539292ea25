#pragma once

#include "shell/QLBaseState.h"

#include <QImage>

#include <memory>

class QLStoryBoardDataSource;
class QLStoryBoardViewController;

// The storyboard mode: the page grid covers the canvas area; the main toolbar's clipboard,
// undo and delete buttons act on pages and the page controls are off. Its controller is
// the target of every page-operation inverse of the lesson, so it exists from the start.
class QLStoryBoardState : public QLBaseState {
public:
    explicit QLStoryBoardState(QLStateMachine& machine);
    ~QLStoryBoardState() override;

    QLStoryBoardViewController* storyBoardViewController() const { return mStoryBoardViewController.get(); }
    QLStoryBoardDataSource* storyBoardDataSource() const { return mStoryBoardDataSource.get(); }
    int currentIndex() const { return mCurrentIndex; }

    void resignCurrentState() override;
    void becomeActiveState() override;
    bool validateTextToolbarWithTag(int tag) override;
    bool validateGeneralPropertiesToolbarWithTag(int) override { return false; }
    bool validateMainToolbarItemWithTag(int tag) override;
    void performMainToolbarActionForTag(int tag) override;
    // Refreshes the current-page badge; the controls stay off.
    bool validatePageControl(QAbstractButton* control) override;
    bool isToolbarWithTagActive(int tag) override;
    QObject* currentStateController() const override;
    void didSelectTextTool(QAbstractButton* sender, int tag) override;

    // The page-number badge: 16-point type up to page 100, 12-point above.
    QImage createImage();
    // No text stays in editing while the canvas is hidden.
    void resignFromTextShape();

private:
    void followActivePage();
    void makeBrowser();
    void setTracking(bool on);

    std::unique_ptr<QLStoryBoardDataSource> mStoryBoardDataSource;
    std::unique_ptr<QLStoryBoardViewController> mStoryBoardViewController;
    int mCurrentIndex = 0;
};
