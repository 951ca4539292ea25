/*
 * Implements click actions that work on a target object: playing its effect, hiding or revealing
 * it, and moving it in the stacking order. Each execution first resolves the target from the
 * stored id through targetObject, starting at the element that carries the action. Hiding and
 * ordering then go through runOnTargetLayer, which finds the layer owning the target and reports 0
 * when there is none.
 */
#include "effects/QLTargetedActions.h"

#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerRendering.h"
#include "drawables/QLDrawableElement.h"
#include "effects/QLActionTypes.h"
#include "effects/QLEffect.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <typeinfo>

// The exact class counts, so a show or hide action never equals an order action on the same
// object. Two actions without an id are unequal too, although both aim at their carriers.
bool QLTargetedAction::isEqualBehavior(const QLBehavior& other) const
{
    const auto* targeted = dynamic_cast<const QLTargetedAction*>(&other);
    if (targeted == nullptr || typeid(*targeted) != typeid(*this) || mTargetElementId.isNull()
        || targeted->mTargetElementId.isNull())
        return false;
    return mTargetElementId.compare(targeted->mTargetElementId, Qt::CaseInsensitive) == 0;
}

std::shared_ptr<QLDrawableElement> QLTargetedAction::targetObject() const
{
    const std::shared_ptr<QLDrawableElement> carrier = currentElement();
    if (mTargetElementId.isNull() || mTargetElementId.compare(kSelfTargetId, Qt::CaseInsensitive) == 0)
        return carrier;
    // Other ids are looked up on the carrier's own layer, so an action not attached to an element,
    // or whose element's owner is not a tool layer, finds nothing.
    const auto* layer = carrier != nullptr ? dynamic_cast<const QLElementDrawingToolLayer*>(carrier->owner()) : nullptr;
    return layer != nullptr ? layer->elementWithId(mTargetElementId) : nullptr;
}

void QLTargetedAction::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLBehavior::encodeWithCoder(coder);
    coder.encodeString("targetElementID", mTargetElementId);
}

void QLTargetedAction::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLBehavior::initWithCoder(coder);
    setTargetElementId(coder.decodeString("targetElementID"));
}

QLShowHideAction::QLShowHideAction() : QLTargetedAction(kQLActionHideReveal) {}

bool QLShowHideAction::isSelfTargetElement() const
{
    const QString target = targetElementId();
    const bool self = target.isEmpty() || target.compare(kSelfTargetId, Qt::CaseInsensitive) == 0;
    const std::shared_ptr<QLDrawableElement> element = currentElement();
    return self && element != nullptr && element->opacity() == 0.0;
}

QLObjectOrderAction::QLObjectOrderAction() : QLTargetedAction(kQLActionSendForward) {}

void QLShowHideAction::revealHiddenObject()
{
    // Sets full opacity directly, without the layer's hideReveal that executeAction uses; a target
    // that is even partly visible is left as it is.
    const std::shared_ptr<QLDrawableElement> target = targetObject();
    if (target != nullptr && target->opacity() <= 0)
        target->setOpacityValue(1.0);
}

int QLEffectsAction::executeAction()
{
    const std::shared_ptr<QLDrawableElement> target = targetObject();
    if (target == nullptr)
        return 0;
    // The cast gives null for an object without an effect, and the action still counts as done
    // with 1.
    if (auto* effect = dynamic_cast<QLEffect*>(target->effect()))
        effect->play();
    return 1;
}

int QLTargetedAction::runOnTargetLayer(const std::function<void(QLElementDrawingLayer&, const QLDrawableRef&)>& work) const
{
    // This reference keeps the target alive until the work is over, even if the work takes it out
    // of its layer.
    const QLDrawableRef target = targetObject();
    auto* layer = target != nullptr ? dynamic_cast<QLElementDrawingLayer*>(target->owner()) : nullptr;
    if (layer == nullptr)
        return 0;
    work(*layer, target);
    return 1;
}

int QLShowHideAction::executeAction()
{
    // The same call serves hiding and revealing; the direction is not chosen here.
    return runOnTargetLayer([](QLElementDrawingLayer& layer, const QLDrawableRef& target) { layer.rendering().hideReveal(target); });
}

int QLObjectOrderAction::executeAction()
{
    // Any type other than the backward one moves the target forward.
    const bool backward = actionType() == kQLActionSendBackward;
    return runOnTargetLayer([backward](QLElementDrawingLayer& layer, const QLDrawableRef& target) {
        if (backward)
            layer.moveDownObject(target);
        else
            layer.moveUpObject(target);
    });
}
