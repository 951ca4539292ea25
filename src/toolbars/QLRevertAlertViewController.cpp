/*
 * Asks a yes-or-no question and reports the answer as a code. The header text is kept in a string
 * until the label exists, while the description field is built but stays hidden. Cancel is the
 * code the alert is created with, so it stands until a button replaces it.
 */
#include "toolbars/QLRevertAlertViewController.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"

#include <QLabel>

QLRevertAlertViewController::QLRevertAlertViewController(QObject* parent) : QLAlertViewController(kCancel, parent) {}

QWidget* QLRevertAlertViewController::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLRevertAlert"), 420, 110);
    mHeader = textField(root, QStringLiteral("mHeader"), true);
    QFont bold = mHeader->font();
    bold.setPointSize(13);
    bold.setBold(true);
    mHeader->setFont(bold);
    mDescription = textField(root, QStringLiteral("mDescription"), true);
    // The labels answer the question in the header: no is kCancel, yes is kRevert.
    QLButton* cancel =
        button(root, QStringLiteral("cancelButtonClicked:"), platform::localizedString(QStringLiteral("NO_LABEL")), kCancel);
    QLButton* revert =
        button(root, QStringLiteral("revertButtonClicked:"), platform::localizedString(QStringLiteral("YES_LABEL")), kRevert);
    setKeyButtons(revert, cancel);
    arrange(root, {mHeader, mDescription}, {cancel, revert});
    return root;
}

void QLRevertAlertViewController::viewDidLoad()
{
    mHeader->setText(mHeaderText);
    mDescription->hide();
}

void QLRevertAlertViewController::setHeader(const QString& text)
{
    mHeaderText = text;
    if (isViewLoaded())
        mHeader->setText(text);
}

void QLRevertAlertViewController::setDescription(const QString&)
{
    // The text is dropped; after viewDidLoad the field is hidden already.
    if (isViewLoaded())
        mDescription->hide();
}
