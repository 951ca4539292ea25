/*
 * Lets the user pick a scanner and runs a separate helper program that scans into a folder made
 * for that scan. The helper is run twice: once, blocking, to list the scanners, and once in the
 * background to scan, with its orders in a property list. It answers with a notice on the session
 * bus, whose paths are filtered before the observer gets them. The notice, the helper's exit and a
 * failed start all lead to finish, which ends the scan and tells the observer.
 */
#include "media/QLScannerService.h"

#include "platform/DistributedCenter.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "platform/StringPropertyList.h"
#include "platform/gui/Modal.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

const QString kCompletionName = QStringLiteral("QLTwainScanComplete");

QString localizedText(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

// The name the helper looks for: the list lies in the shared private folder, never in one the
// root fell back to, which the helper cannot know.
QString handOverListPath(QString* error)
{
    const QString root = platform::privateTemporaryRoot();
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tmp");
    // Cleaned paths are compared, so a trailing slash makes no difference. An empty result tells
    // the caller to stop, with the reason in *error.
    if (root.isEmpty() || QDir::cleanPath(root) != QDir::cleanPath(shared)) {
        *error = localizedText("SCANNER_NO_PRIVATE_FOLDER").arg(shared);
        return {};
    }
    return QDir(root).filePath(QStringLiteral("TwainScanData.plist"));
}

}  // namespace

QLScannerService::QLScannerService() : mHelperPath(defaultHelperPath()), mChooser(&QLScannerService::chooseScanner) {}

QLScannerService::~QLScannerService()
{
    if (mHelper) {
        // Disconnected before the kill, because the finished signal would otherwise call finish on
        // a service that is being destroyed.
        mHelper->disconnect(this);
        mHelper->kill();
        mHelper->waitForFinished(1000);
    }
}

QString QLScannerService::defaultHelperPath()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("scanrelay"));
    // An executable helper next to the application goes before the installed one.
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral(QL_INSTALLED_SCANRELAY);
}

QStringList QLScannerService::listScanners(QString* error) const
{
    QProcess helper;
    // Blocks until the helper ends, for 60 seconds at most. A helper that cannot start, crashes or
    // returns non-zero gets the same message.
    helper.start(mHelperPath, {QStringLiteral("--list-sources")});
    // Drivers may take their time to find their devices.
    if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
        helper.kill();
        helper.waitForFinished(1000);
        *error = localizedText("SCANNER_HELPER_MISSING").arg(mHelperPath);
        return {};
    }
    QStringList scanners;
    // One name per line; the empty piece after the last line break is dropped.
    for (const QByteArray& line : helper.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            scanners.append(QString::fromUtf8(line));
    if (scanners.isEmpty())
        *error = localizedText("SCANNER_NONE_FOUND");
    return scanners;
}

QString QLScannerService::chooseScanner(const QStringList& scanners)
{
    QWidget dialog(nullptr, Qt::Dialog);
    dialog.setObjectName(QStringLiteral("ScannerChooser"));
    dialog.setWindowTitle(localizedText("SCANNER_CHOOSER_TITLE"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(localizedText("SCANNER_CHOOSER_PROMPT"), &dialog));
    auto* list = new QListWidget(&dialog);
    list->addItems(scanners);
    // With the first row selected, confirming at once already gives a scanner.
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(localizedText("SCANNER_CHOOSER_SCAN"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    constexpr int kChosen = 1;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] { platform::stopModal(&dialog, kChosen); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, [&dialog] { platform::stopModal(&dialog, 0); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, [&dialog] { platform::stopModal(&dialog, kChosen); });
    // Cancelling gives 0 and so an empty name, which importImageAtPath takes as a refusal without
    // a message.
    if (platform::runModal(&dialog) != kChosen || !list->currentItem())
        return {};
    return list->currentItem()->text();
}

bool QLScannerService::importImageAtPath(const QString& folder, QString* error, QLScanObserver* observer)
{
    // The result is false on each path, also when a scan has started; mDeviceSelected tells the
    // two apart. The error text is empty when a scan is already running or the chooser was
    // cancelled.
    mDeviceSelected = false;
    QString problem;
    const auto refuse = [&problem, error] {
        if (error)
            *error = problem;
        return false;
    };
    if (isScanning())
        return refuse();
    platform::DistributedCenter& center = platform::DistributedCenter::defaultCenter();
    // Without a bus the helper's notice could not come back.
    if (!center.usesSessionBus()) {
        problem = localizedText("SCANNER_NO_SESSION_BUS");
        return refuse();
    }
    const QString listPath = handOverListPath(&problem);
    if (listPath.isEmpty())
        return refuse();
    const QStringList scanners = listScanners(&problem);
    if (scanners.isEmpty())
        return refuse();
    const QString scanner = mChooser(scanners);
    if (scanner.isEmpty())
        return refuse();
    // A fresh folder of the scan's own, so that its files are told from any other.
    QTemporaryDir scanFolder(QDir(folder).filePath(QStringLiteral("Scan-XXXXXX")));
    // The folder must outlive this local object, since the helper fills it after the method has
    // returned.
    scanFolder.setAutoRemove(false);
    if (!scanFolder.isValid() ||
        !platform::writeStringPropertyList(listPath, {{QStringLiteral("productName"), scanner},
                                                      {QStringLiteral("imagePath"), scanFolder.path()}})) {
        problem = localizedText("SCANNER_HELPER_MISSING").arg(mHelperPath);
        return refuse();
    }
    // Folder, observer and notice handler are in place before the helper starts, so a quick notice
    // is not lost.
    mScanFolder = scanFolder.path();
    mObserver = observer;
    mCompletionObserver =
        center.addObserver(kCompletionName, [this](const platform::Notification& notice) { scanComplete(notice.userInfo); });
    auto* helper = new QProcess(this);
    mHelper = helper;
    connect(helper, &QProcess::finished, this, [this] {
        // A helper gone without its notice brings nothing.
        if (mHelper)
            finish({});
    });
    // A process that fails to start emits no finished signal, so this case needs its own end.
    connect(helper, &QProcess::errorOccurred, this, [this](QProcess::ProcessError failure) {
        if (failure == QProcess::FailedToStart && mHelper)
            finish({});
    });
    helper->start(mHelperPath, {});
    mDeviceSelected = true;
    return false;
}

void QLScannerService::scanComplete(const QVariantMap& userInfo)
{
    // Any program may post the notice: only one while a scan runs counts, and only for the
    // scan's own files.
    // A notice without any of them is not the helper's: an empty scan ends when the helper does.
    if (!isScanning())
        return;
    const QStringList own = ownScans(userInfo.value(QStringLiteral("scannedImages")).toStringList());
    if (!own.isEmpty())
        finish(own);
}

QStringList QLScannerService::ownScans(const QStringList& paths) const
{
    QStringList own;
    const QString folder = QDir::cleanPath(mScanFolder);
    for (const QString& path : paths) {
        const QFileInfo file(path);
        struct stat status {};
        // Keeps regular files with a jpg suffix that lie directly in the scan's folder, each once.
        // For the folder /t/Scan-a, /t/Scan-a/1.JPG passes, while /t/Scan-a/sub/1.jpg and
        // /t/Scan-a/../1.jpg do not. lstat does not follow links, so a link to an image is dropped
        // as well.
        if (file.isAbsolute() && QDir::cleanPath(file.absolutePath()) == folder &&
            file.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 &&
            ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
            !own.contains(QDir::cleanPath(path)))
            own.append(QDir::cleanPath(path));
    }
    return own;
}

void QLScannerService::finish(const QStringList& paths)
{
    mCompletionObserver = {};
    if (QProcess* helper = mHelper) {
        // Cleared and disconnected at once, so that the helper's exit after its notice does not
        // end the scan a second time.
        mHelper = nullptr;
        helper->disconnect(this);
        // The helper quits by itself once it has posted.
        connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
        // A helper that has ended or did not start sends no further finished signal. deleteLater
        // is used because finish may be running inside one of its signals.
        if (helper->state() == QProcess::NotRunning)
            helper->deleteLater();
    }
    // The member is cleared before the call, so the observer may begin another scan from inside
    // it.
    QLScanObserver* observer = mObserver;
    mObserver = nullptr;
    if (observer)
        observer->didCompleteScanWithImages(paths);
}
