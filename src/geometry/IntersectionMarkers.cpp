/*
 * Draws a numbered dot at each crossing of two paths into the current painter, coloured by the
 * side recorded before the crossing on the right half.
 */
#include "geometry/IntersectionMarkers.h"

#include "geometry/PathIntersections.h"
#include "platform/gui/GraphicsContext.h"

#include <QColor>
#include <QPainter>

void showIntersectionsWithPath(const platform::BezierPath& path, const platform::BezierPath& other)
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    // Declared after the null check and kept to the end, so it spans the pen and brush changes
    // below.
    platform::GraphicsStateSaver saved;
    const IntersectionList crossings = allIntersectionsWithPath(path, other);
    for (qsizetype i = 0; i < crossings.size(); ++i) {
        const IntersectionRecord& crossing = crossings[i];
        const int side = crossing.right.sideBefore;
        const QColor colour = side == 0 ? QColor(Qt::yellow) : side == 1 ? QColor(Qt::blue) : QColor(Qt::red);
        // Half the dot's size is taken off so that the dot is centred on the crossing; the number
        // starts at the box's top left corner.
        const QPointF origin = crossing.crossingPoint - QPointF(2.5, 2.5);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawEllipse(QRectF(origin, QSizeF(5, 5)));
        painter->setPen(Qt::black);
        painter->drawText(origin, QString::number(i));
    }
}
