/*
 * Puts a replaceable element layer behind the editing interface. QLBaseState holds one such object
 * and rebinds it when the active layer changes, so the object stays the same while the layer
 * behind it is exchanged. Answers are fetched from the layer at each call and none are stored.
 */
#pragma once

#include "shell/QLEditingLayer.h"

class QLElementDrawingLayer;

// The editing requests on a page's element layer; answers NO and does nothing while it is
// bound to no layer or to a layer of another kind.
class QLCanvasEditingLayer : public QLEditingLayer {
public:
    // Stores the bare pointer without taking ownership, so whoever binds a layer must bind another
    // or null before that layer is destroyed. Null is a valid argument and unbinds.
    void bind(QLElementDrawingLayer* layer) { mLayer = layer; }
    // Null tells QLBaseState to publish no active layer at all.
    QLElementDrawingLayer* layer() const { return mLayer; }

    bool canCutSelectedElements() const override;
    bool canDeleteSelectedElements() const override;
    bool selectionNotEmpty() const override;
    bool hasSingleSelection() const override;
    bool hasSelectedObjects() const override;
    bool isTextOrLabelShapeSelected() const override;
    bool isTextShapeSelected() const override;
    bool containsTextShape() const override;
    qsizetype countOfFirstLevelSelectedObjects() const override;
    qsizetype countSelectedObjectsForGrouping() const override;
    qsizetype countSelectedAvailableObjectsForGrouping() const override;
    qsizetype countSelectedAvailableObjects() const override;
    bool isLockAndCloneButtonEnabled() const override;
    bool isUnLockButtonEnabled() const override;
    bool isLockButtonEnabled() const override;
    bool shouldEnableGroupingOfElements() const override;
    bool canUnGroupElements() const override;
    bool shouldEnableOrderingOfElements() const override;
    bool reflectionControlStatus() const override;
    QStringList pasteboardTypes() const override;
    platform::UndoManager* undoManager() const override;

    void perform(const QString& command) override;
    void pasteInTextField(QWidget* textEditor) override;
    void performedTextActionForTag(int tag) override;
    void endEditingActiveText() override;
    void setSelectionShouldHideDuringDrag(bool hide) override;
    void recordSelectionForUndo() override;
    void deselectAll() override;
    void commitSelectionUndoWithActionName(const QString& name) override;

private:
    // The only state kept here, and it starts unbound.
    QLElementDrawingLayer* mLayer = nullptr;
};
