/*
 * Opens and closes the text editor that lies over the canvas while a text box is edited. editText
 * builds an editor directly on the box's own QTextDocument, so typing changes the box without a
 * copy back, and endTextEditing takes that document out again before the editor is deleted.
 * mTextEditView is set for as long as an edit runs, and mTextEdits holds the connection that
 * reports typing to the canvas document as changes.
 */
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLResizableTextView.h"
#include "drawables/QLTextShape.h"
#include "platform/NotificationCenter.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

QLTextEditView* QLCanvasView::editText(QTextDocument* text, const QRectF& rect, QLTextEditorDelegate* delegate,
                                       int mouseClickedValue, int textMode)
{
    // Comes before the null test, so a call without text still closes an open editor.
    endTextEditing();
    if (text == nullptr)
        return nullptr;
    QLTextEditView* editor = nullptr;
    QLResizableTextView* growing = nullptr;
    if (textMode == kTextModeAutoResize) {
        growing = new QLResizableTextView(*this, this);
        growing->setBaseFrame(rect);
        editor = growing;
    } else {
        editor = new QLTextEditView(*this, this);
    }
    {
        // Handing over the text and moving the cursor to its end are no edits, so the editor's
        // signals stay blocked until both are done.
        const QSignalBlocker quiet(editor);
        editor->setDocument(text);
        QTextCursor end(text);
        end.movePosition(QTextCursor::End);
        editor->setTextCursor(end);
    }
    editor->setFrame(rect);
    // Undo within the editor starts with this session's typing. The connection follows afterwards,
    // so only commands added from here on count as changes.
    text->clearUndoRedoStacks();
    mTextEdits = connect(text, &QTextDocument::undoCommandAdded, this, [this] {
        if (mDrawing != nullptr && mDrawing->document() != nullptr)
            mDrawing->document()->updateChangeCount(QLCanvasDocument::kChangeDone);
    });
    // A growing box hears only of its editor's re-fits.
    if (growing != nullptr)
        growing->setDelegate(dynamic_cast<QLResizableTextViewDelegate*>(delegate));
    else
        editor->setTextDelegate(delegate);
    editor->show();
    mTextEditView = editor;
    const QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
    if (mouseClickedValue == kClickFocusesEditor || (document != nullptr && document->isDrawingState()))
        editor->setFocus();
    editor->update();
    platform::NotificationCenter::defaultCenter().post(kQLDrawingViewDidBeginTextEditing, this);
    return editor;
}

void QLCanvasView::endTextEditing()
{
    if (mTextEditView == nullptr)
        return;
    // Cut first, so nothing done to the text while closing is counted as a change.
    disconnect(mTextEdits);
    if (auto* editor = dynamic_cast<QLTextEditView*>(mTextEditView.data())) {
        editor->setTextDelegate(nullptr);
        if (auto* growing = dynamic_cast<QLResizableTextView*>(editor))
            growing->setDelegate(nullptr);
        editor->document()->clearUndoRedoStacks();
        // The text stays its box's: the editor lets go of it before it goes.
        const QSignalBlocker quiet(editor);
        // The empty replacement has the editor as its parent and is deleted along with it.
        editor->setDocument(new QTextDocument(editor));
    }
    mTextEditView->hide();
    // Deleted from the event loop, as the call may arise inside one of the editor's own events.
    mTextEditView->deleteLater();
    mTextEditView = nullptr;
    update();
    platform::NotificationCenter::defaultCenter().post(kQLDrawingViewDidEndTextEditing, this);
    setFocus();
}

void QLCanvasView::removeInvalidText()
{
    QLElementDrawingLayer* layer = elementLayer();
    if (layer == nullptr)
        return;
    // A copy, so removeObject cannot disturb the loop or release the object it was handed. One
    // invalid text at most goes per call.
    const QList<QLDrawableRef> objects = layer->objects();
    for (const QLDrawableRef& object : objects) {
        const auto* text = dynamic_cast<const QLTextShape*>(object.get());
        if (text != nullptr && text->isInvalid()) {
            layer->removeObject(object);
            return;
        }
    }
}

void QLCanvasView::placeEditor(QLTextEditView& editor, const QRectF& frame)
{
    editor.setScale(scale());
    // toAlignedRect rounds outwards: a span from 10.4 to 30.4 becomes 10 to 31, so no edge of the
    // text is cut off.
    editor.setGeometry(mapFromBounds(frame).toAlignedRect());
}

void QLCanvasView::placeTextEditor()
{
    if (auto* editor = dynamic_cast<QLTextEditView*>(mTextEditView.data()))
        placeEditor(*editor, editor->frame());
}
