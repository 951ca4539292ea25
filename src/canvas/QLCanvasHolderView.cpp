/*
 * Paints a flat dark ground, accepts mouse events so that they travel no further, and refits its
 * zoom views after a resize.
 */
#include "canvas/QLCanvasHolderView.h"

#include <QMouseEvent>
#include <QPainter>

QLCanvasHolderView::QLCanvasHolderView(QWidget* parent)
    : QLZoomView(parent)
{
    // The paint event fills the whole rectangle, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QLCanvasHolderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0.1f, 0.1f, 0.1f));
}

void QLCanvasHolderView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void QLCanvasHolderView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void QLCanvasHolderView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void QLCanvasHolderView::resizeEvent(QResizeEvent* event)
{
    QLZoomView::resizeEvent(event);
    fitViews();
}

void QLCanvasHolderView::fitViews()
{
    // Only direct children are visited; those that are not zoom views fail the cast.
    for (QObject* child : children()) {
        if (auto* view = dynamic_cast<QLZoomView*>(child))
            view->zoomFitInWindow(true);
    }
}
