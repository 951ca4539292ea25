/*
 * Builds a blank canvas page around a single active tool layer.
 */
#include "factory/QLNewCanvasPage.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"

std::shared_ptr<QLCanvasDrawing> newCanvasPage(QSizeF size)
{
    auto page = QLCanvasDrawing::create(size);
    page->setMargins(5.0f, 5.0f, 5.0f, 5.0f);
    const auto layer = page->addNewLayer<QLElementDrawingToolLayer>();
    // The layer has to be added first, because its pointer is passed here.
    page->setActiveLayer(layer.get());
    layer->setAutomaticallyRevertsToSelectionTool(true);
    return page;
}
