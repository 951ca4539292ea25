/*
 * Writes and holds the parts shared by media elements, steered by a form that fixes the element
 * name, whether Reflection is written and where the effect goes.
 */
#include "model/QLMediaElement.h"

#include "model/QLEffectModel.h"
#include "model/QLElementNodes.h"
#include "model/QLReplaceHeld.h"
#include "model/QLSource.h"
#include "model/QLXmlNodes.h"

// The form is kept by reference, so it must outlive the element.
QLMediaElement::QLMediaElement(const QLMediaForm& form)
    : mForm(form)
{
}

QLMediaElement::QLMediaElement(const QLMediaForm& form, const xmlChar** attributes, int count)
    : QLMediaElement(form)
{
    // Read for every kind, even one whose form leaves Reflection out when writing.
    readAttributes(attributes, count, {&mReflection});
}

QLMediaElement::~QLMediaElement() = default;

xmlNodePtr QLMediaElement::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    if (mForm.writesReflection)
        writeAttribute(node, &mReflection);
    if (mForm.effect == QLEffectPlacement::beforeBehaviors)
        addElementNodes(node, {mEffect.get()});
    addBehaviorsNode(node);
    if (mForm.effect == QLEffectPlacement::afterBehaviors)
        addElementNodes(node, {mEffect.get()});
    addElementNodes(node, {mSource.get()});
    return node;
}

bool QLMediaElement::setSource(QLSource* source)
{
    return mSource.replace(source);
}

bool QLMediaElement::setEffect(QLEffectModel* effect)
{
    // On refusal the effect is neither kept nor freed; it stays with the caller.
    if (mForm.effect == QLEffectPlacement::none)
        return false;
    replaceHeld(mEffect, effect);
    return true;
}
