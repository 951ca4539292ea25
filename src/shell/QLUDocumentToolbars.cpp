// The lesson's side of its toolbars: what they ask and send, and the toolbar controller
// of its window.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableElement.h"
#include "hubmenu/QLHubMenuViewController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"

#include <algorithm>

void QLUDocument::makeToolbarController(QWidget* documentView, QWidget* lessonArea)
{
    mToolbarController = std::make_unique<QLToolbarController>(static_cast<QLToolbarDocument*>(this), documentView, lessonArea);
    mToolbarController->getHubMenuViewController()->fwdDelegate(mHubMenu.get());
}

QLElementDrawingLayer* QLUDocument::activeElementLayer() const
{
    auto* view = dynamic_cast<QLCanvasView*>(activeCanvasView());
    QLCanvasDrawing* page = view != nullptr ? view->drawing() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

void QLUDocument::addWidgetMedia(const QVariantMap& mediaInfo)
{
    if (QLElementDrawingLayer* layer = activeElementLayer())
        layer->addWidgetMedia(mediaInfo, QPointF());
}

void QLUDocument::addFile(const QString& path)
{
    if (QLElementDrawingLayer* layer = activeElementLayer())
        layer->addFile(path, QPointF());
}

int QLUDocument::currentToolbarIdentifier() const
{
    return mToolbarController != nullptr ? mToolbarController->currentToolbarIdentifier() : kNoToolbar;
}

bool QLUDocument::isWidgetToolBarActive() const
{
    return mToolbarController != nullptr && mToolbarController->currentToolbarController() != nullptr
           && mToolbarController->currentToolbarController() == mToolbarController->widgetToolbarController();
}

void QLUDocument::acceleratorMenuDismissed()
{
    const QLElementDrawingLayer* layer = activeElementLayer();
    if (const QLDrawableRef selection = layer != nullptr ? layer->singleSelection() : nullptr) {
        selection->setIsAcceleratorMenuDispalyed(false);
        selection->refresh();
    }
}

int QLUDocument::selectionToolBarItemType() const
{
    const QLElementDrawingLayer* layer = activeElementLayer();
    return layer != nullptr ? layer->toolBarItemType() : 0;
}

int QLUDocument::selectionColourKind() const
{
    const QLElementDrawingLayer* layer = activeElementLayer();
    if (layer == nullptr || layer->countSelectedObjectsForGrouping() == 0)
        return 0;
    const QList<QLDrawableRef> objects = layer->selectedAvailableObjectsWithoutConsideringGrouping();
    const bool allText = !objects.isEmpty()
        && std::all_of(objects.begin(), objects.end(), [](const QLDrawableRef& object) { return object->toolBarItemType() == 2; });
    return allText ? 2 : 1;
}

bool QLUDocument::isObjectsHasEffect() const
{
    const QLElementDrawingLayer* layer = activeElementLayer();
    return layer != nullptr && layer->isObjectsHasEffect();
}

