/*
 * Holds and archives what the action kinds share: the type code and a weak link that does not keep
 * the carrying object alive.
 */
#include "effects/QLBehavior.h"

#include "drawables/QLDrawableElement.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

void QLBehavior::setCurrentElement(std::weak_ptr<QLDrawableElement> element)
{
    mCurrentElement = std::move(element);
}

void QLBehavior::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    coder.encodeInt("actionType", mActionType);
    // An object that is already gone is passed on as null.
    coder.encodeConditionalObject("currentElement", currentElement().get());
}

void QLBehavior::initWithCoder(platform::KeyedUnarchiver& coder)
{
    setActionType(coder.decodeInt("actionType"));
    setCurrentElement(coder.decodeBackReference<QLDrawableElement>("currentElement"));
}
