/*
 * Shows a heading, a description and three answers for quitting with several edited lessons. The
 * texts are kept apart from the labels, so a caller may set them before or after the view is
 * loaded.
 */
#include "toolbars/QLDocumentSaveAlertViewController.h"

#include "uicontrols/QLButton.h"

#include <QLabel>

QLDocumentSaveAlertViewController::QLDocumentSaveAlertViewController(QObject* parent)
    : QLAlertViewController(kCancel, parent)
{
}

QWidget* QLDocumentSaveAlertViewController::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLDocumnetSaveAlertView"), 440, 130);
    mHeading = textField(root, QStringLiteral("mHeading"), true);
    // font() returns a copy, so the bold version has to be set back on the label.
    QFont bold = mHeading->font();
    bold.setBold(true);
    mHeading->setFont(bold);
    mDescription = textField(root, QStringLiteral("mDescription"), true);
    QLButton* review = button(root, QStringLiteral("reviewChanges:"), tr("Review Changes…"), kReviewChanges);
    review->setFixedWidth(130);
    QLButton* discard = button(root, QStringLiteral("discardChanges:"), tr("Discard Changes"), kDiscardChanges);
    discard->setFixedWidth(130);
    QLButton* cancel = button(root, QStringLiteral("cancel:"), tr("Cancel"), kCancel);
    setKeyButtons(review, cancel);
    arrange(root, {mHeading, mDescription}, {review, discard, cancel});
    return root;
}

// Brings in texts that were set while the labels did not exist yet.
void QLDocumentSaveAlertViewController::viewDidLoad()
{
    mHeading->setText(mHeaderText);
    mDescription->setText(mDescriptionText);
}

void QLDocumentSaveAlertViewController::setHeader(const QString& text)
{
    mHeaderText = text;
    // Before loading, mHeading is still null; the kept text reaches it through viewDidLoad.
    if (isViewLoaded())
        mHeading->setText(text);
}

void QLDocumentSaveAlertViewController::setDescription(const QString& text)
{
    mDescriptionText = text;
    if (isViewLoaded())
        mDescription->setText(text);
}
