// The lesson's media banks: the selected objects saved into the custom bank, and the bank
// items that drops and lessons name by id.

#include "shell/QLUDocument.h"

#include "factory/QLDocumentFactory.h"
#include "media/QLMediaServiceAdopter.h"
#include "model/QLAppSettings.h"
#include "model/QLUtility.h"
#include "toolbars/QLMultimediaContentReceiver.h"
#include "toolbars/QLToolbarController.h"

#include <QDir>
#include <QFileInfo>

// Saving makes a new folder named by a uuid inside the custom bank, has the document factory write
// the objects there as a .qle file, and gives the path to the multimedia toolbar when there is
// one. The lookups go the other way, from an id to a map of media info supplied by the widget or
// multimedia adopter.
void QLUDocument::addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>& objects)
{
    const QString bank = QString::fromStdString(QLAppSettings::CustomResourcesPath() + QLUtility::DirectorySeparatorChar
                                                + QLAppSettings::MediaBankDirectory());
    // Read before mkpath, which creates a missing bank along with the new folder. A failed save
    // then removes the bank only if this call made it.
    const bool bankExisted = QFileInfo(bank).isDir();
    const QString uuid = QString::fromStdString(QLUtility::CreateNewUUID());
    const QString folder = bank + QLatin1Char('/') + uuid;
    // The file is named by the uuid up to its first dash, so 1b4e28ba-2fa1-11d2 gives
    // 1b4e28ba.qle.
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

QVariantMap QLUDocument::mediaInfoForDraggedItem(const QString& identifier)
{
    constexpr int kWidgetToolbar = 4;
    constexpr int kMultimediaToolbar = 5;
    switch (currentToolbarIdentifier()) {
    case kMultimediaToolbar:
        return mMultimediaServiceAdopter->mediaInfoWithUUID(identifier);
    case kWidgetToolbar:
        return mWidgetServiceAdopter->mediaInfoWithUUID(identifier);
    default:
        return {};
    }
}

QVariantMap QLUDocument::mediaInfoWithUUID(const QString& mediaId) const
{
    return mWidgetServiceAdopter->mediaInfoOfBankItem(mediaId);
}
