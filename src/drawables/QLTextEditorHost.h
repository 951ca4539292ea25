#pragma once

#include <QRectF>

class QLTextEditView;
class QTextDocument;

// What an in-place text editor tells the text box it edits.
class QLTextEditorDelegate {
public:
    virtual ~QLTextEditorDelegate() = default;
    virtual void textDidChange() = 0;
    virtual void textViewDidChangeSelection() = 0;
};

// What a text box asks of the view that hosts its in-place editor. The canvas view
// implements it; a page reaches it through its current view.
class QLTextEditorHost {
public:
    // Text modes: a box of fixed size, a box that grows with its text.
    static constexpr int kTextModeFixed = 3002;
    static constexpr int kTextModeAutoResize = 3003;
    // The click value that gives the editor the keyboard focus.
    static constexpr int kClickFocusesEditor = 2;

    virtual ~QLTextEditorHost() = default;

    // An editor of the text over the rectangle (page coordinates); an editor already
    // open is closed first. A growing box's editor tells the delegate only of its re-fits.
    virtual QLTextEditView* editText(QTextDocument* text, const QRectF& rect, QLTextEditorDelegate* delegate,
                                     int mouseClickedValue, int textMode) = 0;
    QLTextEditView* editText(QTextDocument* text, const QRectF& rect, QLTextEditorDelegate* delegate,
                             int mouseClickedValue)
    {
        return editText(text, rect, delegate, mouseClickedValue, kTextModeFixed);
    }
    // Nothing while no editor is open.
    virtual void endTextEditing() = 0;
    // Removes the first text box of the active layer that was never typed into.
    virtual void removeInvalidText() = 0;
    virtual void createThumbNailImageForActivePage() {}
    // The host's bounds in page coordinates.
    virtual QRectF editorRoom() const = 0;
    // Puts the editor over the rectangle (page coordinates).
    virtual void placeEditor(QLTextEditView& editor, const QRectF& frame) = 0;
};
