// The tool layer's marquee, drawn one screen pixel wide over the layer.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/RectRules.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>

// Paints the layer's own content first and outlines the marquee on top, so the outline stays
// visible above the objects. It is drawn only when the target is a screen and the marquee meets
// the rect being redrawn; both marquee colours are built once and then reused.
void QLElementDrawingToolLayer::drawRect(const QRectF& rect)
{
    QLElementDrawingLayer::drawRect(rect);
    if (!mMarquee.isNull() && platform::GraphicsContext::currentContextDrawingToScreen() && platform::rectsMeet(rect, mMarquee))
        drawMarquee();
}

platform::Color QLElementDrawingToolLayer::marqueeStrokeColour()
{
    static const platform::Color colour = platform::Color::blackColor();
    return colour;
}

platform::Color QLElementDrawingToolLayer::marqueeFillColour()
{
    static const platform::Color colour = [] {
        QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
        highlight.setAlphaF(0.2f);
        return platform::Color::fromQColor(highlight);
    }();
    return colour;
}

void QLElementDrawingToolLayer::drawMarquee() const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    const QLDrawingView* view = currentView();
    double scale = view != nullptr ? view->zoomScale() * view->superviewZoomScale() : 1.0;
    if (scale == 0.0)
        scale = 1.0;
    // One screen pixel in page units: a view zoom of 2 inside a superview zoom of 1.5 gives 1/3.
    // Serving as pen width and inset alike, it keeps the line within mMarquee, the area
    // setMarquee() invalidates.
    const double inset = 1.0 / scale;
    painter->save();
    QPen pen(marqueeStrokeColour().toQColor());
    pen.setWidthF(inset);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(mMarquee.normalized().adjusted(inset, inset, -inset, -inset));
    painter->restore();
}
