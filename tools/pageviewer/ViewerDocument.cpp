/*
 * Keeps the current tool and picks or switches the active one among the document's views.
 */
#include "ViewerDocument.h"

#include "canvas/QLCanvasView.h"

#include <QUuid>

ViewerDocument::ViewerDocument()
    : mDocumentID(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

void ViewerDocument::setActiveTool(quint32 tool)
{
    mTool = tool;
    // Runs after mTool is stored, and also when the tool is unchanged.
    if (mToolChanged)
        mToolChanged(tool);
}

QLDrawingView* ViewerDocument::activeCanvasView() const
{
    for (QLCanvasView* view : mViews)
        if (view->isPageActive() && !view->isHidden())
            return view;
    return nullptr;
}

void ViewerDocument::switchToActiveCanvasPage(QLDrawingView* active)
{
    // Only deactivates the others; it does not activate the given view.
    for (QLCanvasView* view : mViews)
        if (view != active)
            view->setIsPageActive(false);
}
