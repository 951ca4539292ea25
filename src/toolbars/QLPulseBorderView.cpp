#include "toolbars/QLPulseBorderView.h"

#include <QPainter>

QLPulseBorderView::QLPulseBorderView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void QLPulseBorderView::setBorderWidth(double width)
{
    mBorderWidth = width;
    update();
}

void QLPulseBorderView::paintEvent(QPaintEvent*)
{
    if (mBorderWidth <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kColour, mBorderWidth));
    painter.setBrush(Qt::NoBrush);
    const double inset = mBorderWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCornerRadius, kCornerRadius);
}
