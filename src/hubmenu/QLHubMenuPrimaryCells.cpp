/*
 * Paints the primary list's cells in layers: a state picture stretched over the frame, then the
 * key row's outline, then the text or icon on top. Both cells get the first layer from
 * drawStateImage. The state flags must be set before each draw, because the list reuses one cell
 * object for all rows of a column.
 */
#include "hubmenu/QLHubMenuPrimaryCells.h"

#include "hubmenu/QLHubMenuResourceManager.h"
#include "platform/PreferredLanguage.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QPainter>

#include <cmath>

// Selection wins over tracking, so a selected row keeps its picture under the mouse.
void QLHubMenuPrimaryRowCell::drawStateImage(QPainter& painter, const QRectF& frame) const
{
    QLHubMenuResourceManager& resources = QLHubMenuResourceManager::sharedManager();
    const QImage& image = mIsSelected        ? resources.selectionImage()
                          : isInTrackingMode() ? resources.trackingImage()
                                               : resources.backgroundImage();
    skin::drawStretched(painter, frame, image);
}

void QLHubMenuTextCell::drawInteriorWithFrame(QPainter& painter, const QRectF& f, const QString&)
{
    drawStateImage(painter, f);
    if (isInTrackingModeOfKey()) {
        drawKeyOutline(painter, QPolygonF({QPointF(f.x(), f.y() + f.height() - 2), QPointF(f.x() + f.width(), f.y() + f.height() - 2)}));
        drawKeyOutline(painter, QPolygonF({QPointF(f.x() + 1, f.y() + 2), QPointF(f.x() + f.width() - 1, f.y() + 2)}));
    }
    // Rounds the gap above the text up: a frame 30 high with text 17 high gives ceil(6.5) = 7.
    const qreal offset = std::ceil((f.height() - textHeight()) * 0.5);
    const Qt::Alignment alignment = platform::isArabicPreferredLanguage() ? Qt::AlignRight : Qt::AlignLeft;
    painter.save();
    painter.setFont(font());
    painter.setPen(textColour());
    painter.drawText(QRectF(f.x(), f.y() + offset, f.width(), f.height() - offset),
                     int(alignment) | Qt::AlignTop | Qt::TextSingleLine, stringValue());
    painter.restore();
}

void QLIconCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& column)
{
    drawStateImage(painter, frame);
    if (isInTrackingModeOfKey()) {
        // A column with another identifier gets no outline.
        if (column == QLatin1String("PrimaryImage"))
            drawKeyOutline(painter, bracketOpenToTheRight(frame));
        else if (column == QLatin1String("secImage"))
            drawKeyOutline(painter, bracketOpenToTheLeft(frame));
    }
    drawImage(painter, frame);
}
