/*
 * Builds palette items from the shared resources' text and picture; the enabled and state flags
 * keep their defaults until the caller sets them.
 */
#include "toolbars/QLToolItem.h"

#include "toolbars/QLUIToolsResourceManager.h"

std::shared_ptr<QLToolItem> QLToolItem::forIdentifier(int tag, const QString& identifier)
{
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    auto item = std::make_shared<QLToolItem>();
    item->setTag(tag);
    item->setTooltip(resources.localizedStringForKey(identifier));
    item->setImage(resources.loadImageNamed(identifier, QStringLiteral("png")));
    return item;
}
