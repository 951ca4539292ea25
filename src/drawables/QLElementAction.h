#pragma once

#include "platform/Archivable.h"

#include <QHash>
#include <QString>

#include <memory>

class QLDrawableElement;

// The action an object runs when clicked in play mode. The effects and actions subsystem
// implements it and registers its classes for archiving.
class QLElementAction : public platform::Archivable {
public:
    // 0 none, 1 effect switch, 2 hide or reveal, 3 page link, 4 web-site link, 5 lesson-file
    // link, 6 other-file link, 7 tool, 8 send backward, 9 send forward.
    virtual int actionType() const = 0;
    virtual void setCurrentElement(std::weak_ptr<QLDrawableElement> element) = 0;
    // 1 when the action did its work.
    virtual int executeAction() = 0;
    virtual void revealHiddenObject() = 0;
    // A hide-or-reveal action that works on its own object, now hidden.
    virtual bool isSelfTargetElement() const { return false; }
    // Same class, action type and current object.
    virtual std::shared_ptr<QLElementAction> copy() const = 0;
    // An action aimed at another object follows it to its new element id (old id to new).
    virtual void renewTargetElementId(const QHash<QString, QString>&) {}
};
