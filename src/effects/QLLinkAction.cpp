#include "effects/QLLinkAction.h"

#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

void QLLinkAction::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLBehavior::encodeWithCoder(coder);
    coder.encodeString("actionTarget", mActionTarget);
    coder.encodeString("pageId", mLinkedPageId);
}

void QLLinkAction::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLBehavior::initWithCoder(coder);
    setActionTarget(coder.decodeString("actionTarget"));
    setLinkedPageId(coder.decodeString("pageId"));
}
