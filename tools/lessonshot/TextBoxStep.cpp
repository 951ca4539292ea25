/*
 * Makes a text box the way a user would, with mouse events on the canvas and key events in the
 * box's editor, then finishes it through direct calls. The order matters: the text tool is chosen
 * before the drag, the typing needs the editor that the drag opened, and the bullets are applied
 * while the edit is still open. Once the edit has ended, the select tool comes back and the box is
 * turned and selected.
 */
#include "TextBoxStep.h"

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLTextShape.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>

#include <numbers>

namespace {

void mouse(QLCanvasView& view, QEvent::Type type, QPointF pagePoint)
{
    const QPointF local = view.mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
    // Qt's convention: a move names no button but lists the left one as held, while a release
    // names the left button and lists none as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, view.mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// Key presses as the keyboard gives them; a line feed is Return.
void type(QWidget& editor, const QString& text)
{
    for (const QChar c : text) {
        const bool newLine = c == QLatin1Char('\n');
        // Qt's key codes for letters are those of the capitals, so "a" is sent as Key_A; the case
        // is carried by the typed text, and no Shift is sent.
        const int key = newLine ? Qt::Key_Return : c.toUpper().unicode();
        const QString typed = newLine ? QStringLiteral("\r") : QString(c);
        for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(kind, key, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(&editor, &event);
        }
    }
    // Lets work posted by the keystrokes run before the caller changes the tool or the text.
    QCoreApplication::processEvents();
}

}  // namespace

void typeTurnedTextBox(QLUDocument& lesson)
{
    QLCanvasView* view = lesson.lessonWindow().canvasView();
    auto* layer = view != nullptr ? dynamic_cast<QLElementDrawingLayer*>(view->activeLayer()) : nullptr;
    if (layer == nullptr)
        return;
    lesson.toolbars().didSelectTextTool(kTextBoxTag);
    // The drag spans 400 by 170 page units.
    mouse(*view, QEvent::MouseButtonPress, QPointF(260, 160));
    mouse(*view, QEvent::MouseMove, QPointF(660, 330));
    mouse(*view, QEvent::MouseButtonRelease, QPointF(660, 330));
    // The new box is looked for as the layer's last object. If the drag made none, or its editor
    // is not open, the step ends here.
    auto* box = layer->objects().isEmpty() ? nullptr : dynamic_cast<QLTextShape*>(layer->objects().last().get());
    QLTextEditView* editor = box != nullptr ? box->activeEditor() : nullptr;
    if (editor == nullptr)
        return;
    editor->setFocus();
    type(*editor, QStringLiteral("Shapes\nSquares\nArea = a"));
    // The superscript tool is used as a switch: on before each "2" and off after it, so the last
    // line reads "Area = a² + b²" with both twos raised.
    lesson.toolbars().didSelectTextTool(kSuperscriptTag);
    type(*editor, QStringLiteral("2"));
    lesson.toolbars().didSelectTextTool(kSuperscriptTag);
    type(*editor, QStringLiteral(" + b"));
    lesson.toolbars().didSelectTextTool(kSuperscriptTag);
    type(*editor, QStringLiteral("2"));
    lesson.toolbars().didSelectTextTool(kSuperscriptTag);

    QTextCursor all = editor->textCursor();
    all.select(QTextCursor::Document);
    // textCursor() returns a copy, so the selection takes effect in the editor only when it is set
    // back.
    editor->setTextCursor(all);
    box->applyBulletsToText();
    // The editor pointer is not used after this point.
    box->endEditing();
    lesson.setActiveTool(quint32(kSelectToolTag));
    lesson.toolState().isDrawingState = false;
    // The angle is in radians: -15 degrees is about -0.262.
    box->rotateToAngle(-15 * std::numbers::pi / 180);
    layer->replaceSelection(box);
}
