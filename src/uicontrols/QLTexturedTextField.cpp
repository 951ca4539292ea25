/*
 * Draws a caption and lays a temporary line edit over it for renaming. A double click schedules
 * startEditing, and the editor's editingFinished signal leads to controlTextDidEndEditing, which
 * copies the text back and then tells the titled object. A non-null mEditor marks an edit in
 * progress.
 */
#include "uicontrols/QLTexturedTextField.h"

#include "platform/Delayed.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

QLTexturedTextField::QLTexturedTextField(QWidget* parent) : QWidget(parent) {}

QImage QLTexturedTextField::defaultBackgroundImage()
{
    static const QImage image = QLUIControlsManager::sharedManager().loadImageNamed(
        QStringLiteral("MultimediaTextFieldBackground"), QStringLiteral("png"));
    return image;
}

void QLTexturedTextField::setText(const QString& text)
{
    mText = text;
    update();
}

void QLTexturedTextField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    skin::drawStretched(painter, event->rect(), defaultBackgroundImage());
    skin::drawCaption(painter, rect(), mText, Qt::white, Qt::AlignHCenter, true);
}

void QLTexturedTextField::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void QLTexturedTextField::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void QLTexturedTextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Permission is checked at the double click, not again when the 0.05 second delay ends.
    if (mTitledObject && mTitledObject->canRemove() != 0)
        platform::performAfter(this, QStringLiteral("startEditing"), kEditDelayMilliseconds / 1000.0,
                               [this] { startEditing(); });
}

void QLTexturedTextField::startEditing()
{
    // One edit at a time. The editor is a sibling of the caption, placed in the parent's
    // coordinates, so a parent is required.
    if (mEditor || !parentWidget())
        return;
    const QRect frame = geometry();
    mEditor = new QLineEdit(mText, parentWidget());
    mEditor->setGeometry(frame.x(), frame.y(), frame.width() - 18, frame.height());
    mEditor->setAlignment(Qt::AlignCenter);
    connect(mEditor, &QLineEdit::editingFinished, this, &QLTexturedTextField::controlTextDidEndEditing);
    mEditor->show();
    mEditor->setFocus();
}

void QLTexturedTextField::controlTextDidEndEditing()
{
    if (!mEditor)
        return;
    QLineEdit* editor = mEditor;
    // Cleared before the calls below, so a second editingFinished, such as one from losing focus,
    // returns at the check above.
    mEditor = nullptr;
    setText(editor->text());
    if (mTitledObject)
        mTitledObject->updateTitle(this);
    // Deletion is deferred because this slot runs inside a signal of the editor itself.
    editor->deleteLater();
}
