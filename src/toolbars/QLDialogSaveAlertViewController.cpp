#include "toolbars/QLDialogSaveAlertViewController.h"

#include "uicontrols/QLButton.h"

QLDialogSaveAlertViewController::QLDialogSaveAlertViewController(QObject* parent)
    : QLQuestionAlertViewController(kCancel, QStringLiteral("QLDialogSaveView"), QSize(420, 130), parent)
{
}

QList<QWidget*> QLDialogSaveAlertViewController::makeButtons(QWidget* root)
{
    mSave = button(root, QStringLiteral("saveYesButtonClicked:"), tr("Save"), kSave);
    return {button(root, QStringLiteral("saveNoButtonClicked:"), tr("Don't Save"), kDontSave),
            button(root, QStringLiteral("saveCancelButtonClicked:"), tr("Cancel"), kCancel), mSave};
}
