/*
 * Runs the in-place edit of a text box, from the mouse event that opens it to the clean-up that
 * closes it. The page's host makes an editor directly on the box's own text document, so typing
 * changes the box itself and no text is copied back at the end. While the editor exists, its
 * callbacks keep opacity, caches and toolbar state in step. Undo is enabled only for the length of
 * an edit, and mEditor being non-null is what marks one as running. Ending the edit may remove the
 * box from its page.
 */
#include "drawables/QLDrawablePage.h"
#include "drawables/QLResizableTextView.h"
#include "drawables/QLTextDocumentState.h"
#include "drawables/QLTextShape.h"
#include "platform/Delayed.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// Together with the text document, this key identifies the one pending selection check, so that a
// newer selection can cancel it.
const QString kExamineSelectionKey = QStringLiteral("validateTextToolsForRange");

// A text-tool box smaller than this in either direction becomes a standard box.
constexpr double kSmallestDrawnBox = 10.0;
const QSizeF kStandardBoxSize(300, 100);

}  // namespace

bool QLTextShape::isEditing() const
{
    // Qt's focusWidget() remembers the window's focused child even while another window is active,
    // so switching windows doesn't end this state, but focus moving to another widget of the same
    // window does.
    return mEditor != nullptr && mEditor->window()->focusWidget() == mEditor;
}

void QLTextShape::startEditingInView(QLTextEditorHost* host, int mouseClickedValue)
{
    // A second call during an edit changes nothing, so callers needn't check first.
    if (mEditor != nullptr || host == nullptr)
        return;
    const QSizeF box = size();
    // A null text rectangle means the whole box; otherwise its values are fractions of the box's
    // size, so a width of 0.5 in a box 300 wide gives 150.
    const QSizeF editorSize = mTextRect.isNull()
                                  ? QSizeF(std::abs(box.width()), std::abs(box.height()))
                                  : QSizeF(mTextRect.width() * box.width(), mTextRect.height() * box.height());
    const QPointF centre = textTransform().map(QPointF(0, 0));
    QRectF rect(centre.x() - box.width() * 0.5 + kTextInset + box.width() * mTextRect.x(),
                centre.y() - box.height() * 0.5 + kTextInset + box.height() * mTextRect.y(), editorSize.width(),
                editorSize.height());
    const bool grows = growsWithText();
    // The origin has already moved in by the inset of 2, so taking off 4 leaves 2 on the far sides
    // too: a 300 by 100 box gets a 296 by 96 editor.
    if (!grows)
        rect.adjust(0, 0, -4, -4);
    mText->setUndoRedoEnabled(true);
    // Undo must not reach back past the start of this edit.
    mText->clearUndoRedoStacks();
    mEditor = host->editText(mText.get(), rect, this, mouseClickedValue,
                             grows ? QLTextEditorHost::kTextModeAutoResize : QLTextEditorHost::kTextModeFixed);
    if (mEditor == nullptr) {
        mText->setUndoRedoEnabled(false);
        return;
    }
    // The editor stays unrotated over a turned box; a border shows where the text is.
    if (!grows && std::fmod(double(angleInDegrees()), 180.0) > 5.0)
        mEditor->setBordered(true);
    // A frame wider than 11 keeps its width and wraps the text, growing downwards only; a narrower
    // one may also widen as text is typed.
    if (mEditor->frame().width() > minSize().width() + 1) {
        mEditor->setContainerSize(QSizeF(mEditor->frame().width(), maxSize().height()));
        mEditor->setHorizontallyResizable(false);
    } else {
        mEditor->setContainerSize(maxSize());
        mEditor->setHorizontallyResizable(true);
    }
    mEditor->setMinSize(minSize());
    mEditor->setMaxSize(maxSize());
    mEditor->setVerticallyResizable(true);
}

void QLTextShape::endEditing()
{
    // The host may remove this very box: it lives until this call returns.
    const std::shared_ptr<QLDrawableElement> keepAlive = weakSelf().lock();
    if (mEditor != nullptr) {
        updateBIUStateForText();
        // Taken while mEditor is still set, because the host is needed after the editor has been
        // closed.
        QLTextEditorHost& host = mEditor->host();
        // Detached before the host closes the editor, so that closing it can't call back into this
        // box.
        mEditor->setTextDelegate(nullptr);
        if (auto* growing = dynamic_cast<QLResizableTextView*>(mEditor.data()))
            growing->setDelegate(nullptr);
        mText->setUndoRedoEnabled(false);
        host.endTextEditing();
        host.removeInvalidText();
        if (QLTextDocumentState* document = currentDocument()) {
            document->setFontNameBeforeEmpty(mCurrentFontName);
            document->setFontSizeBeforeEmpty(mCurrentFontSize);
        }
        refresh();
        mEditor = nullptr;
        invalidateHitCache();
        host.createThumbNailImageForActivePage();
        mIsDoubleClicked = false;
    }
    mBoldState = nullptr;
    mItalicState = nullptr;
    mUnderlineState = nullptr;
    setRenderingCache({});
}

void QLTextShape::textDidChange()
{
    // Newly typed characters need the box's opacity as well.
    applyAlphaComponent(opacity());
    invalidateHitCache();
    refresh();
    mIsInvalid = false;
}

void QLTextShape::textViewDidChangeSelection()
{
    if (mEditor == nullptr || isEmptyText())
        return;
    const QTextCursor cursor = mEditor->textCursor();
    QLTextRange range{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    // A bare caret stands for the character before it: at position 5 the range is {4, 1}. At
    // position 0 there is none, so the pending check is cancelled and no new one starts.
    if (range.isEmpty())
        range = range.location == 0 ? QLTextRange{} : QLTextRange{range.location - 1, 1};
    platform::cancelDelayed(mText.get(), kExamineSelectionKey);
    if (range.isEmpty())
        return;
    // The box may be gone when the delayed call runs, so it holds only a weak reference.
    const std::weak_ptr<QLDrawableElement> weak = weakSelf();
    platform::performAfter(mText.get(), kExamineSelectionKey, 0.2, [weak, range] {
        if (const std::shared_ptr<QLDrawableElement> self = weak.lock())
            static_cast<QLTextShape&>(*self).validateTextToolsForRange(range);
    });
}

void QLTextShape::setDefaultTypingProperties()
{
    QLTextDocumentState* document = currentDocument();
    if (mEditor == nullptr || document == nullptr)
        return;
    if (!isEmptyText()) {
        if (!document->currentFontName().isEmpty() && document->currentFontSize() != -1)
            return;
        // characterCount() includes the final paragraph separator, so the last real character is
        // at count minus 2: "abc" counts 4 and gives index 2.
        validateTextToolsForRange({mText->characterCount() - 2, 1});
        return;
    }
    const QString family = activeFontName();
    const int size = activeFontSize();
    setCurrentFontName(family);
    setCurrentFontSize(size);
    // Attributes set here are no typing: the box stays invalid until typed into.
    const QSignalBlocker quiet(mEditor.data());
    QTextCharFormat typing = mEditor->currentCharFormat();
    QLTextAttributes::setFamily(typing, family);
    typing.setFontPointSize(size);
    typing.setForeground(currentFillColor().toQColor());
    QTextBlockFormat paragraph;
    paragraph.setAlignment(QLTextAttributes::alignmentForCode(document->currentTextAlignment()));
    QTextCursor cursor(mText.get());
    cursor.setBlockFormat(paragraph);
    cursor.setBlockCharFormat(typing);
    // The format goes to the editor as well as to the empty paragraph, so the first typed
    // character takes it.
    mEditor->setCurrentCharFormat(typing);
    validatedFontForChangedName(family, size);
}

void QLTextShape::resetAutoResizeTextWithCanvasView(QLTextEditorHost* host)
{
    // Without a host no editor opens, the resize is skipped and endEditing only resets the style
    // states and the rendering cache. If an edit is already running, it is used and then ended.
    startEditingInView(host, QLTextEditorHost::kClickFocusesEditor);
    if (auto* growing = dynamic_cast<QLResizableTextView*>(mEditor.data()))
        growing->resizeTextView();
    endEditing();
}

void QLTextShape::resetAutoResizeText()
{
    const QLDrawablePage* page = drawing();
    resetAutoResizeTextWithCanvasView(page != nullptr ? page->textEditorHost() : nullptr);
}

// Mouse.

void QLTextShape::mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    // Kept so that mouseUpAtPoint can tell a click from a drag.
    mMouseDownPoint = point;
    const QLTextDocumentState* document = currentDocument();
    switch (document != nullptr ? document->activeTool() : 0) {
    case kToolReadAll:
        readOutAllText();
        return;
    case kToolReadWord:
        readWordAtPoint(point);
        return;
    case kToolCloze:
        getWordAtPoint(point);
        return;
    case kToolReadWithMe:
        readWithMeAllText();
        return;
    default:
        QLDrawableShape::mouseDownAtPoint(point, partcode, event);
    }
}

void QLTextShape::mouseDraggedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    if (mEditor == nullptr)
        QLDrawableShape::mouseDraggedAtPoint(point, partcode, event);
}

void QLTextShape::mouseUpAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    QLDrawableShape::mouseUpAtPoint(point, partcode, event);
    resetOffset();
    const QLDrawablePage* page = drawing();
    if (page != nullptr && page->documentIsInDrawingState()) {
        if (point == mMouseDownPoint || size().width() < kSmallestDrawnBox || size().height() < kSmallestDrawnBox) {
            // A click without a drag: a standard box whose top-left corner is at the click.
            const QSizeF drawn = size();
            setSize(kStandardBoxSize);
            // Shifts by half the growth, so that the corner and not the centre stays put: from 0
            // by 0 to 300 by 100 moves the box by 150 and 50.
            moveByX((kStandardBoxSize.width() - drawn.width()) * 0.5, (kStandardBoxSize.height() - drawn.height()) * 0.5);
            // Marks the box as not yet typed into; textDidChange clears the mark, and endEditing
            // has the host remove invalid text.
            setIsInvalid(true);
        }
        startEditingInView(page->textEditorHost(), QLTextEditorHost::kClickFocusesEditor);
    }
    if (mEditor != nullptr)
        setDefaultTypingProperties();
}

void QLTextShape::mouseDoubleClickedAtPoint(QPointF, int, const platform::MouseEvent&)
{
    const QLDrawablePage* page = drawing();
    if (!flipH() && !flipV() && page != nullptr && !page->documentIsInDrawingState())
        startEditingInView(page->textEditorHost(), QLTextEditorHost::kClickFocusesEditor);
    mIsDoubleClicked = true;
}

void QLTextShape::startEditingAtPoint(QPointF point)
{
    const QLDrawablePage* page = drawing();
    if (flipH() || flipV() || page == nullptr)
        return;
    startEditingInView(page->textEditorHost(), QLTextEditorHost::kClickFocusesEditor);
    if (mEditor == nullptr)
        return;
    QTextCursor cursor = mEditor->textCursor();
    // The caret lookup works in the unrotated box's coordinates, so the page point is converted
    // first.
    cursor.setPosition(caretPositionAtPoint(transformedPointForPoint(point)));
    mEditor->setTextCursor(cursor);
}

void QLTextShape::objectIsNoLongerSelected()
{
    QLDrawableShape::objectIsNoLongerSelected();
    // Comes last because ending the edit may remove this box.
    endEditing();
}
