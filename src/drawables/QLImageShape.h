#pragma once

#include "drawables/QLDrawableShape.h"

#include <QImage>

#include <mutex>

namespace platform { class Pasteboard; }

// Element-type code of pictures; whoever makes an image object gives it.
inline constexpr int kQLElementTypeImage = 26;

// A picture on a page: a shape that draws its image into its rectangle, so it moves,
// resizes, rotates and flips like any shape. Files are read in two steps: the pixel size
// at once, the pixels on a worker thread; until they arrive the object draws no image.
// The image is read and replaced under a lock because the page's cache renderer draws
// it from another thread; nothing else is guarded. Media placeholders derive from it.
class QLImageShape : public QLDrawableShape {
public:
    // Radius of the square around the selection handle's corner.
    static constexpr float kInteractiveSelectionToolRadius = 10.0f;

    QLImageShape();

    // A rectangle at (0, 0) of the image's size.
    void initWithImage(const QImage& image);
    // Sized one point per pixel; the pixels follow from a worker thread. A file that
    // cannot be read gives an object without an image. The object must be held by a
    // shared_ptr.
    void initWithContentsOfFile(const QString& path);
    // The same, fitted into a third of the page's width and height.
    void initWithContentsOfFile(const QString& path, QSizeF pageSize);
    // A picture from the first readable image data on the pasteboard; null when none.
    static std::shared_ptr<QLImageShape> imageShapeWithPasteboard(const platform::Pasteboard& pasteboard);
    // One of the application's own pictures.
    void initWithImageNamed(const QString& name);
    // A pixel size fitted into a third of the page, aspect kept; smaller sizes stay.
    static QSizeF sizeFittedToPageThird(QSizeF pixels, QSizeF pageSize);

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // Thread-safe; the image handed out stays valid whatever replaces it.
    QImage image() const;
    // Nothing for the same image; refreshes.
    virtual void setImage(const QImage& image);

    // Undoable; the opacity also refreshes. Archived and copied, not used in drawing.
    float imageOpacity() const { return mOpacityVal; }
    void setImageOpacity(float opacity);
    unsigned compositingOperation() const { return mOperation; }
    void setCompositingOperation(unsigned operation);
    // Archived and copied, not used in drawing; no undo.
    float imageScale() const { return mImageScale; }
    void setImageScale(float scale);
    QPointF imageOffset() const { return mImageOffset; }
    void setImageOffset(QPointF offset);
    bool imageDrawsOnTop() const { return mDrawnOnTop; }
    void setImageDrawsOnTop(bool onTop) { mDrawnOnTop = onTop; }
    QString resourcePath() const { return mResourcePath; }
    void setResourcePath(const QString& path) { mResourcePath = path; }
    bool highlightSelectionImage() const { return mHighlightSelectionImage; }
    void setHighlightSelectionImage(bool highlight);

    // Fixed answers: no stroke (width -1), clear colours whatever is given.
    void setStrokeWidth(int width) override;
    void setFillColor(const std::optional<platform::Color>& color) override;
    void setStrokeColor(const std::optional<platform::Color>& color) override;
    int toolBarItemType() const override { return 8; }
    bool shouldConsiderFlipConstants() const override { return false; }
    QImage imageRepresentation() const override { return image(); }

    // The image's rectangle (-w/2, -h/2, w, h) onto the page, before the enclosing groups.
    QTransform imageTransform() const;
    void drawContent() const override { drawImage(true); }
    // Subclasses draw something else in the image's place.
    virtual void drawImage(bool withImage) const;
    void renderCurrentFrame(const QImage& frame, double outset = 0.0) const override;
    // The whole rectangle counts, transparent pixels included.
    void drawContentForHitBitMap() const override;
    bool pointHitsPath(QPointF point) const override;
    bool shapeSelectHandleAtPoint(QPointF point) const override;
    void invalidateHitCache() override;

protected:
    void copyInto(QLDrawableElement& copy) const override;
    // Swaps the image under the lock; false when it is the same image.
    bool replaceImage(const QImage& image);

private:
    // Clips unless the handle is drawn, and maps the image's rectangle onto the page.
    // Unclipped for a picture that reaches beyond the shape (an effect's margin).
    void enterImageSpace(QPainter& painter, bool clipped = true) const;
    // The picture in the image rectangle, reaching outset (in picture pixels) beyond it.
    void drawPicture(const QImage& picture, double outset = 0.0) const;
    void drawSelectionHandle(QPainter& painter) const;
    QRectF imageRect() const;

    mutable std::mutex mMutexLock;
    QImage mImage;
    unsigned mOperation;
    float mOpacityVal = 1.0f;
    bool mDrawnOnTop = true;
    float mImageScale = 1.0f;
    QPointF mImageOffset = QPointF(0, 0);
    QString mResourcePath;
    bool mHighlightSelectionImage = false;
    mutable QImage mSelectToolHitBitmap;
};
