/*
 * Finds the folder of image units and loads its plug-ins into a filter registry. A library file
 * must pass three checks in turn: its metadata names the interface, its instance can be made and
 * cast, and its load returns true. A file that fails one is logged and left out, and the loop goes
 * on with the next.
 */
#include "platform/gui/ImageUnitLoading.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>

#include <mutex>

#include "platform/gui/ImageFilterRegistry.h"
#include "platform/gui/ImageUnit.h"

namespace platform {

void loadAllPlugIns()
{
    static std::once_flag loaded;
    // A thread that calls while the first call still runs waits for it to end. applicationDirPath
    // needs the QCoreApplication, so the first call must come after that is made.
    std::call_once(loaded, [] {
        loadImageUnits(imageUnitsFolder(QCoreApplication::applicationDirPath()), ImageFilterRegistry::shared());
    });
}

QString imageUnitsFolder(const QString& programFolder)
{
    const QString fromEnvironment = qEnvironmentVariable("QUILLORA_IMAGE_UNITS_DIR");
    if (!fromEnvironment.isEmpty()) {
        if (QDir::isAbsolutePath(fromEnvironment)) {
            return QDir::cleanPath(fromEnvironment);
        }
        qWarning() << "Image units: QUILLORA_IMAGE_UNITS_DIR is not an absolute path, ignored:" << fromEnvironment;
    }
    if (QDir::isAbsolutePath(programFolder)) {
        const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/" QL_IMAGE_UNITS_FROM_PROGRAM));
        if (QFileInfo(installed).isDir()) {
            return installed;
        }
    }
    return QStringLiteral(QL_BUILD_IMAGE_UNITS_DIR);
}

int loadImageUnits(const QString& folder, ImageFilterRegistry& registry)
{
    int loaded = 0;
    const QDir directory(folder);
    // Sorting by name fixes the load order: when two units register the same filter name, the
    // later file replaces the earlier one's. A missing folder gives an empty list and so a result
    // of 0.
    for (const QFileInfo& file : directory.entryInfoList(QDir::Files, QDir::Name)) {
        if (!QLibrary::isLibrary(file.fileName())) {
            continue;
        }
        QPluginLoader loader(file.absoluteFilePath());
        // Reading the metadata does not run the plug-in's code, so a foreign library is turned
        // away before instance loads it.
        const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
        if (iid != QStringLiteral(QuilloraImageUnit_iid)) {
            qWarning() << "Image units: skipped" << file.fileName() << "- not an image unit"
                       << (loader.errorString().isEmpty() ? QString() : loader.errorString());
            continue;
        }
        // The loader's destructor does not unload the library, so filter constructors that live in
        // it can still be called after this turn of the loop.
        auto* unit = qobject_cast<ImageUnit*>(loader.instance());
        if (!unit) {
            qWarning() << "Image units: skipped" << file.fileName() << "-" << loader.errorString();
            continue;
        }
        // The unit registers into a registry of its own, taken over only when it loaded whole.
        ImageFilterRegistry unitFilters;
        if (!unit->load(unitFilters)) {
            qWarning() << "Image units:" << file.fileName() << "did not load; none of its filters is used";
            continue;
        }
        registry.merge(unitFilters);
        ++loaded;
    }
    return loaded;
}

}  // namespace platform
