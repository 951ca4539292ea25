// The lesson's side of its toolbars: what they ask and send, and the toolbar controller
// of its window.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableElement.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLControlsNotifications.h"

#include <algorithm>

namespace {

bool isHighlighterOrPen(int tag)
{
    return tag >= kBlackPenTag && tag <= kEraserTag;
}

}  // namespace

void QLUDocument::makeToolbarController(QWidget* documentView)
{
    mToolbarController = std::make_unique<QLToolbarController>(static_cast<QLToolbarDocument*>(this), documentView, mCanvasViewParentView);
}

QLElementDrawingLayer* QLUDocument::activeElementLayer() const
{
    auto* view = dynamic_cast<QLCanvasView*>(activeCanvasView());
    QLCanvasDrawing* page = view != nullptr ? view->drawing() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

int QLUDocument::currentToolbarIdentifier() const
{
    return mToolbarController != nullptr ? mToolbarController->currentToolbarIdentifier() : kNoToolbar;
}

bool QLUDocument::validateMainToolbarItemWithTag(int)
{
    return true;
}

void QLUDocument::performMainToolbarActionForTag(int tag)
{
    if (tag == kSelectToolTag || tag == kHandToolTag) {
        setActiveTool(quint32(tag));
        setIsDrawingState(false);
    }
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged, nullptr,
                                                       {{kNotificationObjectKey, tag}});
}

bool QLUDocument::validatePageControl(QAbstractButton*)
{
    return true;
}

void QLUDocument::performPageAction(QAbstractButton*) {}

bool QLUDocument::isToolbarWithTagActive(int tag)
{
    return quint32(tag) == mActiveTool;
}

void QLUDocument::setCurrentDocumentMode(int mode)
{
    if (mode != mCurrentMode) {
        mCurrentMode = mode;
        if (QLElementDrawingLayer* layer = activeElementLayer())
            layer->deselectAll();
    }
    platform::NotificationCenter::defaultCenter().post(kDocumentModeChangedNotification,
                                                       static_cast<QLCanvasDocument*>(this));
}

void QLUDocument::setPenAsActiveTool()
{
    QLElementDrawingLayer* layer = activeElementLayer();
    if (layer != nullptr && layer->countSelectedObjectsForGrouping() != 0)
        return;
    setActiveTool(quint32(kBlackPenTag));
    setStrokeWidth(6);
    setPreviousStrokeWidth(6);
    setIsDrawingState(true);
    if (auto* view = dynamic_cast<QLCanvasView*>(activeCanvasView()); view != nullptr && view->drawing() != nullptr) {
        view->drawing()->setActiveTool(kBlackPenTag);
        view->drawing()->setIsDrawingState(true);
    }
}

void QLUDocument::setTextAsActiveTool()
{
    QLElementDrawingLayer* layer = activeElementLayer();
    if (layer != nullptr && layer->countSelectedObjectsForGrouping() != 0)
        return;
    setActiveTool(quint32(kAutoResizingTextTag));
    setIsDrawingState(true);
    if (auto* view = dynamic_cast<QLCanvasView*>(activeCanvasView()); view != nullptr && view->drawing() != nullptr) {
        view->drawing()->setActiveTool(kAutoResizingTextTag);
        view->drawing()->setIsDrawingState(true);
    }
}

int QLUDocument::selectionToolBarItemType() const
{
    int type = 0;
    if (const QLElementDrawingLayer* layer = activeElementLayer()) {
        for (const QLDrawableRef& object : layer->selectedAvailableObjectsForGrouping())
            type |= object->toolBarItemType();
    }
    return type;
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
    if (const QLElementDrawingLayer* layer = activeElementLayer()) {
        for (const QLDrawableRef& object : layer->selectedAvailableObjectsForGrouping())
            if (object->effect() != nullptr)
                return true;
    }
    return false;
}

void QLUDocument::performDrawingToolbarActionForTag(int tag)
{
    if (quint32(tag) == mActiveTool) {
        mState = !mState;
        if (!mState) {
            setActiveTool(quint32(kSelectToolTag));
            setIsDrawingState(false);
            return;
        }
    } else {
        mState = true;
    }
    setActiveTool(quint32(tag));
    setIsDrawingState(isHighlighterOrPen(tag) || tag > kPlainToolButtonTag);
}

bool QLUDocument::validateGeneralPropertiesToolbarWithTag(int)
{
    return true;
}

void QLUDocument::performGPToolbarActionForTag(int tag)
{
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged, nullptr,
                                                       {{kNotificationObjectKey, tag}});
}

bool QLUDocument::validateTextToolbarWithTag(int)
{
    return true;
}

void QLUDocument::didSelectTextTool(int tag)
{
    if (quint32(tag) == mActiveTool)
        mState = !mState;
    else
        mState = true;
    if (tag == kTextBoxTag || tag == kAutoResizingTextTag) {
        setActiveTool(quint32(mState ? tag : kSelectToolTag));
        setIsDrawingState(mState);
    }
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged, nullptr,
                                                       {{kNotificationObjectKey, tag}});
}

int QLUDocument::currentAlignment() const
{
    switch (mCurrentTextAlignment) {
    case 1:
        return kTextAlignRightTag;
    case 2:
        return kTextAlignCentreTag;
    case 3:
        return kTextAlignJustifiedTag;
    default:
        return kTextAlignLeftTag;
    }
}
