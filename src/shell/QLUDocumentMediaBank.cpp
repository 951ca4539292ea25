// The selected objects saved into the custom media bank.

#include "shell/QLUDocument.h"

#include "factory/QLDocumentFactory.h"
#include "model/QLAppSettings.h"
#include "model/QLUtility.h"
#include "toolbars/QLMultimediaContentReceiver.h"
#include "toolbars/QLToolbarController.h"

#include <QDir>
#include <QFileInfo>

void QLUDocument::addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>& objects)
{
    const QString bank = QString::fromStdString(QLAppSettings::CustomResourcesPath() + QLUtility::DirectorySeparatorChar
                                                + QLAppSettings::MediaBankDirectory());
    const bool bankExisted = QFileInfo(bank).isDir();
    const QString uuid = QString::fromStdString(QLUtility::CreateNewUUID());
    const QString folder = bank + QLatin1Char('/') + uuid;
    const QString path = folder + QLatin1Char('/') + uuid.section(QLatin1Char('-'), 0, 0) + QStringLiteral(".qle");
    if (QDir().mkpath(folder) && mDocumentFactory->saveSelectedObjects(objects, path)) {
        if (mToolbarController != nullptr)
            if (QLMultimediaContentReceiver* toolbar = mToolbarController->multimediaToolbarController())
                toolbar->addContentToMultimedia({path});
        return;
    }
    QDir(folder).removeRecursively();
    if (!bankExisted)
        QDir().rmdir(bank);
}
