// Effects and actions go through the conversion the effects subsystem registers.

#include "factory/QLPageFactory.h"

#include "drawables/QLDrawableElement.h"
#include "factory/QLBehaviorConversion.h"
#include "model/QLBehaviors.h"
#include "model/QLMediaElement.h"
#include "model/QLPageObject.h"

namespace {

// Passes effects and actions between model elements and drawables through the shared
// QLBehaviorConversion, and does nothing when there is none. An effect may sit on a page object or
// on a media element, so both casts are tried; behaviours come from whatever casts to
// QLElementWithBehaviors. A failed cast gives null, which the read methods take as nothing to
// convert.
const QLEffectModel* effectOf(const QLElement& element)
{
    if (const auto* object = dynamic_cast<const QLPageObject*>(&element))
        return object->getEffect();
    if (const auto* media = dynamic_cast<const QLMediaElement*>(&element))
        return media->getEffect();
    return nullptr;
}

const QLBehaviors* behaviorsOf(const QLElement& element)
{
    const auto* holder = dynamic_cast<const QLElementWithBehaviors*>(&element);
    return holder != nullptr ? holder->behaviors() : nullptr;
}

}  // namespace

void QLPageFactory::readEffect(const QLElement& element, QLDrawableElement& object)
{
    const QLBehaviorConversion* conversion = QLBehaviorConversion::shared();
    const QLEffectModel* effect = effectOf(element);
    if (conversion != nullptr && effect != nullptr)
        conversion->updateEffectForShape(object, *effect);
}

void QLPageFactory::readAction(const QLElement& element, QLDrawableElement& object)
{
    const QLBehaviorConversion* conversion = QLBehaviorConversion::shared();
    const QLBehaviors* behaviors = behaviorsOf(element);
    // Behaviours can be present with no action among them; those are skipped, so the conversion is
    // called from here only with an action to read.
    if (conversion != nullptr && behaviors != nullptr && behaviors->action() != nullptr)
        conversion->updateActionForShape(object, *behaviors);
}

void QLPageFactory::writeEffect(const QLDrawableElement& object, QLElement& element)
{
    // An object without an effect leaves the element as it was, whereas writeBehaviors hands over
    // its object without such a test.
    if (const QLBehaviorConversion* conversion = QLBehaviorConversion::shared(); conversion && object.hasEffect())
        conversion->setEffectProperties(object, element);
}

void QLPageFactory::writeBehaviors(const QLDrawableElement& object, QLElement& element)
{
    if (const QLBehaviorConversion* conversion = QLBehaviorConversion::shared())
        conversion->setBehaviorsForElement(object, element);
}
