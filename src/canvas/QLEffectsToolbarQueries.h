#pragma once

#include <QList>

#include <memory>

class QLDrawableElement;

// What a page asks of its lesson's effects and actions toolbar controller about a list of
// objects, and the dialog it opens for the selection.
class QLEffectsToolbarQueries {
public:
    virtual ~QLEffectsToolbarQueries() = default;

    // Every object is a maths widget, a label or a web widget; NO for none.
    virtual bool isWidgetElementsOnly(const QList<std::shared_ptr<QLDrawableElement>>& objects) const = 0;
    // Every object has the first one's action type (0 for none); NO for none and with a web
    // widget or a fraction among them.
    virtual bool isAllObjectsHaveSameAction(const QList<std::shared_ptr<QLDrawableElement>>& objects) const = 0;
    // Opens the dialog of the action kind that applies it to the selected objects.
    virtual void applyActionToSelectedObjectsWithType(int type) = 0;
};
