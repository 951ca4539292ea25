#pragma once

#include "canvas/QLSelectionSet.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLElementDrawingLayer;
using QLDrawableRef = std::shared_ptr<QLDrawableElement>;

// Which of a selection layer's objects are selected, how the selection changes (posting
// kQLLayerSelectionDidChange with the page's document as sender) and is made undoable.
//
// isSelected() reads an immutable snapshot of the selection, replaced whole after every
// change, so a background reader that holds snapshot() never sees it change.
class QLLayerSelection {
public:
    explicit QLLayerSelection(QLElementDrawingLayer& layer);

    // "selectAll:" and "selectNone:", each one undo step.
    void addCommands();

    // The set itself, whatever the layer's state; setSelections() posts nothing.
    const QLSelectionSet& selections() const { return mSelection; }
    void setSelections(const QLSelectionSet& selection) { mSelection = selection; }
    // Empty while the layer is locked or hidden.
    const QLSelectionSet& selection() const;
    bool isSelected(const QLDrawableElement* object) const { return mStaticSelection.load()->contains(object); }
    std::shared_ptr<const QLSelectionSet> snapshot() const { return mStaticSelection.load(); }
    bool singleObjectSelected() const { return selection().size() == 1; }
    // Null unless exactly one object is selected.
    QLDrawableRef singleSelection() const { return singleObjectSelected() ? *selection().begin() : nullptr; }
    bool selectionNotEmpty() const { return !selection().empty(); }
    // The union of the selected objects' apparent bounds; zero when none is selected.
    QRectF selectionBounds() const;

    // Changing the selection. Each change refreshes the objects concerned and posts once;
    // nothing changes while the layer is locked or hidden.
    void addToSelection(const QLDrawableRef& object);
    void addObjectsToSelection(const QList<QLDrawableRef>& objects);
    void removeFromSelection(const QLDrawableRef& object);
    // The object's soft group as the whole selection; whether the selection changed.
    bool replaceSelection(const QLDrawableRef& object);
    // No undo; whether the selection changed.
    bool exchangeSelection(const QList<QLDrawableRef>& objects);
    // Undoable (while selection changes are).
    void setSelection(const QLSelectionSet& selection);
    // Dissolves a temporary group first; restores the document's font from the values
    // remembered before a text box was emptied, even when nothing was selected.
    void deselectAll();
    // Every object, as one temporary group; nothing in drawing state.
    void selectAll();
    // The objects with two or more wrapped into a new temporary group; the topmost selected.
    void selectAsOneUnit(const QList<QLDrawableRef>& objects);
    // Every hidden object shown and selected; false when there was none.
    bool setHiddenObjectsVisible();
    void setSelectedObjectsVisible(bool visible);
    void refreshSelectedObjects();
    void makeSelectedAvailableObjectsPerform(const std::function<void(QLDrawableElement&)>& action);
    void scrollToSelection();
    void postSelectionDidChange() const;

    // Undoable selection: record, change, commit.
    bool selectionChangesAreUndoable() const { return mSelectionIsUndoable; }
    void setSelectionChangesAreUndoable(bool undoable) { mSelectionIsUndoable = undoable; }
    void recordSelectionForUndo();
    // A null name uses the one set by setUndoActionNameForSelectionOp().
    void commitSelectionUndoWithActionName(const QString& name = QString());
    void setUndoActionNameForSelectionOp(const QString& key);
    QString undoActionNameForSelectionOp() const { return mUndoActionName; }
    void selectAllNamingUndo();
    void selectNoneNamingUndo();

    // The shared form of an object held by a layer or one of its groups; null when none.
    static QLDrawableRef refFor(QLDrawableElement* object);

private:
    void updateSnapshot();

    QLElementDrawingLayer& mLayer;
    std::atomic<std::shared_ptr<const QLSelectionSet>> mStaticSelection;
    QLSelectionSet mSelection;
    std::optional<QLSelectionSet> mSelectionUndo;
    QString mUndoActionName;
    bool mSelectionIsUndoable = true;
};
