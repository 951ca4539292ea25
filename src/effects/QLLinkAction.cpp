#include "effects/QLLinkAction.h"

#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

bool QLLinkAction::isEqualBehavior(const QLBehavior& other) const
{
    const auto* link = dynamic_cast<const QLLinkAction*>(&other);
    if (link == nullptr)
        return false;
    if (!mActionTarget.isNull())
        return mActionTarget == link->mActionTarget;
    if (!mLinkedPageId.isNull())
        return mLinkedPageId.compare(link->mLinkedPageId, Qt::CaseInsensitive) == 0;
    return false;
}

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
