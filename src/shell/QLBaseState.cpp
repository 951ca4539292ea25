/*
 * Keeps a mode's state on the element layer of its lesson's active page. A layer-change
 * notification from that lesson's renderer leads to takeActiveLayerOf, which rebinds the state's
 * single wrapper and publishes it, or null.
 */
#include "shell/QLBaseState.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"

#include <QDebug>

QLBaseState::QLBaseState(QLStateMachine& machine) : mStateMachine(machine)
{
    mActiveLayerObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLActiveLayerChanged, nullptr, [this](const platform::Notification& note) { updateActiveLayer(note); });
}

QLBaseState::~QLBaseState() = default;

// The machine must have a document by now, as the pointer is dereferenced unchecked.
QLUDocument& QLBaseState::document() const
{
    return *mStateMachine.document();
}

void QLBaseState::takeActiveLayerOf(const QLCanvasDrawing* page)
{
    // A layer of another kind casts to null and so counts as no layer.
    mPageLayer.bind(page != nullptr ? dynamic_cast<QLElementDrawingLayer*>(page->activeLayer()) : nullptr);
    setActiveLayer(mPageLayer.layer() != nullptr ? &mPageLayer : nullptr);
}

void QLBaseState::updateActiveLayer(const platform::Notification& note)
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    // The observer names no sender, so other lessons' changes are dropped here.
    if (renderer == nullptr || note.sender != renderer)
        return;
    takeActiveLayerOf(renderer->activeCanvasPage().get());
}

void QLBaseState::didSelectTextTool(QAbstractButton*, int tag)
{
    qWarning("%s: didSelectTextTool with tag %d", kInvalidCallMessage, tag);
}
