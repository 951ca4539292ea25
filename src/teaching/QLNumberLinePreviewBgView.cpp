/*
 * Paints a fixed-size rounded panel with a vertical gradient. The rectangle is stored once, in the
 * constructor, and matches the widget because its size is fixed there too.
 */
#include "teaching/QLNumberLinePreviewBgView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QLNumberLinePreviewBgView::QLNumberLinePreviewBgView(QSize size, QWidget* parent)
    : QWidget(parent), mBorder(QPointF(0, 0), QSizeF(size))
{
    setFixedSize(size);
}

void QLNumberLinePreviewBgView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(mBorder.topLeft(), mBorder.bottomLeft());
    ground.setColorAt(0.0, QColor::fromRgbF(0.765f, 0.78f, 0.878f));
    // White from here down: in a view 100 high, from y = 70.
    ground.setColorAt(0.7, Qt::white);
    ground.setColorAt(1.0, Qt::white);
    QPainterPath border;
    border.addRoundedRect(mBorder, 6.0, 6.0);
    painter.fillPath(border, ground);
}
