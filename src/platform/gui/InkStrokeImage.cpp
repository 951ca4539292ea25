/*
 * Turns pen strokes into a small grey picture. A first pass finds the box around all points, which
 * gives one scale for both axes and the image size; a second pass maps the points into the image
 * and draws each stroke as one path.
 */
#include "platform/gui/InkStrokeImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// 24 pixels on each side. The pen is 4.8 pixels wide, so the 2.4 that reach past an outermost
// point stay inside the image.
constexpr int kMargin = kInkImageTextHeight / 2;
// Pen width as a part of the text height: print-like letters read best at about a tenth.
constexpr double kPenWidthShare = 0.1;

std::optional<QRectF> boundsOfPoints(const QList<InkStroke>& strokes)
{
    // The optional tells no points at all from a single point, whose box has no width or height.
    std::optional<QRectF> bounds;
    for (const InkStroke& stroke : strokes) {
        for (const QPointF& point : stroke) {
            if (!bounds) {
                bounds = QRectF(point, point);
                continue;
            }
            bounds->setLeft(std::min(bounds->left(), point.x()));
            bounds->setRight(std::max(bounds->right(), point.x()));
            bounds->setTop(std::min(bounds->top(), point.y()));
            bounds->setBottom(std::max(bounds->bottom(), point.y()));
        }
    }
    return bounds;
}

}  // namespace

QImage inkStrokeImage(const QList<InkStroke>& strokes)
{
    const std::optional<QRectF> found = boundsOfPoints(strokes);
    if (!found)
        return {};
    const QRectF bounds = *found;
    // A dot or a flat dash is drawn as if it were one text line high.
    const double height = std::max(bounds.height(), 1.0);
    // The smaller scale wins, so both limits hold. Strokes 96 high and 600 wide get 48 / 96 = 0.5
    // and an image of 348 by 96; at 15808 wide they get 3952 / 15808 = 0.25 and one of 4000 by 72.
    const double scale = std::min(kInkImageTextHeight / height,
                                  (kInkImageMaxWidth - 2.0 * kMargin) / std::max(bounds.width(), 1.0));
    const QSize size(int(bounds.width() * scale) + 2 * kMargin, int(bounds.height() * scale) + 2 * kMargin);
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kInkImageTextHeight * kPenWidthShare, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF offset(kMargin, kMargin);
    for (const InkStroke& stroke : strokes) {
        if (stroke.isEmpty())
            continue;
        // The box's corner is taken off before scaling and the margin added after, so the leftmost
        // and topmost points land at 24 wherever the strokes were written.
        QPainterPath path((stroke.first() - bounds.topLeft()) * scale + offset);
        for (const QPointF& point : stroke)
            path.lineTo((point - bounds.topLeft()) * scale + offset);
        painter.drawPath(path);
    }
    return image;
}

}  // namespace platform
