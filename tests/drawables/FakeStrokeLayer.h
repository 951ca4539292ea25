/*
 * Keeps objects in a list and registers the opposite change with the page's undo manager on each
 * insertion and removal. Both changes go through addHostedObjectAtIndex and removeHostedObject,
 * whose undo actions call each other, so undoing a removal restores the object's position too. The
 * page must be set before the first object is added.
 */
#pragma once

// A layer that holds objects for the path object's loops, commands and eraser, with undo
// and the selection recorded, and the press's mouse-ups counted.

#include "FakeLayer.h"
#include "drawables/QLGroupHost.h"
#include "drawables/QLStrokeHost.h"
#include "platform/gui/MouseEvent.h"

class FakeStrokeLayer : public FakeLayer, public QLGroupHost, public QLStrokeHost {
public:
    QList<std::shared_ptr<QLDrawableElement>> objects;
    QList<platform::MouseEvent> mouseUps;
    QList<bool> freehandDrawing;
    int changesDone = 0;
    QString committedName;
    QList<const QLDrawableElement*> selected;

    std::shared_ptr<QLDrawableElement> add(const std::shared_ptr<QLDrawableElement>& object)
    {
        addHostedObjectAtIndex(object, objects.size());
        return object;
    }

    // QLGroupHost
    QLDrawableParent* hostParent() override { return this; }
    qsizetype indexOfObject(const QLDrawableElement* object) const override
    {
        for (qsizetype i = 0; i < objects.size(); ++i)
            if (objects[i].get() == object)
                return i;
        return -1;
    }
    void addObjectsAtIndexesInSet(const QList<std::shared_ptr<QLDrawableElement>>& added,
                                  const std::set<qsizetype>& indexes) override
    {
        auto index = indexes.begin();
        // The set yields its indexes in ascending order, and they are positions in the finished
        // list: A and B at 1 and 2 turn x, y into x, A, B, y. There must be at least as many
        // indexes as objects.
        for (const auto& object : added)
            addHostedObjectAtIndex(object, *index++);
    }
    void removeHostedObject(const QLDrawableElement* object) override
    {
        const qsizetype index = indexOfObject(object);
        if (index < 0)
            return;
        // The shared pointer keeps the object alive for the undo action, which puts the same
        // object back at its old index.
        const std::shared_ptr<QLDrawableElement> removed = objects.takeAt(index);
        selected.removeAll(removed.get());
        page->undo.registerUndo(this, [this, removed, index] { addHostedObjectAtIndex(removed, index); });
    }

    // QLStrokeHost
    const QList<std::shared_ptr<QLDrawableElement>>& hostedObjects() const override { return objects; }
    void addHostedObjectAtIndex(const std::shared_ptr<QLDrawableElement>& object, qsizetype index) override
    {
        objects.insert(index, object);
        hold(object);
        page->undo.registerUndo(this, [this, object] { removeHostedObject(object.get()); });
    }
    QPointF pagePointOfTrackedEvent(const platform::MouseEvent& event) const override { return event.location; }
    void trackingEndedWithMouseUp(const platform::MouseEvent& event) override
    {
        mouseUps.append(event);
        // Closes the group a test opened before the press; without one there is nothing to end.
        if (page->undo.groupingLevel() > 0)
            page->undo.endUndoGrouping();
    }
    void noteDocumentChangeDone() override { ++changesDone; }
    void setIsFreehandDrawing(bool drawing) override { freehandDrawing.append(drawing); }

    // The selection.
    bool replaceSelection(QLDrawableElement* element) override
    {
        selected = {element};
        return true;
    }
    // Replaces the base class's record: additions land in selected, and addedToSelection stays
    // empty.
    void addToSelection(QLDrawableElement* element) override { selected.append(element); }
    void commitSelectionUndoWithActionName(const QString& name) override { committedName = name; }
};
