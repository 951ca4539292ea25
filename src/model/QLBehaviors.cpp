/*
 * Writes the action as the only child of its element. The constructor and destructor are defined
 * here because the owning pointer needs the complete QLBehaviorModel type.
 */
#include "model/QLBehaviors.h"

#include "model/QLBehaviorModel.h"
#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

QLBehaviors::QLBehaviors() = default;

QLBehaviors::~QLBehaviors() = default;

xmlNodePtr QLBehaviors::createNode()
{
    xmlNodePtr node = createElementNode(name());
    if (mAction)
        addChildNode(node, mAction->createNode());
    return node;
}

void QLBehaviors::setAction(QLBehaviorModel* action)
{
    replaceHeld(mAction, action);
}
