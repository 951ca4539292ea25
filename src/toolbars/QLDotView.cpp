/*
 * Paints a row of page dots from a dot count and an active dot number. The setters only store a
 * value and request a repaint; paintEvent then works out the centres afresh from the current
 * widget size.
 */
#include "toolbars/QLDotView.h"

#include <QPainter>

QLDotView::QLDotView(QWidget* parent) : QWidget(parent) {}

void QLDotView::setCount(int count)
{
    mCount = count;
    update();
}

void QLDotView::setIndex(int index)
{
    // Rounds the division up: index 7 gives dot 1 and index 8 gives dot 2.
    mActiveIndex = index % kItemsPerDot == 0 ? index / kItemsPerDot : index / kItemsPerDot + 1;
    update();
}

QList<QPointF> QLDotView::dotCentres(int count, const QSizeF& size)
{
    QList<QPointF> centres;
    // In a view 100 wide, three dots start at 50 - (5 + 3.5) = 41.5 and follow at 52 and 62.5.
    QPointF centre(size.width() * 0.5 - ((count / 2) * 5.0 + kGap), size.height() * 0.5);
    for (int dot = 0; dot < count; ++dot) {
        centres.append(centre);
        centre.rx() += 3 * kGap;
    }
    return centres;
}

void QLDotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QList<QPointF> centres = dotCentres(mCount, size());
    for (int dot = 0; dot < centres.size(); ++dot) {
        painter.setBrush(dot == mActiveIndex ? Qt::white : Qt::black);
        painter.drawEllipse(centres[dot], kRadius, kRadius);
    }
}
