#pragma once

#include <QList>

#include <memory>
#include <set>
#include <vector>

class QLDrawableElement;
class QLDrawableParent;

// What ungrouping asks of the layer that holds a group (the canvas's owner layer).
class QLGroupHost {
public:
    virtual ~QLGroupHost() = default;

    // The layer as the parent of the objects it holds.
    virtual QLDrawableParent* hostParent() = 0;
    // -1 when the object is not in the layer.
    virtual qsizetype indexOfObject(const QLDrawableElement* object) const = 0;
    // The objects in order at the ascending indexes; one index per object.
    virtual void addObjectsAtIndexesInSet(const QList<std::shared_ptr<QLDrawableElement>>& objects,
                                          const std::set<qsizetype>& indexes) = 0;
    // The same for indexes given ascending and distinct.
    virtual void addObjectsAtSortedIndexes(const QList<std::shared_ptr<QLDrawableElement>>& objects,
                                           const std::vector<qsizetype>& indexes)
    {
        addObjectsAtIndexesInSet(objects, std::set<qsizetype>(indexes.cbegin(), indexes.cend()));
    }
    // Takes a dissolved group off the layer; undoable.
    virtual void removeHostedObject(const QLDrawableElement*) {}
};
