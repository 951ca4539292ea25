/*
 * Shows one palette view at a time in a floating window beside its toolbar button. showFor works
 * out the frame from the toolbar location, swaps the view into the shared background, then places
 * and animates the window. A location other than top or bottom yields no frame, and showFor
 * returns false before changing anything.
 */
#include "toolbars/QLPaletteWindow.h"

#include "toolbars/QLGeneralSettingsManager.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolsViewController.h"

namespace {

constexpr int kGap = 5;

}  // namespace

// QRect's right() and bottom() are the last pixels inside, hence the + 1. For a 30 by 30 button at
// (100, 0) and a palette 50 wide, right alignment gives x = 129 + 1 - 50 = 80, and a top toolbar
// gives y = 29 + 1 + 5 = 35.
std::optional<QRect> paletteFrameFor(const QRect& button, QSize size, int location, bool alignRight)
{
    const int x = alignRight ? button.right() + 1 - size.width() : button.left();
    if (location == QLGeneralSettingsManager::kToolbarsAtTop)
        return QRect(QPoint(x, button.bottom() + 1 + kGap), size);
    if (location == QLGeneralSettingsManager::kToolbarsAtBottom)
        return QRect(QPoint(x, button.top() - kGap - size.height()), size);
    return std::nullopt;
}

QLPaletteWindow::QLPaletteWindow() : mBackground(new QLToolsWindowCV)
{
    mWindowController.setContentView(mBackground);
}

bool QLPaletteWindow::showFor(QWidget* view, QLToolbarButton* button, bool alignRight)
{
    const int location = QLGeneralSettingsManager::sharedManager().toolbarLocation();
    const QRect buttonFrame(button->mapToGlobal(QPoint()), button->size());
    const std::optional<QRect> frame = paletteFrameFor(buttonFrame, view->size(), location, alignRight);
    if (!frame)
        return false;
    // The previous view is detached, not deleted, so it can be shown again.
    if (mShown && mShown != view)
        mShown->setParent(nullptr);
    mShown = view;
    view->setParent(mBackground);
    view->move(0, 0);
    // setParent hides a widget, so the view has to be shown again after the move.
    view->show();
    mWindowController.setFrame(*frame);
    mBackground->setGeometry(QRect(QPoint(), frame->size()));
    if (location == QLGeneralSettingsManager::kToolbarsAtTop)
        mWindowController.performWindowDropAnimation();
    else
        mWindowController.performWindowPopUpAnimation();
    view->setFocus();
    button->setDropWindow(mWindowController.window());
    return true;
}
