#pragma once

#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLShapeGroup.h"

#include <QList>

#include <functional>

// The lists and counts of a selection layer's selected objects that commands and toolbars
// ask for. A view over the layer, made on demand; nothing of its own is kept.
class QLSelectionLists {
public:
    explicit QLSelectionLists(const QLElementDrawingLayer& layer) : mLayer(layer) {}

    template <class T>
    bool selectionContainsObjectOfClass() const
    {
        for (const QLDrawableRef& object : selection())
            if (dynamic_cast<const T*>(object.get()) != nullptr)
                return true;
        return false;
    }

    // Visible selected objects bottom to top (a temporary group as one object)...
    QList<QLDrawableRef> selectedObjects() const { return selectedInStackingOrder(true); }
    QList<QLDrawableRef> selectedAvailableObjects() const { return selectedObjects(); }
    // ...of the class, with lock state 0.
    template <class T>
    QList<QLDrawableRef> selectedAvailableObjectsOfClass() const
    {
        QList<QLDrawableRef> result;
        for (const QLDrawableRef& object : selectedObjects())
            if (object->lockState() == kQLLockStateNone && dynamic_cast<const T*>(object.get()) != nullptr)
                result.append(object);
        return result;
    }
    // Visible selected objects, a temporary group replaced by its members.
    QList<QLDrawableRef> selectedAvailableObjectsForGrouping() const;
    // Visible selected objects, every group replaced by its leaf members.
    QList<QLDrawableRef> selectedAvailableObjectsWithoutConsideringGrouping() const;
    // Calls the function with each object of that list in its order, without making it.
    template <class Visit>
    void forEachSelectedLeaf(const Visit& visit) const
    {
        forEachSelectedMemberAndLeaf([](const QLDrawableRef&) {}, visit);
    }
    // One walk for both lists: visitMember with each object of the grouping list, each
    // followed by visitLeaf with its leaves.
    template <class Member, class Leaf>
    void forEachSelectedMemberAndLeaf(const Member& visitMember, const Leaf& visitLeaf) const
    {
        for (const QLDrawableRef& object : selection()) {
            if (!object->visible())
                continue;
            const QLShapeGroup* group = object->asShapeGroup();
            if (group != nullptr && group->groupedTemporarly()) {
                group->forEachMemberAndLeaf(visitMember, visitLeaf);
                continue;
            }
            visitMember(object);
            if (group != nullptr)
                group->forEachLeafMember(visitLeaf);
            else
                visitLeaf(object);
        }
    }
    // Selected objects bottom to top, visible or not; copies when asked.
    QList<QLDrawableRef> selectedObjectsPreservingStackingOrder(bool copies) const;
    QList<QLDrawableRef> duplicatedSelection() const;
    // Selected objects (a temporary group's members) whose value of the query is v.
    QList<QLDrawableRef> selectedObjectsReturning(int v, const std::function<int(const QLDrawableElement&)>& query) const;
    // Their number, without making the list (the toolbars ask it on every poll).
    qsizetype countSelectedObjectsReturning(int v, int (*query)(const QLDrawableElement&)) const;

    // Counts.
    qsizetype countAllSelectedObjects() const;
    qsizetype countSelectedObjectsForGrouping() const;
    qsizetype countSelectedAvailableObjectsForGrouping() const;
    qsizetype countSelectedAvailableObjects() const;
    qsizetype countOfFirstLevelSelectedObjects() const;

    // The toolbars the selected objects (a temporary group's members) ask for, as bits.
    int toolBarItemType() const;
    // Visible, with lock state 0.
    static bool available(const QLDrawableElement& object)
    {
        return object.visible() && object.lockState() == kQLLockStateNone;
    }
    // The topmost object of the layer is a temporary group: that group; else null.
    QLShapeGroup* topTemporaryGroup() const;

private:
    const QLSelectionSet& selection() const { return mLayer.selection(); }
    // Selected objects bottom to top, only the visible ones when asked.
    QList<QLDrawableRef> selectedInStackingOrder(bool visibleOnly) const;

    const QLElementDrawingLayer& mLayer;
};
