/*
 * Shows and places the windows of an object's context menu. The caller sets items, palette and
 * location first; showListAccelerator then fills the palette and main windows, measures them and
 * puts them on screen, and didSelectGroup does the same for a submenu. Both list controllers get
 * this object as their delegate, so closing, focus changes and item validation come back here.
 * Placement is worked out with y growing upwards and turned into Qt geometry only when a window is
 * moved.
 */
#include "uicontrols/QLAcceleratorListController.h"

#include "platform/PreferredLanguage.h"
#include "uicontrols/QLAcceleratorListView.h"
#include "uicontrols/QLAcceleratorWC.h"
#include "uicontrols/QLControlsDocument.h"

#include <algorithm>

namespace {

// The attribute is set on every call because the windows are kept and show() would otherwise
// activate one that must not take the keyboard.
void showInFront(QWidget* window, bool makeKey)
{
    window->setAttribute(Qt::WA_ShowWithoutActivating, !makeKey);
    window->show();
    window->raise();
    if (makeKey)
        window->activateWindow();
}

void makeKeyAndFocus(QLAcceleratorWC* windowController, QLAcceleratorListViewController* list)
{
    if (!windowController || !list || !windowController->window()->isVisible())
        return;
    windowController->window()->activateWindow();
    list->listView()->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Constructor and destructor are defined here, where QLAcceleratorWC is a complete type; the
// header only declares it, and unique_ptr needs the full type to delete it.
QLAcceleratorListController::QLAcceleratorListController() = default;

QLAcceleratorListController::~QLAcceleratorListController() = default;

platform::Screen QLAcceleratorListController::placementScreen() const
{
    return mPlacementScreen ? *mPlacementScreen : platform::Screen::at(mInitialLocation);
}

QRectF QLAcceleratorListController::bottomLeftFrame(const QWidget* window) const
{
    return placementScreen().toBottomLeft(QRectF(window->geometry()));
}

void QLAcceleratorListController::setBottomLeftFrame(QWidget* window, const QRectF& frame) const
{
    window->setGeometry(placementScreen().fromBottomLeft(frame).toRect());
}

// The location is the block's top-left corner, so heights are subtracted to reach the bottom-left
// one. With location (200, 500), a 100 by 40 palette and a 180 by 300 main list, the palette
// starts at y 460, the list at 460 - 5 - 300 = 155, and the result is (200, 155).
QPointF QLAcceleratorListController::mainMenuPoint(const platform::Screen& screen, const QPointF& location,
                                                   const QSizeF& auxiliary, const QSizeF& main)
{
    const QRectF visible = screen.toBottomLeft(screen.visibleFrame());
    const QRectF auxiliaryFrame(location.x(), location.y() - auxiliary.height(), auxiliary.width(), auxiliary.height());
    const QRectF mainFrame(location.x(), auxiliaryFrame.y() - kWindowSpacing - main.height(), main.width(), main.height());
    const QRectF block = auxiliaryFrame.united(mainFrame);
    // Only the main list decides whether the block stays put. With y growing upwards, QRectF's
    // topLeft, the corner with the smallest y, is the bottom-left one.
    if (visible.contains(mainFrame))
        return block.topLeft();
    // A block 180 wide at x 900 on a visible frame ending at 1000 moves to 900 - 180 - 100 = 620.
    // If both edges are crossed, the right-hand rule wins because it is tested last.
    qreal x = block.x();
    if (block.x() < visible.x())
        x = location.x() + block.width() + kEdgeJump;
    // The visible frame's right edge, not its width: the same on a screen at x 0.
    if (visible.x() + visible.width() < block.x() + block.width())
        x = location.x() - block.width() - kEdgeJump;
    return QPointF(x, std::max(visible.y(), block.y()));
}

QPointF QLAcceleratorListController::secondaryMenuPoint(const platform::Screen& screen, const QPointF& location,
                                                        const QSizeF& submenu, qreal mainWidth)
{
    const QRectF visible = screen.toBottomLeft(screen.visibleFrame());
    const QRectF frame(location.x(), location.y() - submenu.height(), submenu.width(), submenu.height());
    if (visible.contains(frame))
        return frame.topLeft();
    // Past the right edge the submenu moves left by its own width and the main list's: at x 900
    // with widths 150 and 180 it lands at 570.
    qreal x = location.x();
    if (visible.x() + visible.width() < location.x() + submenu.width())
        x = location.x() - submenu.width() - mainWidth;
    qreal y = frame.y();
    // A submenu that would run below the visible frame gets its bottom one row under the location
    // and extends upwards from there.
    if (y < visible.y())
        y = location.y() - QLAcceleratorListView::kRowHeight;
    return QPointF(x, y);
}

// Reads the sizes of the palette and main windows, so both must exist and hold their content
// first.
QPointF QLAcceleratorListController::initialPointForMainMenu() const
{
    const platform::Screen screen = placementScreen();
    const QPointF location = screen.toBottomLeft(QRectF(mInitialLocation, QSizeF(0, 0))).topLeft();
    return mainMenuPoint(screen, location, mAuxViewWC->window()->size(), mMainMenuWC->window()->size());
}

QPointF QLAcceleratorListController::initialPointForSecondaryMenu() const
{
    return secondaryMenuPoint(placementScreen(), mSecondaryMenuLocation, mSecondaryMenuWC->window()->size(),
                              mMainMenuWC->window()->width());
}

void QLAcceleratorListController::showListAccelerator()
{
    if (!mAuxViewWC)
        mAuxViewWC = std::make_unique<QLAcceleratorWC>();
    mAuxViewWC->setDelegate(this);
    mAuxViewWC->resizeAndSetContentView(mAuxilaryView);
    if (!mMainMenuWC)
        mMainMenuWC = std::make_unique<QLAcceleratorWC>();
    mMainMenuWC->setDelegate(this);
    if (!mMainALViewController)
        mMainALViewController = std::make_unique<QLAcceleratorListViewController>();
    mMainALViewController->setDelegate(this);
    mMainALViewController->setElementList(mRootElementList);
    mMainMenuWC->setContentView(mMainALViewController->view());
    mMainALViewController->updateListViewAndWindow();

    const QPointF point = initialPointForMainMenu();
    QWidget* main = mMainMenuWC->window();
    QWidget* auxiliary = mAuxViewWC->window();
    // Right to left the right edges line up: with x 200, a palette 100 wide and a list 180 wide,
    // the list starts at 120 and both end at 300.
    const qreal mainX = platform::isArabicPreferredLanguage() ? point.x() + auxiliary->width() - main->width() : point.x();
    setBottomLeftFrame(main, QRectF(QPointF(mainX, point.y()), QSizeF(main->size())));
    setBottomLeftFrame(auxiliary,
                       QRectF(QPointF(point.x(), point.y() + main->height() + kWindowSpacing), QSizeF(auxiliary->size())));
    showInFront(main, true);
    // The palette is activated after the main list, so it is the last to ask for the keyboard.
    showInFront(auxiliary, true);
    mMainALViewController->listView()->setNextResponderAs(mAuxilaryView);
}

// Reuses one submenu window for every group, swapping only the elements. The item must not be
// null, and the main window must exist because the placement reads its width.
void QLAcceleratorListController::didSelectGroup(const std::shared_ptr<QLAcceleratorItem>& item)
{
    if (!mSecondaryMenuWC)
        mSecondaryMenuWC = std::make_unique<QLAcceleratorWC>();
    mSecondaryMenuWC->setDelegate(this);
    if (!mSecondaryALViewController)
        mSecondaryALViewController = std::make_unique<QLAcceleratorListViewController>();
    mSecondaryALViewController->setDelegate(this);
    mSecondaryMenuWC->setContentView(mSecondaryALViewController->view());
    mSecondaryALViewController->setElementList(item->elements());
    if (mMainALViewController)
        mMainALViewController->updateListViewAndWindow();

    // A removal asked for before this group became current must not close its submenu.
    if (mMainALViewController)
        mMainALViewController->cancelSubmenuRemoval();
    mSecondaryALViewController->cancelSubmenuRemoval();

    QWidget* submenu = mSecondaryMenuWC->window();
    QPointF point = initialPointForSecondaryMenu();
    // Only x is replaced, to put the submenu left of the main list: with the list at 400 and a
    // submenu 150 wide, x is 245, leaving the 5-point gap.
    if (platform::isArabicPreferredLanguage() && mMainMenuWC)
        point.setX(bottomLeftFrame(mMainMenuWC->window()).x() - submenu->width() - kWindowSpacing);
    setBottomLeftFrame(submenu, QRectF(point, QSizeF(submenu->size())));
    // Shown without activation, so opening a submenu does not take the keyboard from the main
    // list; setSubmenuAsFirstResponder moves it on request.
    showInFront(submenu, false);
    mSecondaryALViewController->listView()->setNextResponderAs(mSecondaryALViewController->listView());
}

void QLAcceleratorListController::hideAcceleratorWindows()
{
    for (QLAcceleratorWC* window : {mMainMenuWC.get(), mAuxViewWC.get(), mSecondaryMenuWC.get()})
        if (window)
            window->window()->orderOut();
    if (QLControlsDocument* document = QLControlsDocument::currentDocument())
        document->acceleratorMenuDismissed();
}

// Unlike hideAcceleratorWindows, this does not tell the document; it agrees to the resign in every
// case.
bool QLAcceleratorListController::shouldResignWindow()
{
    for (QLAcceleratorWC* window : {mSecondaryMenuWC.get(), mMainMenuWC.get(), mAuxViewWC.get()})
        if (window && window->window()->isVisible())
            window->window()->orderOut();
    return true;
}

void QLAcceleratorListController::removeSecondaryMenu()
{
    // The submenu stays while the pointer is over its list. The list controller needs no check,
    // since didSelectGroup makes it before the window is shown.
    if (mSecondaryMenuWC && mSecondaryMenuWC->window()->isVisible() &&
        !mSecondaryALViewController->listView()->isMouseOverView())
        mSecondaryMenuWC->window()->orderOut();
}

void QLAcceleratorListController::setMainmenuAsFirstResponder()
{
    makeKeyAndFocus(mMainMenuWC.get(), mMainALViewController.get());
}

void QLAcceleratorListController::setSubmenuAsFirstResponder()
{
    makeKeyAndFocus(mSecondaryMenuWC.get(), mSecondaryALViewController.get());
}

bool QLAcceleratorListController::validateItemWithTag(int tag)
{
    // Without a delegate every item counts as valid.
    return mDelegate ? mDelegate->validateItemWithTag(tag) : true;
}
