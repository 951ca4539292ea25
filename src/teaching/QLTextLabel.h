#pragma once

#include "drawables/QLDrawableShape.h"

#include "drawables/QLTextDocumentState.h"

#include <QFont>
#include <QImage>

#include <mutex>

// A number of a maths widget on a page: one line of text in one font, size, style and
// colour. The text is measured once at its natural size (originalSize) and drawn scaled,
// aspect kept, centred in whatever size the label has. Every change renders a picture of
// the text on the main thread; the page's cache renderer, on its own thread, draws only
// that picture and never waits for the main thread. Style setters register their undo.
class QLTextLabel : public QLDrawableShape {
public:
    QLTextLabel();

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    QString text() const { return mText; }
    void setText(const QString& text);
    QString fontName() const { return mFontName; }
    void setFontName(const QString& name);
    int fontSize() const { return mFontSize; }
    void setFontSize(int size);
    bool bold() const { return mBold; }
    // Nothing when the family has no bold (italic) face.
    void setBold(bool bold);
    bool italic() const { return mItalic; }
    void setItalic(bool italic);
    bool underline() const { return mUnderline; }
    void setUnderline(bool underline);
    std::optional<platform::Color> color() const;
    void setColor(const std::optional<platform::Color>& color);

    bool supportsBold() const;
    bool supportsItalic() const;
    // The colour controls recolour the text; labels have no stroke.
    void setFillColor(const std::optional<platform::Color>& color) override { setColor(color); }
    void setStrokeColor(const std::optional<platform::Color>&) override {}
    void setOpacityValue(double opacity) override;
    int toolBarItemType() const override { return 0; }
    bool pointHitsPath(QPointF point) const override;

    QSizeF originalSize() const { return mOriginalSize; }
    // The font the text is drawn in, with its style.
    QFont font() const;
    // The picture of the text that drawing off the main thread uses; null for an empty text.
    QImage renderingCache() const;

    void drawContent() const override;
    // The rectangle the text is drawn into, in the label's own box (centred on 0, 0).
    QRectF textRect() const;

protected:
    void copyInto(QLDrawableElement& copy) const override;

private:
    static const platform::CommandTable& labelCommands();
    // Measures the text and renders its picture again.
    void setTextAttributes();
    // The text colour with the label's opacity.
    QColor drawingColor() const;
    void drawText(QPainter& painter) const;
    void drawCachedText(QPainter& painter) const;
    // Undo and redo of a style also show the restored style in the text toolbar.
    void showRestoredStyle(void (QLTextDocumentState::*set)(bool), bool value) const;

    QString mText;
    QString mFontName = QStringLiteral("Arial");
    int mFontSize = 12;
    bool mBold = true;
    bool mItalic = false;
    bool mUnderline = false;
    std::optional<platform::Color> mColor;
    QSizeF mOriginalSize = QSizeF(0, 0);
    mutable std::mutex mCacheLock;
    QImage mRenderingCache;
};
