#include "media/web/QLInteractiveElementUIUpdateManager.h"

#include "canvas/QLElementViewController.h"

#include <algorithm>

QLInteractiveElementUIUpdateManager& QLInteractiveElementUIUpdateManager::sharedQLInteractiveElementUIUpdateManager()
{
    static QLInteractiveElementUIUpdateManager* manager = new QLInteractiveElementUIUpdateManager;
    return *manager;
}

void QLInteractiveElementUIUpdateManager::addUIUpdater(const std::shared_ptr<QLElementViewController>& updater)
{
    if (dynamic_cast<QLInteractiveElementUIUpdateManagerProtocol*>(updater.get()) != nullptr)
        mUpdaterList.push_back(updater);
}

void QLInteractiveElementUIUpdateManager::removeUIUpdater(const QLElementViewController* updater)
{
    std::erase_if(mUpdaterList, [updater](const auto& listed) { return listed.get() == updater; });
}

void QLInteractiveElementUIUpdateManager::upateAllUIUpaters()
{
    // A copy, so that changes made by an updateUI leave the walk intact; one taken out on
    // the way is not called any more.
    const std::vector<std::shared_ptr<QLElementViewController>> walked = mUpdaterList;
    for (const auto& updater : walked) {
        if (std::find(mUpdaterList.begin(), mUpdaterList.end(), updater) != mUpdaterList.end())
            dynamic_cast<QLInteractiveElementUIUpdateManagerProtocol&>(*updater).updateUI();
    }
}
