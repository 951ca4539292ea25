/*
 * Builds the three buttons of the save question, each carrying its own answer code, with cancel as
 * the starting answer.
 */
#include "toolbars/QLDialogSaveAlertViewController.h"

#include "uicontrols/QLButton.h"

QLDialogSaveAlertViewController::QLDialogSaveAlertViewController(QObject* parent)
    : QLQuestionAlertViewController(kCancel, QStringLiteral("QLDialogSaveView"), QSize(420, 130), parent)
{
}

QList<QWidget*> QLDialogSaveAlertViewController::makeButtons(QWidget* root)
{
    QLButton* save = button(root, QStringLiteral("saveYesButtonClicked:"), tr("Save"), kSave);
    QLButton* cancel = button(root, QStringLiteral("saveCancelButtonClicked:"), tr("Cancel"), kCancel);
    setKeyButtons(save, cancel);
    // Kept for initialFocusWidget, which returns null until this method has run.
    mSave = save;
    return {button(root, QStringLiteral("saveNoButtonClicked:"), tr("Don't Save"), kDontSave), cancel, save};
}
