#include "drawables/QLTextEditView.h"

#include "drawables/QLTextEditorHost.h"

QLTextEditView::QLTextEditView(QLTextEditorHost& host, QWidget* parent)
    : QTextEdit(parent)
    , mHost(host)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    connect(this, &QTextEdit::textChanged, this, [this] { didChangeText(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (mTextDelegate != nullptr)
            mTextDelegate->textViewDidChangeSelection();
    });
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
