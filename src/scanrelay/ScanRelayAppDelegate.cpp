/*
 * Runs one scan from a property list left by another process and announces the resulting files.
 * The list is read and deleted first, its productName selects the data source and its imagePath is
 * passed along to the controller, and the controller's image list is then posted. Listing the
 * sources is a separate path that talks to the TWAIN engine directly.
 */
#include "scanrelay/ScanRelayAppDelegate.h"

#include "platform/DistributedCenter.h"
#include "platform/StandardFolders.h"
#include "platform/StringPropertyList.h"
#include "scanrelay/QLLogger.h"
#include "scanrelay/QLTwainScanController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ScanRelayAppDelegate::handOverListPath()
{
    const QString root = platform::privateTemporaryRoot();
    return root.isEmpty() ? QString() : QDir(root).filePath(QStringLiteral("TwainScanData.plist"));
}

QString ScanRelayAppDelegate::logPath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable is not an absolute path either, so the default covers both unset and
    // relative values.
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/Quillora/ImageImport.log");
}

void ScanRelayAppDelegate::applicationDidFinishLaunching()
{
    gLogger = QLLogger::initWithPath(logPath());
    if (gLogger)
        gLogger->log(QStringLiteral("ScanRelay launched"));
    const QString listPath = handOverListPath();
    if (listPath.isEmpty())
        return;
    const std::optional<platform::StringDictionary> list = platform::readStringPropertyList(listPath);
    const QFileInfo listFile(listPath);
    // The list is deleted before the scan, even when it could not be read, so a later launch won't
    // act on it again.
    if (listFile.exists() || listFile.isSymLink())
        QFile::remove(listPath);
    if (!list)
        return;
    QLTwainScanController controller;
    // The controller acts as its own delegate and collects the paths posted below.
    controller.setDelegate(&controller);
    if (qEnvironmentVariable("SCANRELAY_TRANSFER") == QLatin1String("file"))
        controller.requestFileTransfer();
    controller.scanImageFromDevice({{QStringLiteral("Selected Data Source"), list->value(QStringLiteral("productName"))}},
                                   list->value(QStringLiteral("imagePath")));
    platform::DistributedCenter& center = platform::DistributedCenter::defaultCenter();
    center.post(QStringLiteral("QLTwainScanComplete"),
                {{QStringLiteral("scannedImages"), controller.scannedImageList()}});
    // The process may quit after this method, so it waits until the message is out.
    center.waitUntilPosted();
}

bool ScanRelayAppDelegate::listSources(std::FILE* out)
{
    QLTWAINEngine& engine = QLTWAINEngine::sharedEngine();
    const platform::twain::TW_IDENTITY identity = QLTwainScanController::applicationIdentity();
    QStringList names;
    if (engine.twInitialize(&identity) != platform::twain::TWRC_SUCCESS ||
        engine.twOpenDSM() != platform::twain::TWRC_SUCCESS)
        return false;
    // With the manager open but no source installed, nothing is printed and the result is still
    // true.
    engine.twGetAvailableDS(names);
    for (const QString& name : names)
        std::fprintf(out, "%s\n", name.toUtf8().constData());
    engine.twCloseDSM();
    return true;
}
