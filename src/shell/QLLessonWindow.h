#pragma once

#include "uicontrols/QLMainWindowController.h"

#include <QObject>

#include <memory>

class QAbstractButton;
class QLCanvasDrawing;
class QLCanvasHolderView;
class QLCanvasView;
class QLDrawingView;
class QLElementDrawingLayer;
class QLProgressBarViewController;
class QLToolbarController;
class QLUDocument;
class QWidget;

// A lesson's main window: its document view with the side-panel button, the canvas area and
// the two canvas views in it, the toolbars around them and the progress bar over it. It is
// the main window's delegate and answers which canvas view and page layer are active.
class QLLessonWindow : public QObject, public QLMainWindowDelegate {
public:
    static constexpr double kHideProgressBarDelay = 0.5;

    explicit QLLessonWindow(QLUDocument& lesson);
    ~QLLessonWindow() override;

    // Builds the document view with its toolbars and shows it in the main window, which
    // takes over the mode and frame of the application's window.
    void makeWindow();
    QLMainWindowController* mainWindowController() const { return mMainWindowController.get(); }
    // Null before the window is made and after it went.
    QWidget* window() const;
    // The title bar after the lesson's name, file or edited state changed.
    void updateTitle();
    // The window's title: the lesson's name with the desktop's edited mark.
    static QString windowTitleFor(const QString& displayName);
    void hide();
    // Before the lesson's pages go: the toolbars, then the canvas views let go of their pages.
    void releaseCanvasViews();

    QLCanvasView* canvasView() const { return mCanvasView; }
    QLCanvasView* canvasViewRight() const { return mCanvasViewRight; }
    QLCanvasHolderView* canvasHolderView() const { return mCanvasViewParentView; }
    // The area that holds the canvas views, beside the side-panel button.
    QWidget* canvasScrollView() const { return mCanvasScrollView; }
    QAbstractButton* sidePanelButton() const { return mSidePanelButton; }
    // The lesson window's toolbars; null before the window is made.
    QLToolbarController* toolbarController() const { return mToolbarController.get(); }
    QLDrawingView* activeCanvasView() const;
    QLCanvasView* inactiveCanvasView() const;
    double canvasZoomScale() const;
    // The layer of the active canvas view's page that holds the selection; null when none.
    QLElementDrawingLayer* activeElementLayer() const;
    // The main view whole, the right one hidden, the main one active.
    void resetCanvasViews();
    void zoomCanvasViewsToFit();
    // The page in the main canvas view, with the lesson, a new undo manager and, when asked,
    // the select tool.
    void showPage(QLCanvasDrawing* page, bool withSelectTool);
    // Both canvas views let go of their pages.
    void detachPages();

    void showProgressBar();
    void hideProgressBar();
    // The progress bar goes kHideProgressBarDelay later.
    void hideProgressBarLater();
    bool isProgressBarShown() const;

    // Cancels the pending order-out of floating windows after the window became key.
    void cancelDelayedWindowOrderOut();

    // Select All of the menu bar: every object of the active page; possible while the
    // page shows objects and no drawing tool is at work.
    void selectAllObjects();
    bool canSelectAllObjects() const;
    // Ends the typing on the active page, so the text reaches its object.
    void resignFromTextShape();
    // Quits the program, the dock and menu bar shown again.
    void exitQuillora();

    // QLMainWindowDelegate
    bool windowShouldClose(QLMainWindowController*) override;
    // Closing the window closes the lesson once the save question let it.
    void mainWindowDidClosedNotification(QLMainWindowController* controller) override;
    void mainWindowModeChangeNotification(int mode) override;

private:
    QWidget* makeDocumentView();
    void showInMainWindow(QWidget* documentView);
    void delayedWindowOrderOut();

    QLUDocument& mLesson;
    std::unique_ptr<QLMainWindowController> mMainWindowController;
    std::unique_ptr<QLProgressBarViewController> mProgressBarController;
    std::unique_ptr<QLToolbarController> mToolbarController;
    QLCanvasView* mCanvasView = nullptr;
    QLCanvasView* mCanvasViewRight = nullptr;
    QLCanvasHolderView* mCanvasViewParentView = nullptr;
    QWidget* mCanvasScrollView = nullptr;
    QAbstractButton* mSidePanelButton = nullptr;
};
