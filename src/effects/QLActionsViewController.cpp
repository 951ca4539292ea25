/*
 * Runs an action dialog as a modal session. configureAction stores the action, runModal fills the
 * view from it and blocks until the window's loop ends, and the button handler writes the controls
 * back on OK before it stops that loop. Editing is done in place on the shared action, so Cancel
 * is told by a null result and nothing has to be undone. Subclasses supply the controls and both
 * directions of the transfer through the virtual hooks.
 */
#include "effects/QLActionsViewController.h"

#include "canvas/QLDrawingView.h"
#include "drawables/QLAlertPresenter.h"
#include "drawables/QLQuestionPresenter.h"
#include "effects/QLActionDocument.h"
#include "effects/QLBehavior.h"
#include "effects/QLBehaviorController.h"
#include "effects/QLDialogButtons.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"

#include <QWidget>

QLActionsViewController::QLActionsViewController(QLActionDocument* document, QLDialogController* dialogController,
                                                 QString layoutName)
    : mCurrentDocument(document), mDialogController(dialogController), mLayoutName(std::move(layoutName))
{
}

QLActionsViewController::~QLActionsViewController()
{
    // mView is a QPointer, so if a parent widget has already destroyed the view, this deletes
    // null.
    delete mView;
}

QSize QLActionsViewController::contentSize() const
{
    return QSize(380, 150);
}

QWidget* QLActionsViewController::view()
{
    // An empty layout name leaves the view null, which makes runModal return 0 without opening
    // anything.
    if (mView != nullptr || mLayoutName.isEmpty())
        return mView;
    auto* root = new QWidget;
    root->setObjectName(mLayoutName);
    root->resize(contentSize());
    // The dialog's own controls come first in the keyboard focus order.
    loadContent(root);
    mOkButton = addOkCancelButtons(root, [this](QAbstractButton* pressed) { okCancelButtonAction(pressed); });
    // Set before the hook runs, so that a hook calling view() or okButton() gets this widget and
    // does not build a second one.
    mView = root;
    awakeFromNib();
    return mView;
}

std::shared_ptr<QLBehavior> QLActionsViewController::configureAction(std::shared_ptr<QLBehavior> action)
{
    mSelectedAction = std::move(action);
    if (runModal() != 1)
        mSelectedAction.reset();
    return mSelectedAction;
}

int QLActionsViewController::runModal()
{
    if (mDialogController == nullptr || view() == nullptr)
        return 0;
    mDialogController->setContent(view());
    // Filled on every run, not in view(), because the built view is kept and the action may be
    // another one.
    updateViewWithCurrentAction();
    if (QLDrawingView* canvas = mCurrentDocument != nullptr ? mCurrentDocument->activeCanvasView() : nullptr)
        canvas->setNeedsDisplay(true);
    platform::runModal(mDialogController->window());
    // The close box ends the run as Cancel does.
    if (mDialogReturn != 1)
        removeObjectPickerIndication();
    return mDialogReturn;
}

void QLActionsViewController::okCancelButtonAction(QAbstractButton* sender)
{
    removeObjectPickerIndication();
    if (dialogButtonTag(sender) == kOkTag) {
        updateActionProperties();
        mDialogReturn = 1;
    }
    QWidget* window = sender->window();
    platform::stopModal(window);
    window->close();
}

void QLActionsViewController::setSelectedActionForType(int type)
{
    mSelectedAction = QLBehavior::behaviorWithType(type);
}

bool QLActionsViewController::isApplyActionsToGroupedObjects(bool grouping)
{
    return QLQuestionPresenter::runSharedQuestion(
        platform::localizedString(grouping ? QStringLiteral("GROUP_OBJECTS") : QStringLiteral("UNGROUP_OBJECTS")));
}

void QLActionsViewController::displayAlert(const QString& text)
{
    QLAlertPresenter::runSharedAlert(text);
}

void QLActionsViewController::errorMessage(int actionType, int result)
{
    displayAlert(QLBehaviorController::errorTextForAction(actionType, result));
}
