#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>

class QPainter;
class QWidget;

// A picture kept as a pixmap of the size it is drawn at, so that a paint is a plain copy:
// made again only when the picture, the size, the device's pixel ratio or the backdrop
// changes. Over an opaque toolbar pattern the pixmap holds the pattern beneath the frame
// too, and draws as an opaque copy instead of a blend.
class QLSizedPicture {
public:
    // Draws the picture fitted into the frame of the widget painted, keeping its aspect (as
    // skin::aspectRatioForImage places it).
    void draw(QPainter& painter, const QImage& picture, const QRectF& frame, const QWidget* widget);

private:
    QPixmap mPixmap;
    qint64 mPictureKey = 0;
    qint64 mBackdropKey = 0;
    QPoint mBackdropOffset;
    QRectF mFrame;
};
