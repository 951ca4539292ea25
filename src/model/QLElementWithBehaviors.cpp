#include "model/QLElementWithBehaviors.h"

#include "model/QLBehaviors.h"
#include "model/QLElementNodes.h"
#include "model/QLReplaceHeld.h"

QLElementWithBehaviors::QLElementWithBehaviors() : mBehaviors(std::make_unique<QLBehaviors>())
{
}

QLElementWithBehaviors::~QLElementWithBehaviors() = default;

bool QLElementWithBehaviors::setBehaviors(QLBehaviors* behaviors)
{
    return replaceRequired(mBehaviors, behaviors);
}

void QLElementWithBehaviors::setCurrentElement(QLElement* element)
{
    mCurrentElement = element;
}

void QLElementWithBehaviors::addBehaviorsNode(xmlNodePtr node) const
{
    addElementNodes(node, {mBehaviors.get()});
}
