#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QDrag;
class QLMultimediaBrowserItem;

// A picture on a textured background, the thumbnail of a media-strip item: a press
// switches the lesson to the select tool, a double click adds the item to the page and a
// drag carries a media item out as "MediaDragType" (widgets are not dragged). While the
// drag runs, the view that holds the strip is hidden and the picture shows faded.
class QLTexturedImageView : public QWidget {
    Q_OBJECT
public:
    using DragRunner = std::function<void(QDrag&)>;

    explicit QLTexturedImageView(QWidget* parent = nullptr);

    // "MultimediaImageViewBackground", loaded once.
    static const QImage& defaultBackgroundImage();
    // The image's proportions in the rectangle, enlarged or reduced to fit, centred.
    static QRectF aspectRatioForImage(const QSizeF& image, const QRectF& rect);
    // Runs the drags of every thumbnail; the default executes them as copies.
    static void setDragRunner(DragRunner runner);

    const QImage& backgroundImage() const { return mBackgroundImage; }
    void setBackgroundImage(const QImage& image);
    const QImage& image() const { return mImage; }
    void setImage(const QImage& image);
    bool isDragInProgress() const { return mIsDragInProgress; }

    // The item the thumbnail shows, or nullptr.
    QLMultimediaBrowserItem* associatedItem() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void dragOut();
    // The highest view holding this one that holds no drop target (the strip, not the page it
    // is dropped on); nullptr for a window of its own.
    QWidget* hostView() const;

    QImage mBackgroundImage;
    QImage mImage;
    bool mIsDragInProgress = false;
    bool mDragStartedByPress = false;
    bool mDoubleClicked = false;
    QPoint mPressPosition;
};
