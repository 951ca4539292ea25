#pragma once

#include <QPoint>
#include <QWidget>

class QLThumbnailItemView;

// The picture of one thumbnail: drawn faded unless its page is the selected one; a click
// selects its page, a click on the selected one opens it; it starts page drags and takes
// the drops of pages of its own lesson.
class QLThumbnailImageView : public QWidget {
public:
    static constexpr const char* kClickCursorImage = "ThumbnailClick.png";
    static constexpr int kBorderWidth = 4;

    QLThumbnailImageView(QLThumbnailItemView& itemView, bool selectsWhileHovering);

    bool displaysDragIndicator() const { return mDisplayDragIndicator; }
    // The largest rectangle of the image's proportions inside the rectangle, centred.
    static QRectF aspectRatioForImage(QSizeF image, const QRectF& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startDrag(QPoint at);
    void setDragIndicator(bool shown);
    bool isSelected() const;

    QLThumbnailItemView& mItemView;
    bool mSelectsWhileHovering;
    bool mDisplayDragIndicator = false;
    bool mPressed = false;
    QPoint mPressPosition;
};
