/*
 * Shows a message in a frameless, transparent text view with an OK button. The text is kept in a
 * member, so it can be set before or after the view exists.
 */
#include "toolbars/QLGeneralAlertViewController.h"

#include "uicontrols/QLButton.h"

#include <QTextCursor>
#include <QTextEdit>

QLGeneralAlertViewController::QLGeneralAlertViewController(QObject* parent) : QLAlertViewController(0, parent) {}

QWidget* QLGeneralAlertViewController::loadView()
{
    QWidget* root = rootView(QStringLiteral("QLGeneralAlertView"), 400, 140);
    mDescription = new QTextEdit(root);
    mDescription->setObjectName(QStringLiteral("mDescription"));
    mDescription->setReadOnly(true);
    mDescription->setFrameShape(QFrame::NoFrame);
    mDescription->viewport()->setAutoFillBackground(false);
    mDescription->setAttribute(Qt::WA_TranslucentBackground);
    mDescription->setStyleSheet(QStringLiteral("background: transparent;"));
    QLButton* ok = button(root, QStringLiteral("clickedOK:"), tr("OK"), std::nullopt);
    setKeyButtons(ok, ok);
    arrange(root, {mDescription}, {ok});
    return root;
}

void QLGeneralAlertViewController::viewDidLoad()
{
    // Puts in the text that was set before loading, when there was no text view to fill.
    setDescription(mText);
}

void QLGeneralAlertViewController::setDescription(const QString& text)
{
    mText = text;
    // Reading the view here would be too early: mDescription is null until loadView has run.
    if (!isViewLoaded())
        return;
    mDescription->clear();
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(kTextFontFamily)});
    format.setFontPointSize(kTextPointSize);
    format.setForeground(Qt::white);
    QTextCursor cursor(mDescription->document());
    // Inserted as plain text, so markup in the message appears literally.
    cursor.insertText(text, format);
}
