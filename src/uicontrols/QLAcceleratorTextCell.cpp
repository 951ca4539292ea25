/*
 * Paints one context-menu row from the values last set on the cell, so one cell can serve row
 * after row. The frame is split into an icon column 52 wide and the rest, mirrored for
 * right-to-left. The order counts: the fill comes before the text and the triangle, which lie on
 * top of it.
 */
#include "uicontrols/QLAcceleratorTextCell.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal kRightToLeftTextShift = 3;
constexpr qreal kRightToLeftTriangleX = 10;

QImage triangle(bool pointingLeft)
{
    // Both pictures are loaded at the first call, whichever way it points, and then kept; copies
    // of a QImage share their pixels.
    static const QImage right = QLUIControlsManager::sharedManager().requireImageNamed(
        QStringLiteral("RightFacingTriangle"), QStringLiteral("png"), "Could not load the group triangle");
    static const QImage left = QLUIControlsManager::sharedManager().requireImageNamed(
        QStringLiteral("LeftFacingTriangle"), QStringLiteral("png"), "Could not load the group triangle");
    return pointingLeft ? left : right;
}

// The top of a picture of the height centred in the row as the row's own rounding puts it.
qreal centredTop(const QRectF& frame, qreal height)
{
    // A 32-high icon in a 40-high row: ceil(72 / 2) - 32 = 4. An odd height of 11 gives ceil(25.5)
    // - 11 = 15, where the exact centre would be 14.5.
    return frame.y() + std::ceil((frame.height() + height) / 2) - height;
}

}  // namespace

QFont QLAcceleratorTextCell::font()
{
    return skin::labelFont();
}

QColor QLAcceleratorTextCell::trackingColour()
{
    return QColor(201, 201, 203);
}

QColor QLAcceleratorTextCell::rowColour()
{
    return QColor(224, 224, 226);
}

void QLAcceleratorTextCell::drawWithFrame(QPainter& painter, const QRectF& frame, bool rightToLeft) const
{
    const qreal column = imageColumnWidth();
    const QRectF imageColumn(rightToLeft ? frame.right() - column : frame.x(), frame.y(), column, frame.height());
    QRectF rest(rightToLeft ? frame.x() : frame.x() + column, frame.y(), frame.width() - column, frame.height());

    if (!mImage.isNull())
        painter.drawImage(QPointF(imageColumn.x() + imageBoundaryWidth(), centredTop(frame, imageSize().height())), mImage);
    // Leaves out the icon column, which keeps whatever was painted under it.
    painter.fillRect(rest, mTrackingMode ? trackingColour() : rowColour());

    const QFontMetricsF metrics(font());
    // Shifted only now, as the fill above needs the whole rectangle. A text height of 17 in a
    // 40-high row moves it ceil(11.5) = 12 down.
    rest.translate(rightToLeft ? -kRightToLeftTextShift : textOffset(), std::ceil((frame.height() - metrics.height()) / 2));
    rest.setHeight(metrics.height());
    painter.save();
    painter.setFont(font());
    painter.setPen(mIsEnabled ? QColor(Qt::black) : QColor(Qt::gray));
    painter.drawText(rest, Qt::TextSingleLine | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft), mText);
    painter.restore();

    if (mIsGroup) {
        const QImage& picture = triangle(rightToLeft);
        // In a 200-wide frame at x 0 the triangle starts at 185, within the 15 that tableViewSize
        // adds for a group.
        const qreal x = rightToLeft ? kRightToLeftTriangleX : frame.width() - disclosureTriangeWidth();
        painter.drawImage(QPointF(x, centredTop(frame, picture.height())), picture);
    }
}
