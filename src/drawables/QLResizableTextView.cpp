/*
 * Fits an editor's frame to its text. Each change measures the unwrapped text, caps it to the room
 * between the editor's top left corner and the host's edges, then sets the container, the frame
 * and last the delegate; empty text restores the base frame without telling the delegate.
 */
#include "drawables/QLResizableTextView.h"

#include "drawables/QLTextEditorHost.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

QLResizableTextView::QLResizableTextView(QLTextEditorHost& host, QWidget* parent)
    : QLTextEditView(host, parent)
{
}

QSizeF QLResizableTextView::contentSize() const
{
    // Measured on a clone, because dropping the text width on the shown document would undo its
    // wrapping.
    const std::unique_ptr<QTextDocument> unwrapped(document()->clone());
    unwrapped->setTextWidth(-1);
    const QSizeF natural(unwrapped->idealWidth(), unwrapped->size().height());
    return QSizeF(natural.width() + 20, natural.height());
}

int QLResizableTextView::wrappedTextLineCount() const
{
    // Asking for the size makes the layout finish, so the line counts below are up to date.
    document()->documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout* layout = block.layout())
            lines += std::max(layout->lineCount(), 1);
    }
    return lines;
}

void QLResizableTextView::didChangeText()
{
    if (document()->isEmpty())
        setFrame(mBaseFrame);
    else
        resizeTextView();
}

void QLResizableTextView::resizeTextView()
{
    if (parentWidget() == nullptr)
        return;
    const QRectF frame = this->frame();
    const QRectF room = host().editorRoom();
    // With the room's right edge at 500 and the editor at x 100, 390 remain.
    const int roomWidth = int(room.right() - frame.x() - 10);
    const int roomHeight = int(room.bottom() - frame.y() - 10);
    const QSizeF content = contentSize();
    double width = content.width();
    double height = content.height() + 5;
    if (content.width() >= roomWidth) {
        width = roomWidth;
        // The container takes the capped width first, since the line count depends on it.
        setContainerSize(QSizeF(width, frame.height()));
        height = wrappedTextLineCount() * content.height() + 5;
    }
    height = std::min<double>(height, roomHeight);
    const QRectF fitted(frame.x(), frame.y(), width, height);
    setContainerSize(fitted.size());
    setFrame(fitted);
    if (mDelegate != nullptr)
        mDelegate->didResizeTextViewWithBounds(fitted);
}
