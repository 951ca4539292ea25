#pragma once

#include "model/QLChildren.h"
#include "model/QLElementWithBehaviors.h"

// Base of the number line and the number grid: widgets that name each of their labels by
// one "Children" element, written after the Behaviors. The widget owns its Children; the
// parent element (the page or group holding the widget) is not owned.
class QLChildrenListWidget : public QLElementWithBehaviors {
public:
    ~QLChildrenListWidget() override;

    QLList<QLChildren*>* childrenContainer() { return &mChildren; }

    QLElement* parentElement() const { return mParentElement; }
    void setParentElement(QLElement* parent) { mParentElement = parent; }

protected:
    QLChildrenListWidget();

    // Appends the Behaviors node, then one node per Children in order.
    void addBehaviorsAndChildrenNodes(xmlNodePtr node) const;

private:
    QLOwningList<QLChildren> mChildren;
    QLElement* mParentElement = nullptr;
};
