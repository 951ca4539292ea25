#include "model/QLPageObject.h"

#include "model/QLBehaviors.h"
#include "model/QLEffectModel.h"
#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

QLPageObject::QLPageObject() : mBehaviors(std::make_unique<QLBehaviors>())
{
}

QLPageObject::~QLPageObject() = default;

bool QLPageObject::setBehaviors(QLBehaviors* behaviors)
{
    return replaceRequired(mBehaviors, behaviors);
}

bool QLPageObject::setEffect(QLEffectModel* effect)
{
    replaceHeld(mEffect, effect);
    return true;
}

void QLPageObject::setCurrentElement(QLElement* element)
{
    mCurrentElement = element;
}

void QLPageObject::addBehaviorsAndEffectNodes(xmlNodePtr node) const
{
    addChildNode(node, mBehaviors->createNode());
    if (mEffect)
        addChildNode(node, mEffect->createNode());
}
