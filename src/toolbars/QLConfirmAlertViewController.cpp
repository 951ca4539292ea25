/*
 * Builds a two-button question on the shared question alert, with kNo as its starting answer; the
 * delete variant only adds a default text.
 */
#include "toolbars/QLConfirmAlertViewController.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"

QLConfirmAlertViewController::QLConfirmAlertViewController(QObject* parent)
    : QLQuestionAlertViewController(kNo, QStringLiteral("QLConfirmAlert"), QSize(400, 120), parent)
{
}

QList<QWidget*> QLConfirmAlertViewController::makeButtons(QWidget* root)
{
    QLButton* no =
        button(root, QStringLiteral("confirmNoButtonClicked:"), platform::localizedString(QStringLiteral("NO_LABEL")), kNo);
    QLButton* yes = button(root, QStringLiteral("confirmYesButtonClicked:"),
                           platform::localizedString(QStringLiteral("YES_LABEL")), kYes);
    // The key buttons are given yes first while the returned list has no first, so changing one
    // order does not change the other.
    setKeyButtons(yes, no);
    return {no, yes};
}

QLDeleteAlertViewController::QLDeleteAlertViewController(QObject* parent) : QLConfirmAlertViewController(parent)
{
    setDescription(platform::localizedString(QStringLiteral("CONFIRM_DELETE_MESSAGE")));
}
