#pragma once

#include "model/QLElement.h"

class QLBehaviorModel;

// The action holder of an element: a bare "Behaviors" element whose only child, when there
// is one, is the action's element.
// The Behaviors is the one owner of its action: it frees the action when it goes and when
// another action replaces it. No element or list frees an action held here.
class QLBehaviors : public QLElement {
public:
    QLBehaviors();
    ~QLBehaviors() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLBehaviorModel* action() const { return mAction.get(); }
    void setAction(QLBehaviorModel* action);

private:
    std::string mName = "Behaviors";
    std::unique_ptr<QLBehaviorModel> mAction;
};
