// The rulers of the canvas view's enclosing scroll view.

#include "canvas/QLCanvasView.h"

#include "canvas/QLCanvasDrawing.h"
#include "platform/gui/RulerView.h"
#include "platform/gui/ScrollView.h"

void QLCanvasView::synchronizeRulers(double horizontalOffset, double verticalOffset, const QString& units)
{
    platform::ScrollView* scroll = platform::ScrollView::enclosingScrollView(this);
    if (scroll == nullptr)
        return;
    // A page point becomes a pixel position by mapping an empty rectangle placed there and taking
    // its corner. The function holds this view, so the rulers must not call it once the view is
    // gone.
    const auto toPixels = [this](QPointF pagePoint) { return mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft(); };
    platform::RulerView* horizontal = scroll->horizontalRulerView();
    platform::RulerView* vertical = scroll->verticalRulerView();
    horizontal->setClientView(this, toPixels);
    vertical->setClientView(this, toPixels);
    horizontal->setOriginOffset(horizontalOffset);
    vertical->setOriginOffset(verticalOffset);
    horizontal->setMeasurementUnits(units);
    vertical->setMeasurementUnits(units);
}

// An inactive page leaves the rulers alone, so they keep the settings they were last given.
void QLCanvasView::takeRulers()
{
    if (mDrawing != nullptr && mIsPageActive && platform::ScrollView::enclosingScrollView(this) != nullptr)
        mDrawing->synchronizeRulersWithUnits(mDrawing->drawingUnits());
}
