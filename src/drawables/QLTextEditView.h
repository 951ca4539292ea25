#pragma once

#include <QSizeF>
#include <QTextEdit>

class QLTextEditorDelegate;
class QLTextEditorHost;

// The in-place editor of a text box: a QTextEdit on the box's own text, standing over the
// box in the host view. Its frame is kept in page coordinates; the text wraps at the
// container width and is drawn and hit at the view's scale, as the page draws it.
class QLTextEditView : public QTextEdit {
public:
    QLTextEditView(QLTextEditorHost& host, QWidget* parent);

    QLTextEditorHost& host() const { return mHost; }
    // Page coordinates; setting it asks the host to move the widget.
    QRectF frame() const { return mFrame; }
    void setFrame(const QRectF& frame);

    // The text delegate; null for none.
    void setTextDelegate(QLTextEditorDelegate* delegate) { mTextDelegate = delegate; }
    QLTextEditorDelegate* textDelegate() const { return mTextDelegate; }

    QSizeF containerSize() const { return mContainerSize; }
    void setContainerSize(QSizeF size);
    bool isHorizontallyResizable() const { return mHorizontallyResizable; }
    void setHorizontallyResizable(bool resizable) { mHorizontallyResizable = resizable; }
    bool isVerticallyResizable() const { return mVerticallyResizable; }
    void setVerticallyResizable(bool resizable) { mVerticallyResizable = resizable; }
    QSizeF minSize() const { return mMinSize; }
    void setMinSize(QSizeF size) { mMinSize = size; }
    QSizeF maxSize() const { return mMaxSize; }
    void setMaxSize(QSizeF size) { mMaxSize = size; }
    bool isBordered() const;
    void setBordered(bool bordered);

    // After every change of the text: tells the text delegate.
    virtual void didChangeText();

    // The host view's zoom; 1 draws as a plain QTextEdit does.
    double scale() const { return mScale; }
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Scrolling is in text pixels while the viewport is in view pixels.
    void fitScrollRanges();

    QLTextEditorHost& mHost;
    QLTextEditorDelegate* mTextDelegate = nullptr;
    QRectF mFrame;
    QSizeF mContainerSize;
    QSizeF mMinSize;
    QSizeF mMaxSize;
    bool mHorizontallyResizable = false;
    bool mVerticallyResizable = false;
    double mScale = 1.0;
};
