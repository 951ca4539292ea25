/*
 * Looks up skin pictures in the controls' resource bundle and, for pictures a class requires,
 * turns a null image into an assertion failure carrying the caller's message.
 */
#include "uicontrols/QLUIControlsManager.h"

#include "platform/Precondition.h"
#include "platform/StandardFolders.h"
#include "platform/gui/BundleImage.h"

QLUIControlsManager& QLUIControlsManager::sharedManager()
{
    // Created on first use and never deleted, so it stays usable during static destruction.
    static QLUIControlsManager* const manager = new QLUIControlsManager;
    return *manager;
}

QImage QLUIControlsManager::loadImageNamed(const QString& name, const QString& type) const
{
    return platform::bundleImage(platform::kUIControlsBundle, name, type);
}

QImage QLUIControlsManager::requireImageNamed(const QString& name, const QString& type,
                                              const char* missingMessage) const
{
    QImage image = loadImageNamed(name, type);
    if (image.isNull())
        platform::raiseAssertionFailure(missingMessage);
    return image;
}
