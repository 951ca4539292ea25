#include "uicontrols/QLUIControlsManager.h"

#include "platform/Precondition.h"

#include <QFile>

QLUIControlsManager& QLUIControlsManager::sharedManager()
{
    static QLUIControlsManager* const manager = new QLUIControlsManager;
    return *manager;
}

QImage QLUIControlsManager::loadImageNamed(const QString& name, const QString& type) const
{
    if (name.isNull())
        platform::raisePreconditionFailure("inImageName");
    if (type.isNull())
        platform::raisePreconditionFailure("inType");
    const QString path = QStringLiteral(":/QLUIControls/") + name + QLatin1Char('.') + type;
    if (name.contains(QLatin1Char('/')) || !QFile::exists(path))
        return {};
    return QImage(path);
}

QImage QLUIControlsManager::requireImageNamed(const QString& name, const QString& type,
                                              const char* missingMessage) const
{
    QImage image = loadImageNamed(name, type);
    if (image.isNull())
        platform::raiseAssertionFailure(missingMessage);
    return image;
}
