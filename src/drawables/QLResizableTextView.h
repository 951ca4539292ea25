#pragma once

#include "drawables/QLTextEditView.h"

// Told by a growing editor about each re-fit.
class QLResizableTextViewDelegate {
public:
    virtual ~QLResizableTextViewDelegate() = default;
    // The editor's new frame, in page coordinates.
    virtual void didResizeTextViewWithBounds(const QRectF& bounds) = 0;
};

// The editor of a box that grows with its text: after every change it fits itself to the
// text, wrapping at the host's right edge less 10 and stopping 10 above its bottom; empty
// text takes it back to the frame it was made with.
class QLResizableTextView : public QLTextEditView {
public:
    QLResizableTextView(QLTextEditorHost& host, QWidget* parent);

    QRectF baseFrame() const { return mBaseFrame; }
    void setBaseFrame(const QRectF& frame) { mBaseFrame = frame; }
    QLResizableTextViewDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLResizableTextViewDelegate* delegate) { mDelegate = delegate; }

    // The text's natural, unwrapped size, 20 wider.
    QSizeF contentSize() const;
    // The lines the text makes at the container width.
    int wrappedTextLineCount() const;
    void didChangeText() override;
    void resizeTextView();

private:
    QRectF mBaseFrame;
    QLResizableTextViewDelegate* mDelegate = nullptr;
};
