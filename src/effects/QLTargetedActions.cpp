#include "effects/QLTargetedActions.h"

#include "effects/QLActionTypes.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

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

QLObjectOrderAction::QLObjectOrderAction() : QLTargetedAction(kQLActionSendForward) {}
