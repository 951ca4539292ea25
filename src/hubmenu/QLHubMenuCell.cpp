/*
 * Holds the drawing helpers shared by the menu cells: text metrics, fitted images and the dashed
 * outline of the key row. The outline is split over the columns, each drawing its own part as an
 * open line.
 */
#include "hubmenu/QLHubMenuCell.h"

#include "uicontrols/QLSkinDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

void QLHubMenuCell::setTextAttributes(const QFont& font, const QColor& colour)
{
    mFont = font;
    mTextColour = colour;
}

QColor QLHubMenuCell::keyOutlineColour()
{
    return QColor::fromRgbF(0.17f, 0.55f, 1.0f, 1.0f);
}

void QLHubMenuCell::drawKeyOutline(QPainter& painter, const QPolygonF& line)
{
    painter.save();
    // Without antialiasing the short dashes keep hard edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(keyOutlineColour(), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({1, 1});  // in pen widths: 2 on, 2 off
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.restore();
}

QPolygonF QLHubMenuCell::bracketOpenToTheRight(const QRectF& f)
{
    // Inset by 2 at top and bottom, with the right side left open: a 20 by 30 frame at (0, 0)
    // gives (20, 2), (0, 2), (0, 28), (20, 28).
    return QPolygonF({QPointF(f.x() + f.width(), f.y() + 2), QPointF(f.x(), f.y() + 2),
                      QPointF(f.x(), f.y() + f.height() - 2), QPointF(f.x() + f.width(), f.y() + f.height() - 2)});
}

QPolygonF QLHubMenuCell::bracketOpenToTheLeft(const QRectF& f)
{
    return QPolygonF({QPointF(f.x(), f.y() + 2), QPointF(f.x() + f.width(), f.y() + 2),
                      QPointF(f.x() + f.width(), f.y() + f.height() - 2), QPointF(f.x(), f.y() + f.height() - 2)});
}

qreal QLHubMenuCell::textHeight() const
{
    return QFontMetricsF(mFont).height();
}

void QLHubMenuCell::drawImage(QPainter& painter, const QRectF& frame) const
{
    if (mImage.isNull())
        return;
    painter.drawImage(skin::aspectRatioForImage(mImage.size(), frame), mImage);
}
