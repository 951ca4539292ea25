/*
 * Links mouse tracking in the layer to its current view and document: it converts event points to
 * page points, scrolls the view, ends tracking as a mouse up and tells the document when freehand
 * drawing starts and stops.
 */
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLTextEditorHost.h"
#include "platform/gui/MouseEvent.h"

QPointF QLElementOwnerLayer::pagePointOfTrackedEvent(const platform::MouseEvent& event) const
{
    const QLDrawingView* view = currentView();
    // Without a view there is nothing to convert with, so the event's own point is returned.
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
    // The parameter hides the method of the same name, hence this->.
    QLCanvasDrawing* page = this->drawing();
    if (page == nullptr || page->document() == nullptr)
        return;
    page->document()->setIsFreehandDrawing(drawing);
    // The stroke's changes made no thumbnail while it was drawn.
    if (!drawing)
        if (QLTextEditorHost* view = page->textEditorHost())
            view->createThumbNailImageForActivePage();
}
