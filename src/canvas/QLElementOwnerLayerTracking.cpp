#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementOwnerLayer.h"
#include "platform/gui/MouseEvent.h"

QPointF QLElementOwnerLayer::pagePointOfTrackedEvent(const platform::MouseEvent& event) const
{
    const QLDrawingView* view = currentView();
    return view != nullptr ? view->convertToDrawing(event.location) : event.location;
}

void QLElementOwnerLayer::autoscrollForTrackedEvent(const platform::MouseEvent& event)
{
    if (QLDrawingView* view = currentView())
        view->autoscroll(event);
}

void QLElementOwnerLayer::trackingEndedWithMouseUp(const platform::MouseEvent& event)
{
    mouseUp(event, currentView());
}

void QLElementOwnerLayer::setIsFreehandDrawing(bool drawing)
{
    QLCanvasDrawing* page = this->drawing();
    if (page != nullptr && page->document() != nullptr)
        page->document()->setIsFreehandDrawing(drawing);
}
