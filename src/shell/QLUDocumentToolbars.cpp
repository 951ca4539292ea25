// The lesson's tools: the toolbar controller of its window, the tool decisions its pages
// ask, and the commands on the active page's objects.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "hubmenu/QLHubMenuViewController.h"
#include "platform/NotificationCenter.h"
#include "shell/QLBaseState.h"
#include "shell/QLEditState.h"
#include "shell/QLStateMachine.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

#include <QKeyEvent>

namespace {

// Most commands here resolve their target anew through activeElementLayer, which goes from the
// active canvas view to its page and on to that page's element layer, and do nothing when one of
// these is lacking. Page switches and key presses are passed to the current state of the state
// machine instead. Whether shapes can be selected depends on the document's active tool.
bool isNonSelectingTool(quint32 tool)
{
    return tool == quint32(kHandToolTag) || tool == quint32(kReadSelectionTag) || tool == quint32(kReadSingleWordsTag)
           || tool == quint32(kClozeTag) || tool == quint32(kReadWithMeTag);
}

}  // namespace

void QLUDocument::makeToolbarController(QWidget* documentView, QWidget* lessonArea)
{
    mToolbarController = std::make_unique<QLToolbarController>(mToolbars.get(), documentView, lessonArea);
    mToolbarController->getHubMenuViewController()->fwdDelegate(mHubMenu.get());
}

QLElementDrawingLayer* QLUDocument::activeElementLayer() const
{
    auto* view = dynamic_cast<QLCanvasView*>(activeCanvasView());
    QLCanvasDrawing* page = view != nullptr ? view->drawing() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

int QLUDocument::currentToolbarIdentifier() const
{
    // Before makeToolbarController has run there is no controller, and callers get kNoToolbar.
    return mToolbarController != nullptr ? mToolbarController->currentToolbarIdentifier() : kNoToolbar;
}

void QLUDocument::switchToActiveCanvasPage(QLDrawingView* view)
{
    mStateMachine->currentState()->switchToActiveCanvasPage(dynamic_cast<QLCanvasView*>(view));
}

void QLUDocument::handleKeyEvent(const QKeyEvent& event)
{
    // Keys turn pages only in the edit state; in another state the cast gives null and the key is
    // ignored.
    if (auto* edit = dynamic_cast<QLEditState*>(mStateMachine->currentState()))
        edit->showPageForKey(event.key());
}

bool QLUDocument::shouldSelectShape() const
{
    return !isNonSelectingTool(mActiveTool);
}

void QLUDocument::setCurrentDocumentMode(int mode)
{
    // The selection is dropped only on a real change of mode, but the notification below goes out
    // even when the same mode is set again.
    if (mode != mCurrentMode) {
        mCurrentMode = mode;
        if (QLElementDrawingLayer* layer = activeElementLayer())
            layer->deselectAll();
    }
    // The sender is passed as a QLCanvasDocument pointer, so observers that filter by sender
    // should compare with that base pointer; with several bases its address can differ from that
    // of this object.
    platform::NotificationCenter::defaultCenter().post(kDocumentModeChangedNotification,
                                                       static_cast<QLCanvasDocument*>(this));
}

void QLUDocument::selectAllObjects()
{
    if (QLElementDrawingLayer* layer = canSelectAllObjects() ? activeElementLayer() : nullptr)
        layer->selectAll();
}

bool QLUDocument::canSelectAllObjects() const
{
    const QLElementDrawingLayer* layer = activeElementLayer();
    // Selecting all is refused while a drawing is under way, even if the layer has objects.
    return layer != nullptr && !layer->objects().isEmpty() && !mIsDrawingState;
}

void QLUDocument::resignFromTextShape()
{
    // The box ends its own typing first (an empty new box goes), then the view lets go of the editor.
    if (QLElementDrawingLayer* layer = activeElementLayer())
        layer->endEditingActiveText();
    if (QLDrawingView* view = activeCanvasView())
        view->endTextEditing();
}
