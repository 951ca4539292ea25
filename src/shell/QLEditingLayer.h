#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class UndoManager;
}

// What the editing view modes ask of the active page's layer and send to it: the
// selection questions behind the toolbars' enabling rules and the toolbars' commands.
class QLEditingLayer {
public:
    virtual ~QLEditingLayer() = default;

    // Selection questions.
    virtual bool canCutSelectedElements() const = 0;
    virtual bool canDeleteSelectedElements() const = 0;
    virtual bool selectionNotEmpty() const = 0;
    virtual bool hasSingleSelection() const = 0;
    // Visible selected objects, a temporary group counted as one.
    virtual bool hasSelectedObjects() const = 0;
    virtual bool isTextOrLabelShapeSelected() const = 0;
    virtual bool isTextShapeSelected() const = 0;
    virtual bool containsTextShape() const = 0;
    virtual qsizetype countOfFirstLevelSelectedObjects() const = 0;
    virtual qsizetype countSelectedObjectsForGrouping() const = 0;
    virtual qsizetype countSelectedAvailableObjectsForGrouping() const = 0;
    virtual qsizetype countSelectedAvailableObjects() const = 0;
    virtual bool isLockAndCloneButtonEnabled() const = 0;
    virtual bool isUnLockButtonEnabled() const = 0;
    virtual bool isLockButtonEnabled() const = 0;
    virtual bool shouldEnableGroupingOfElements() const = 0;
    virtual bool canUnGroupElements() const = 0;
    virtual bool shouldEnableOrderingOfElements() const = 0;
    virtual bool reflectionControlStatus() const = 0;
    // The pasteboard types the layer takes.
    virtual QStringList pasteboardTypes() const = 0;
    // The page's undo manager; null when it has none.
    virtual platform::UndoManager* undoManager() const = 0;

    // Commands by their selector texts ("cut:", "groupObjects:"), with no sender.
    virtual void perform(const QString& command) = 0;
    // Pastes the pasteboard's text or image into the text being typed in the editor.
    virtual void pasteInTextField(QWidget* textEditor) = 0;
    // A text-toolbar action on the text being typed or on the selected text boxes.
    virtual void performedTextActionForTag(int tag) = 0;
    virtual void endEditingActiveText() = 0;
    virtual void setSelectionShouldHideDuringDrag(bool hide) = 0;
    // Deselection as one undoable step.
    virtual void recordSelectionForUndo() = 0;
    virtual void deselectAll() = 0;
    virtual void commitSelectionUndoWithActionName(const QString& name) = 0;
};
