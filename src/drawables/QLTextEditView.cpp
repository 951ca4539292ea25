/*
 * Shows and edits a text box's document in place at the zoom of the host view. At scale 1
 * painting, hit testing and scroll ranges are left to QTextEdit. At other scales the view draws
 * the layout through a scaled painter, divides mouse positions by the scale and computes the
 * scroll ranges from the document size; all three must work in text pixels, or clicks land beside
 * the characters drawn. Text and selection changes go on to the text delegate, if one is set.
 */
#include "drawables/QLTextEditView.h"

#include "drawables/QLTextEditorHost.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

QLTextEditView::QLTextEditView(QLTextEditorHost& host, QWidget* parent)
    : QTextEdit(parent)
    , mHost(host)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(true);
    // The viewport fill, the widget fill and the style sheet background are all off, so that the
    // page under the editor shows through.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    connect(this, &QTextEdit::textChanged, this, [this] { didChangeText(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (mTextDelegate != nullptr)
            mTextDelegate->textViewDidChangeSelection();
    });
    // The plain editor asks to repaint and scroll in unscaled pixels: a scaled one repaints
    // whole and keeps its own ranges.
    for (auto changed : {&QTextEdit::textChanged, &QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged})
        connect(this, changed, this, [this] {
            if (mScale != 1.0)
                viewport()->update();
        });
    // QTextEdit sets its ranges in unscaled pixels, so they are fitted again after each change.
    // The setRange calls inside emit rangeChanged in turn; this ends because setting an unchanged
    // range emits nothing.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, [this] { fitScrollRanges(); });
}

void QLTextEditView::setFrame(const QRectF& frame)
{
    mFrame = frame;
    mHost.placeEditor(*this, frame);
}

void QLTextEditView::setContainerSize(QSizeF size)
{
    mContainerSize = size;
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Fractions are cut, so a width of 120.8 wraps at 120; a zero or negative width becomes 1.
    setLineWrapColumnOrWidth(std::max(1, int(size.width())));
}

bool QLTextEditView::isBordered() const
{
    return frameShape() == QFrame::Box;
}

void QLTextEditView::setBordered(bool bordered)
{
    setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
}

void QLTextEditView::didChangeText()
{
    if (mTextDelegate != nullptr)
        mTextDelegate->textDidChange();
}

void QLTextEditView::setScale(double scale)
{
    if (scale == mScale)
        return;
    mScale = scale;
    fitScrollRanges();
    viewport()->update();
}

void QLTextEditView::fitScrollRanges()
{
    if (mScale == 1.0)
        return;
    const QSizeF content = document()->size();
    // The viewport measured in text pixels: 200 view pixels of height at scale 2 show 100, so a
    // text 150 high scrolls from 0 to 50.
    const QSizeF shown = QSizeF(viewport()->size()) / mScale;
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width() - shown.width()))));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height() - shown.height()))));
}

void QLTextEditView::paintEvent(QPaintEvent* event)
{
    if (mScale == 1.0) {
        QTextEdit::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.scale(mScale, mScale);
    // Scroll values are in text pixels, so the shift comes after the scaling: a value of 10 at
    // scale 2 moves the text by 20 view pixels.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    const QTextCursor cursor = textCursor();
    if (hasFocus())
        context.cursorPosition = cursor.position();
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections.append(selection);
    }
    document()->documentLayout()->draw(&painter, context);
}

bool QLTextEditView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (mScale != 1.0) {
            // The plain editor finds characters in the text's own pixels.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Only the local position is divided: a click at 90 with scale 1.5 becomes 60. Scene
            // and global positions stay in their own systems.
            QMouseEvent unscaled(mouse->type(), mouse->position() / mScale, mouse->scenePosition(),
                                 mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                                 mouse->pointingDevice());
            const bool handled = QTextEdit::viewportEvent(&unscaled);
            // Qt goes on with the original event, so the copy's accepted flag is carried back to
            // it.
            event->setAccepted(unscaled.isAccepted());
            return handled;
        }
        break;
    default:
        break;
    }
    return QTextEdit::viewportEvent(event);
}
