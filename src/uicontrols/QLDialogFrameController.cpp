/*
 * Joins a dialog window to its layout controller: the layout's root view becomes a child of the
 * window, content goes into the layout's placeholder, and close box clicks come back through the
 * delegate link. setContent() first installs the layout if that has not happened yet, then sizes
 * the window from the content's geometry.
 */
#include "uicontrols/QLDialogFrameController.h"

#include "platform/gui/Modal.h"
#include "uicontrols/QLDialogWindow.h"

#include <QVBoxLayout>

#include <exception>

QLDialogFrameController::QLDialogFrameController(std::unique_ptr<QLDialogViewController> viewController,
                                                 bool installLayoutNow)
    : mWindow(std::make_unique<QLDialogWindow>()), mDialogViewController(std::move(viewController))
{
    mDialogViewController->setDelegate(this);
    if (installLayoutNow)
        installLayout();
}

QLDialogFrameController::~QLDialogFrameController()
{
    mDialogViewController->setDelegate(nullptr);
    // view() would build a layout just to tear it down, hence the check. Detaching the root leaves
    // the view controller, which deletes it, as its only owner.
    if (QWidget* view = mDialogViewController->isViewLoaded() ? mDialogViewController->view() : nullptr)
        view->setParent(nullptr);
}

bool QLDialogFrameController::installLayout()
{
    QWidget* root = nullptr;
    try {
        // The first call builds the layout and may raise. A failed build is not remembered here,
        // so the next setContent() tries again.
        root = mDialogViewController->view();
    } catch (const std::exception& failure) {
        qWarning("the dialog's layout could not be built: %s", failure.what());
        return false;
    }
    // A repeated call finds the root already in the window and skips this. setParent() hides a
    // widget, hence the show() at the end.
    if (root->parentWidget() != mWindow.get()) {
        root->setParent(mWindow.get());
        root->setGeometry(mWindow->rect());
        auto* layout = mWindow->layout() ? mWindow->layout() : new QVBoxLayout(mWindow.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(root);
        root->show();
    }
    return true;
}

void QLDialogFrameController::setTitle(const QString& title)
{
    mDialogViewController->setTitle(title);
}

bool QLDialogFrameController::setContent(QWidget* content)
{
    if (!content || !installLayout())
        return false;
    // Read before the content is reparented, which moves it to (0, 0). Its old position becomes
    // the window's: content at (100, 80) sized 400 x 200, with an allowance of 33, gives a window
    // at (100, 80) sized 400 x 233.
    const QRect frame = content->geometry();
    mDialogViewController->setDescriptionView(content);
    mWindow->setGeometry(frame.x(), frame.y(), frame.width(), frame.height() + heightAllowance());
    return true;
}

void QLDialogFrameController::windowCloseNotification(QWidget* closeBox)
{
    if (tellDelegateOfClose())
        return;
    // Without a close box the frame's own window is the one to close.
    QWidget* dialog = closeBox ? closeBox->window() : mWindow.get();
    platform::stopModal(dialog);
    dialog->close();
}
