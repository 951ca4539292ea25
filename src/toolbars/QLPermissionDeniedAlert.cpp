/*
 * Keeps heading and description as strings and mirrors them into two labels, so the texts can be
 * set before or after the view exists; loadView builds the labels and viewDidLoad fills them.
 */
#include "toolbars/QLPermissionDeniedAlert.h"

#include "uicontrols/QLButton.h"

#include <QLabel>

QLPermissionDeniedAlert::QLPermissionDeniedAlert(QObject* parent) : QLAlertViewController(0, parent) {}

QWidget* QLPermissionDeniedAlert::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLPermissionDeniedView"), 420, 120);
    mErrorHeading = textField(root, QStringLiteral("mErrorHeading"), true);
    QFont bold = mErrorHeading->font();
    bold.setBold(true);
    mErrorHeading->setFont(bold);
    mErrorDescription = textField(root, QStringLiteral("mErrorDescription"), true);
    QLButton* ok = button(root, QStringLiteral("clickedOK:"), tr("OK"), std::nullopt);
    // The same button is given for both key roles, as acknowledging is the one answer.
    setKeyButtons(ok, ok);
    arrange(root, {mErrorHeading, mErrorDescription}, {ok});
    return root;
}

void QLPermissionDeniedAlert::viewDidLoad()
{
    mErrorHeading->setText(mHeadingText);
    mErrorDescription->setText(mDescriptionText);
}

void QLPermissionDeniedAlert::setErrorHeading(const QString& text)
{
    mHeadingText = text;
    // The labels are null until loadView has run; before that the string alone is kept, for
    // viewDidLoad.
    if (isViewLoaded())
        mErrorHeading->setText(text);
}

void QLPermissionDeniedAlert::setErrorDescription(const QString& text)
{
    mDescriptionText = text;
    if (isViewLoaded())
        mErrorDescription->setText(text);
}
