/*
 * Holds the optional effect of a page object and writes it after the behaviours; without an
 * effect, only the behaviours' step adds anything.
 */
#include "model/QLPageObject.h"

#include "model/QLEffectModel.h"
#include "model/QLElementNodes.h"
#include "model/QLReplaceHeld.h"

QLPageObject::QLPageObject() = default;

QLPageObject::~QLPageObject() = default;

bool QLPageObject::setEffect(QLEffectModel* effect)
{
    replaceHeld(mEffect, effect);
    return true;
}

void QLPageObject::addBehaviorsAndEffectNodes(xmlNodePtr node) const
{
    addBehaviorsNode(node);
    addElementNodes(node, {mEffect.get()});
}
