#pragma once

#include "platform/NotificationCenter.h"
#include "toolbars/QLDrawingToolsToolbarController.h"
#include "toolbars/QLGeneralPropertiesTBController.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"

#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRectF>

#include <memory>

class QLFloatingWC;
class QLHubMenuViewController;
class QLMultimediaContentReceiver;
class QLEffectsToolbar;
class QLSecondaryToolbar;
class QLToolbarDocument;


// Lays out a lesson window's toolbars: the main toolbar along the top or bottom edge
// (the general setting toolbarLocation), the canvas holder beside it, and at most one
// secondary toolbar: a strip between the main toolbar and the canvas, which gives up the
// strip's height, or a sliding toolbar over the canvas. Moves take 0.25 s.
class QLToolbarController : public QObject,
                            public QLMainToolbarDelegate,
                            public QLGeneralPropertiesDelegate,
                            public QLMediaToolbarDelegate {
    Q_OBJECT
public:
    static constexpr int kAnimationMilliseconds = 250;

    // The content view holds the toolbars and the canvas holder; both stay the caller's.
    QLToolbarController(QLToolbarDocument* document, QWidget* contentView, QWidget* canvasHolderView);
    ~QLToolbarController() override;

    QLToolbarDocument* document() const { return mDocument; }
    QWidget* contentView() const { return mContentView; }
    QWidget* canvasHolderView() const { return mCanvasHolderView; }
    QLMainToolbarController& mainToolbarController() const { return *mMainToolbarController; }
    QLSecondaryToolbar* currentToolbarController() const { return mCurrentToolbarController; }
    // The secondary toolbars, made on first use; null before.
    QLDrawingToolsToolbarController* drawingToolsToolbarController() const { return mDrawingToolsToolbarController.get(); }
    QLGeneralPropertiesTBController* generalPropertiesToolbarController() const
    {
        return mGeneralPropertiesToolbarController.get();
    }
    QLTextToolbarController* textToolbarController() const { return mTextToolsToolbarController.get(); }
    QLWidgetToolbarController* widgetToolbarController() const { return mWidgetToolbarController.get(); }
    QLMultimediaToolbarController* multimediaToolbar() const { return mMultimediaToolbar.get(); }
    QLEffectsToolbar* effectsToolbar() const { return mEffectsToolbar.get(); }
    // The multimedia toolbar as the lesson hands it files; null until one is set (not owned).
    QLMultimediaContentReceiver* multimediaToolbarController() const { return mMultimediaToolbarController; }
    void setMultimediaToolbarController(QLMultimediaContentReceiver* toolbar) { mMultimediaToolbarController = toolbar; }
    void loadDrawingToolbarController();
    void loadWidgetToolbarController();
    void loadMultimediaToolbarController();
    void loadTextToolbarController();
    void loadGeneralPropertiesToolbarController();

    // Lays out the main toolbar and the canvas holder at the current location.
    void showMainToolbar();
    // QLMainToolbarDelegate: the HubMenu, mode and clipboard buttons.
    void showToolbarFor(QLToolbarButton* button) override;
    int currentToolbarIdentifier() const override;
    // Shows the toolbar, or closes it when it is the shown one.
    void showToolbar(QLSecondaryToolbar* toolbar);
    // Slides the shown toolbar away and gives the canvas its room back.
    void closeCurrentToolbar() override;
    // Presses the main toolbar's button with the tag; nothing for a tag it has not.
    void sendMainToolbarAction(int tag) override;
    // Removes the toolbar at once.
    void hideCurrentToolbar(QLSecondaryToolbar* toolbar) override;
    // The toolbar location changed: everything is laid out again at the new edge.
    void updateToolbarUI();
    void selectionDidChange();
    // The main menu panel, made on first use, and the floating window that shows it.
    void loadHubMenuToolbarController();
    QLHubMenuViewController* getHubMenuViewController();
    QLFloatingWC* getHubMenuWindow();
    // Shows the panel next to the HubMenu button, with the recent lessons read afresh.
    void showHubMenu(QLToolbarButton* button);
    // The lesson closes: every timer stops and nothing asks the document any more.
    void stopPolling();
    // The clipboard button's general alert.
    static void displayClipBoardAlert();

    // The running moves of the canvas holder and of a secondary toolbar, if any.
    QPropertyAnimation* canvasAnimation() const { return mCanvasAnimation; }
    QPropertyAnimation* toolbarAnimation() const { return mToolbarAnimation; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Frames in the content view's bottom-left coordinates (origin at the bottom, y up).
    QRectF bottomLeftFrame(const QWidget* view) const;
    void setBottomLeftFrame(QWidget* view, const QRectF& frame) const;
    QRect topLeft(const QRectF& bottomLeft) const;
    QRectF stripFrame(const QRectF& mainToolbar, qreal height) const;
    void showStrip(QLSecondaryToolbar* toolbar);
    void showSliding(QLSecondaryToolbar* toolbar);
    void placeBehindMainToolbar(QWidget* view) const;
    void animate(QPointer<QPropertyAnimation>& slot, QWidget* view, const QRectF& to, bool linear);
    void finishAnimations();
    void removeLater(QWidget* view);
    void followContentSize();
    // The multimedia toolbar, made if needed, learns the main toolbar's frame.
    void setToolbarSize();
    void placeGeneralProperties(QWidget* holder) const;
    void setNextKeyViews();

    QLToolbarDocument* mDocument;
    QPointer<QWidget> mContentView;
    QPointer<QWidget> mCanvasHolderView;
    std::unique_ptr<QLMainToolbarController> mMainToolbarController;
    std::unique_ptr<QLDrawingToolsToolbarController> mDrawingToolsToolbarController;
    std::unique_ptr<QLTextToolbarController> mTextToolsToolbarController;
    std::unique_ptr<QLWidgetToolbarController> mWidgetToolbarController;
    std::unique_ptr<QLMultimediaToolbarController> mMultimediaToolbar;
    std::unique_ptr<QLEffectsToolbar> mEffectsToolbar;
    std::unique_ptr<QLGeneralPropertiesTBController> mGeneralPropertiesToolbarController;
    std::unique_ptr<QLHubMenuViewController> hubMenuToolbarController;
    std::unique_ptr<QLFloatingWC> mHubMenuWindow;
    QLSecondaryToolbar* mCurrentToolbarController = nullptr;
    QLMultimediaContentReceiver* mMultimediaToolbarController = nullptr;
    bool isUpdatingToolbarUI = false;
    bool isCanvasMoved = false;
    bool isCanvasModified = false;
    qreal mToolbarHeight = 0;
    QPointer<QPropertyAnimation> mCanvasAnimation;
    QPointer<QPropertyAnimation> mToolbarAnimation;
    platform::ObserverToken mUpdateToolbarObserver;
    platform::ObserverToken mSelectionObserver;
    platform::ObserverToken mModeObserver;
};
