#pragma once

#include "platform/Archivable.h"

#include <QPointF>
#include <QRectF>
#include <QString>

class QLDrawableElement;
class QLDrawablePage;

// What a canvas object asks of the layer that holds it. The layer (canvas) implements it;
// the owner must be an Archivable held by a std::shared_ptr.
class QLDrawableOwner {
public:
    virtual ~QLDrawableOwner() = default;

    // Null while the layer is on no page.
    virtual QLDrawablePage* drawablePage() const = 0;
    virtual void setNeedsDisplayInRect(const QRectF& rect) = 0;
    // Whether a view shows the layer now; while none does, an object that changes need not
    // measure what to redraw.
    virtual bool isShown() const { return true; }
    virtual bool isSelected(const QLDrawableElement* element) const = 0;
    // The point snapped to the other objects of the layer, or to the page.
    virtual QPointF snappedMousePoint(QPointF point, const QLDrawableElement* element) = 0;

    // The selection is hidden while it is dragged.
    virtual bool selectionShouldHideDuringDrag() const { return false; }
    // What the tool layer's current drag does (3: a text box is being drawn).
    virtual int draggingMode() const { return 0; }
    virtual void addToSelection(QLDrawableElement*) {}
    virtual void removeFromSelection(QLDrawableElement*) {}
    // The object (its soft group) as the only selected one; whether the selection changed.
    virtual bool replaceSelection(QLDrawableElement*) { return false; }
    // Records the selection, to be committed as one undo step after a change.
    virtual void recordSelectionForUndo() {}
    // A null name keeps the name set for the selection operation.
    virtual void commitSelectionUndoWithActionName(const QString&) {}
    virtual void showContextualMenuForElement(QLDrawableElement*) {}
    virtual void hideContextualMenuForElement() {}
    // The owner as the archivable object its objects refer to.
    virtual platform::Archivable* ownerArchivable() { return dynamic_cast<platform::Archivable*>(this); }
};
