// A change of settings of maths widgets: each through its wizard, put back in its place
// with new labels; the labels a widget carries.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLabelledWidget.h"
#include "canvas/QLLayerFileImport.h"
#include "canvas/QLLayerHitTest.h"
#include "platform/UndoManager.h"

namespace {

// The layer's objects, bottom to top, whose element ids the widget names; each id once.
QList<QLDrawableRef> labelsOfWidget(const QLDrawableElement& widget, const QList<QLDrawableRef>& objects)
{
    const auto* labelled = dynamic_cast<const QLLabelledWidget*>(&widget);
    if (labelled == nullptr || !labelled->childerenIDArray().has_value())
        return {};
    QStringList ids = *labelled->childerenIDArray();
    QList<QLDrawableRef> labels;
    for (const QLDrawableRef& object : objects)
        if (object.get() != &widget && ids.removeOne(object->elementID()))
            labels.append(object);
    return labels;
}

}  // namespace

QLNativeWidgetWizards::Widget QLLayerFileImport::editNativeWidget(const QLDrawableRef& widget)
{
    QLNativeWidgetWizards* wizards = QLNativeWidgetWizards::shared();
    const QLCanvasDrawing* page = mLayer.drawing();
    if (widget == nullptr || wizards == nullptr || page == nullptr)
        return {};
    return wizards->editNativeWidget(*widget, widget->location(), page->drawingSize());
}

void QLLayerFileImport::changeSettingsOfNativeWidget(const QList<QLDrawableRef>& widgets)
{
    if (mLayer.lockedOrHidden())
        return;
    mLayer.deselectAll();
    platform::UndoManager* undo = mLayer.undoManager();
    bool changed = false;
    for (const QLDrawableRef& old : widgets) {
        const QLNativeWidgetWizards::Widget made = editNativeWidget(old);
        // The widget may have gone while its wizard was open.
        if (made.widget == nullptr || mLayer.indexOfObject(old.get()) < 0)
            continue;
        if (!changed && undo != nullptr)
            undo->beginUndoGrouping();
        changed = true;
        const QPointF location = old->location();
        if (old->handlesSoftGrouping()) {
            computeChilderenIDArray(old);
            mLayer.removeObjects(labelsOfWidget(*old, mLayer.objects()));
        }
        // Taken after the labels went, so that labels below the widget keep its place.
        const qsizetype index = mLayer.indexOfObject(old.get());
        mLayer.removeObject(old);
        addNativeWidget(made, location, index);
    }
    if (changed && undo != nullptr)
        undo->endUndoGrouping();
}

void QLLayerFileImport::computeChilderenIDArray(const QLDrawableRef& widget)
{
    auto* labelled = dynamic_cast<QLLabelledWidget*>(widget.get());
    if (labelled == nullptr || !widget->handlesSoftGrouping() || labelled->childerenIDArray())
        return;
    QStringList ids;
    for (const QLDrawableRef& object : mLayer.hitTesting().getSoftGroupableElementsForElement(widget))
        if (object->elementType() == kQLElementTypeWidgetLabel)
            ids.append(object->elementID());
    labelled->setChilderenIDArray(ids);
}
