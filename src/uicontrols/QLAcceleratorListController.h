#pragma once

#include "canvas/QLAcceleratorItem.h"
#include "canvas/QLAcceleratorServices.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLAcceleratorListViewController.h"
#include "uicontrols/QLFloatingWC.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <optional>

class QLAcceleratorWC;

// The context menu of a selected object: the caller's palette on top, the main list 5
// points under it and a submenu 5 points beside the main list. The windows are created
// on first need and kept. Placement follows rules given in bottom-left screen coordinates.
class QLAcceleratorListController : public QObject,
                                    public QLAcceleratorList,
                                    public AcceleratorListViewControllerDelegate,
                                    public QLFloatingWindowDelegate {
    Q_OBJECT
public:
    static constexpr qreal kWindowSpacing = 5;
    // How far the block jumps away from a screen edge it would cross.
    static constexpr qreal kEdgeJump = 100;

    QLAcceleratorListController();
    ~QLAcceleratorListController() override;

    const QLAcceleratorItems& rootItems() const { return mRootElementList; }
    void setRootItems(QLAcceleratorItems items) override { mRootElementList = std::move(items); }
    QLAcceleratorItemValidator* delegate() const { return mDelegate; }
    void setDelegate(QLAcceleratorItemValidator* delegate) override { mDelegate = delegate; }
    // The screen point, in Qt's coordinates, for the block's top-left corner.
    QPoint location() const { return mInitialLocation; }
    void setLocation(const QPoint& location) override { mInitialLocation = location; }
    // Bottom-left coordinates, as the lists give it.
    QPointF secondaryMenuLocation() const { return mSecondaryMenuLocation; }
    void setSecondaryMenuLocation(const QPointF& point) override { mSecondaryMenuLocation = point; }
    // The palette shown on top; its giver keeps it.
    QWidget* auxilaryView() const override { return mAuxilaryView; }
    void setAuxilaryView(QWidget* view) override { mAuxilaryView = view; }
    // The screen to place the menu on; by default the one holding the location.
    void setPlacementScreen(const platform::Screen& screen) { mPlacementScreen = screen; }
    platform::Screen placementScreen() const override;

    void showListAccelerator() override;
    void didSelectGroup(const std::shared_ptr<QLAcceleratorItem>& item) override;
    // Closes all three windows and tells the current document the menu was dismissed.
    void hideAcceleratorWindows() override;
    bool shouldResignWindow() override;
    void removeSecondaryMenu() override;
    void setMainmenuAsFirstResponder() override;
    void setSubmenuAsFirstResponder() override;
    bool validateItemWithTag(int tag) override;

    // Bottom-left corner of the block (palette over main list), bottom-left coordinates.
    QPointF initialPointForMainMenu() const;
    QPointF initialPointForSecondaryMenu() const;
    // The placement rules on their own, all in bottom-left coordinates.
    static QPointF mainMenuPoint(const platform::Screen& screen, const QPointF& location, const QSizeF& auxiliary,
                                 const QSizeF& main);
    static QPointF secondaryMenuPoint(const platform::Screen& screen, const QPointF& location, const QSizeF& submenu,
                                      qreal mainWidth);

    QLAcceleratorWC* mainMenuWC() const { return mMainMenuWC.get(); }
    QLAcceleratorWC* auxViewWC() const { return mAuxViewWC.get(); }
    QLAcceleratorWC* secondaryMenuWC() const { return mSecondaryMenuWC.get(); }
    QLAcceleratorListViewController* mainListController() const { return mMainALViewController.get(); }
    QLAcceleratorListViewController* secondaryListController() const { return mSecondaryALViewController.get(); }

private:
    void setBottomLeftFrame(QWidget* window, const QRectF& frame) const;
    QRectF bottomLeftFrame(const QWidget* window) const;

    QLAcceleratorItems mRootElementList;
    QLAcceleratorItemValidator* mDelegate = nullptr;
    QPoint mInitialLocation;
    QPointF mSecondaryMenuLocation;
    QPointer<QWidget> mAuxilaryView;
    std::optional<platform::Screen> mPlacementScreen;
    // The lists outlive the windows, which hand their views back when they go.
    std::unique_ptr<QLAcceleratorListViewController> mMainALViewController;
    std::unique_ptr<QLAcceleratorListViewController> mSecondaryALViewController;
    std::unique_ptr<QLAcceleratorWC> mMainMenuWC;
    std::unique_ptr<QLAcceleratorWC> mAuxViewWC;
    std::unique_ptr<QLAcceleratorWC> mSecondaryMenuWC;
};
