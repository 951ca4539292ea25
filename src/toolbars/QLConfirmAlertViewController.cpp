#include "toolbars/QLConfirmAlertViewController.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"

QLConfirmAlertViewController::QLConfirmAlertViewController(QObject* parent)
    : QLQuestionAlertViewController(kNo, QStringLiteral("QLConfirmAlert"), QSize(400, 120), parent)
{
}

QList<QWidget*> QLConfirmAlertViewController::makeButtons(QWidget* root)
{
    return {button(root, QStringLiteral("confirmNoButtonClicked:"), platform::localizedString(QStringLiteral("NO_LABEL")),
                   kNo),
            button(root, QStringLiteral("confirmYesButtonClicked:"),
                   platform::localizedString(QStringLiteral("YES_LABEL")), kYes)};
}

QLDeleteAlertViewController::QLDeleteAlertViewController(QObject* parent) : QLConfirmAlertViewController(parent)
{
    setDescription(platform::localizedString(QStringLiteral("CONFIRM_DELETE_MESSAGE")));
}
