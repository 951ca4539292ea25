/*
 * Sets up a page, its undo manager, a fake document and one tool layer, and wires them together so
 * that a test starts with an empty layer and an empty undo history. Tests add shapes, change the
 * selection through the layer and read it back from there. Undo steps are closed by hand through
 * endEvent().
 */
#pragma once

// A page holding one tool layer with shapes on it, shown by a fake document.

#include "CanvasFakes.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLabelledWidget.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLShapeGroup.h"

using Objects = QList<QLDrawableRef>;

// A maths widget whose labels are objects of their own.
class LabelledWidget : public QLDrawableShape, public QLLabelledWidget {
public:
    bool isNativeWidget() const override { return true; }
    bool handlesSoftGrouping() const override { return true; }
    const std::optional<QStringList>& childerenIDArray() const override { return ids; }
    void setChilderenIDArray(const std::optional<QStringList>& list) override { ids = list; }
    std::optional<QStringList> ids;
};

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
        // Comes last, so that nothing registered while the layer was being added can be undone by
        // a test.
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
    Objects selected() const { return layer->selectionLists().selectedObjectsPreservingStackingOrder(false); }
    // Null unless the layer's single selection is a group still marked temporary. The raw pointer
    // keeps nothing alive, so use it only while the layer still holds the group.
    QLShapeGroup* temporaryGroup() const
    {
        const auto single = layer->singleSelection();
        auto* group = dynamic_cast<QLShapeGroup*>(single.get());
        return group != nullptr && group->groupedTemporarly() ? group : nullptr;
    }
    void endEvent() { undo->closeEventGroup(); }
};
