#include "model/QLElementWithBehaviors.h"

#include "model/QLElementNodes.h"

QLElementWithBehaviors::QLElementWithBehaviors() = default;

QLElementWithBehaviors::~QLElementWithBehaviors() = default;

bool QLElementWithBehaviors::setBehaviors(QLBehaviors* behaviors)
{
    return mBehaviors.replace(behaviors);
}

void QLElementWithBehaviors::setCurrentElement(QLElement* element)
{
    mCurrentElement = element;
}

void QLElementWithBehaviors::addBehaviorsNode(xmlNodePtr node) const
{
    addElementNodes(node, {mBehaviors.get()});
}
