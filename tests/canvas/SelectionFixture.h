#pragma once

// A page holding one tool layer with shapes on it, shown by a fake document.

#include "CanvasFakes.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLShapeGroup.h"

using Objects = QList<QLDrawableRef>;

struct SelectionFixture {
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    FakeDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;

    SelectionFixture()
    {
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        undo->removeAllActions();
    }

    std::shared_ptr<QLDrawableShape> addShape(const QRectF& frame)
    {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(15);
        shape->initWithRect(frame);
        layer->addObject(shape);
        return shape;
    }

    // The selection, bottom to top.
    Objects selected() const { return layer->selectedObjectsPreservingStackingOrder(false); }
    QLShapeGroup* temporaryGroup() const
    {
        const auto single = layer->singleSelection();
        auto* group = dynamic_cast<QLShapeGroup*>(single.get());
        return group != nullptr && group->groupedTemporarly() ? group : nullptr;
    }
    void endEvent() { undo->closeEventGroup(); }
};
