#include "PageView.h"

#include "canvas/QLCanvasDrawing.h"
#include "platform/gui/GraphicsContext.h"
#include "uicontrols/QLMainWindowFrameViews.h"

#include <QPainter>

PageView::PageView(std::shared_ptr<QLCanvasDrawing> page, QWidget* parent) : QWidget(parent), mPage(std::move(page)) {}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QLMainWindowBackGroundColor::colour());
    const QSizeF pageSize = mPage->drawingSize();
    const qreal margin = 24;
    const qreal scale = std::min((width() - 2 * margin) / pageSize.width(), (height() - 2 * margin) / pageSize.height());
    if (scale <= 0)
        return;
    const QSizeF shown = pageSize * scale;
    const QPointF origin((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(origin + QPointF(4, 5), shown), QColor(0, 0, 0, 90));
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(), pageSize));
    platform::GraphicsContext context(painter, platform::DrawingDevice::Screen);
    mPage->drawRectInView(QRectF(QPointF(), pageSize), nullptr);
}
