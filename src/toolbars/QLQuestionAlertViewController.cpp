/*
 * Builds a one-question alert from the layout name and size its subclass passes; the text is kept
 * in a string, so it can be set before the label exists.
 */
#include "toolbars/QLQuestionAlertViewController.h"

#include <QLabel>

QLQuestionAlertViewController::QLQuestionAlertViewController(int codeOfCreation, const QString& layoutName, QSize size,
                                                             QObject* parent)
    : QLAlertViewController(codeOfCreation, parent), mLayoutName(layoutName), mSize(size)
{
}

QWidget* QLQuestionAlertViewController::loadView()
{
    QWidget* root = rootView(mLayoutName, mSize.width(), mSize.height());
    mDescription = textField(root, QStringLiteral("mDescription"), true);
    // Calls the subclass's makeButtons here, not in the constructor, where the override could not
    // yet be reached.
    arrange(root, {mDescription}, makeButtons(root));
    return root;
}

void QLQuestionAlertViewController::viewDidLoad()
{
    mDescription->setText(mText);
}

void QLQuestionAlertViewController::setDescription(const QString& text)
{
    mText = text;
    if (isViewLoaded())
        mDescription->setText(text);
}
