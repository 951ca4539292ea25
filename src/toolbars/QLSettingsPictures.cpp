/*
 * Draws small pictures for option cells: pageWith makes a transparent 40 x 40 image with a 32 x 24
 * page on it, and a callback from stretchOption or imagePosition fills in the picture, clipped to
 * the page.
 */
#include "toolbars/QLSettingsPictures.h"

#include <QPainter>

#include <functional>

namespace settingspictures {

namespace {

constexpr int kSide = 40;
const QColor kPaper(245, 245, 245);
const QColor kPicture(90, 140, 200);
const QColor kOverflow(90, 140, 200, 90);

// A landscape page outline on a transparent square; the painter draws in page units.
QImage pageWith(const std::function<void(QPainter&, const QRectF&)>& drawPicture)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page(4, 8, 32, 24);
    painter.fillRect(page, kPaper);
    painter.save();
    painter.setClipRect(page);
    drawPicture(painter, page);
    // Ends the clip, so that the outline is drawn whole and over the picture.
    painter.restore();
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.drawRect(page.adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

}  // namespace

QImage stretchOption(int code)
{
    return pageWith([code](QPainter& painter, const QRectF& page) {
        const QPointF centre = page.center();
        switch (code) {
        case 0:
            painter.fillRect(QRectF(centre - QPointF(6, 5), QSizeF(12, 10)), kPicture);
            break;
        case 1:
            painter.fillRect(page, kPicture);
            break;
        case 2:
            // As high as the page but narrower: x 10 to 30 on a page from 4 to 36.
            painter.fillRect(QRectF(centre - QPointF(10, 12), QSizeF(20, 24)), kPicture);
            break;
        default: {
            // Filled: the picture overflows the page, the overflow shown faded.
            const QRectF picture(page.left(), centre.y() - 16, page.width(), 32);
            // Centre 20 gives a picture from y 4 to 36 against a page from 8 to 32, so 4 show
            // above and below; turning clipping on again brings the page clip back.
            painter.setClipping(false);
            painter.fillRect(picture, kOverflow);
            painter.setClipping(true);
            painter.fillRect(picture, kPicture);
            break;
        }
        }
    });
}

QImage imagePosition(int code)
{
    return pageWith([code](QPainter& painter, const QRectF& page) {
        const QSizeF cell(page.width() / 3, page.height() / 3);
        // The remainder is the column and the quotient the row: code 5 is column 2, row 1, a cell
        // about 10.7 wide and 8 high at x 25.3, y 16.
        const QRectF spot(page.left() + (code % 3) * cell.width(), page.top() + (code / 3) * cell.height(), cell.width(),
                          cell.height());
        painter.fillRect(spot.adjusted(1, 1, -1, -1), kPicture);
    });
}

}  // namespace settingspictures
