/*
 * Runs the scanner service against a SANE test backend, with either the real helper program or a
 * shell script in its place. A scan starts with importImageAtPath, which asks the chooser for a
 * scanner, starts the helper and returns; the outcome reaches the observer later, from a notice on
 * the distributed center or from the helper's end. The tests therefore wait in the event loop, and
 * they share the bus and the hand-over list in the private temporary folder with the helper
 * process.
 */
#include "media/QLScannerService.h"

#include "platform/DistributedCenter.h"
#include "platform/StandardFolders.h"
#include "platform/StringPropertyList.h"
#include "support/SaneTestBackend.h"
#include "support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using testsupport::SaneTestBackend;
using testsupport::ScopedEnvironment;

namespace {

// Returns once every notice posted before has been delivered: the bus keeps one sender's order.
void waitForEarlierNotices()
{
    // Lets a test assert that a notice had no effect without sleeping for a guessed time: once the
    // sentinel is seen, the earlier notices have been handled.
    platform::DistributedCenter& center = platform::DistributedCenter::defaultCenter();
    bool seen = false;
    const platform::ObserverToken token =
        center.addObserver("ScannerServiceTestSentinel", [&seen](const platform::Notification&) { seen = true; });
    center.post("ScannerServiceTestSentinel");
    QTest::qWaitFor([&seen] { return seen; }, 20000);
}

struct Arrivals : QLScanObserver {
    void didCompleteScanWithImages(const QStringList& paths) override
    {
        // Counted apart from the paths, because a scan may also end with an empty list, which
        // would look the same as no call at all.
        ++calls;
        images = paths;
    }
    int calls = 0;
    QStringList images;
};

class ScannerServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The helper finds the hand-over list in the application's private folder.
        QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    }
    void SetUp() override { mService.setHelperPath(QStringLiteral(QL_SCANRELAY)); }

    // A helper that lists one scanner and then waits until it is killed; its pid in a file.
    void useWaitingHelper()
    {
        const QString script = mFolder.filePath("fake-scanrelay");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // With --list-sources the script names one scanner and exits. Otherwise it writes its pid
        // and turns into sleep; exec keeps the pid, so killing that number ends the very process
        // the service started.
        file.write("#!/bin/sh\nif [ \"$1\" = --list-sources ]; then echo test:0; exit 0; fi\necho $$ > \"" +
                   QFile::encodeName(mFolder.filePath("pid")) + "\"\nexec sleep 600\n");
        // Closed before use, so that the buffered text is written out when the service runs the
        // script.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mService.setHelperPath(script);
    }
    // Gives 0 when no pid turns up in time. Callers must check for that before kill, since pid 0
    // would signal the test's own process group.
    qint64 waitingHelperPid()
    {
        QFile file(mFolder.filePath("pid"));
        // The shell creates the file before echo fills it, so existence alone is not enough.
        if (!QTest::qWaitFor([&file] { return file.exists() && file.size() > 0; }, 20000) ||
            !file.open(QIODevice::ReadOnly))
            return 0;
        return file.readAll().trimmed().toLongLong();
    }
    // The result is false even when a scan has begun, as the images come later. Tell the cases
    // apart by mError, deviceSelectionResult and isScanning.
    bool startScan(const QString& scanner)
    {
        mService.setChooser([this, scanner](const QStringList& scanners) {
            mOffered = scanners;
            return scanner;
        });
        QString error;
        const bool atOnce = mService.importImageAtPath(mFolder.path(), &error, &mArrivals);
        mError = error;
        return atOnce;
    }

    // Declared ahead of mService, so the backend is in place before the service is built and goes
    // away after it.
    SaneTestBackend mBackend{2, "resolution 50\ntest-picture Grid\n"};
    ScopedEnvironment mAnswer{"QUILLORA_SCAN_WINDOW_ANSWER", "scan"};
    QTemporaryDir mFolder;
    QLScannerService mService;
    Arrivals mArrivals;
    QStringList mOffered;
    QString mError;
};

TEST_F(ScannerServiceTest, AScanOfTheChosenScannerArrivesLater)
{
    // The helper is a process of its own, so its notice has to cross the session bus.
    ASSERT_TRUE(platform::DistributedCenter::defaultCenter().usesSessionBus());
    EXPECT_FALSE(startScan("test:1"));
    EXPECT_TRUE(mError.isEmpty()) << mError.toStdString();
    EXPECT_EQ(mOffered, QStringList({"test:0", "test:1"}));
    EXPECT_TRUE(mService.deviceSelectionResult());
    // The call has returned before the helper's notice was handled, so there is nothing to show
    // yet.
    EXPECT_TRUE(mService.importedImages().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return mArrivals.calls > 0; }, 60000));
    ASSERT_EQ(mArrivals.images.size(), 1);
    EXPECT_EQ(QFileInfo(mArrivals.images[0]).path(), mService.scanFolder());
    // The service makes a folder of its own for the scan inside the one it was given.
    EXPECT_TRUE(QFileInfo(mArrivals.images[0]).path().startsWith(mFolder.path() + "/Scan-"));
    EXPECT_FALSE(mService.isScanning());
    EXPECT_FALSE(QFile::exists(QDir(platform::privateTemporaryRoot()).filePath("TwainScanData.plist")));
}

TEST_F(ScannerServiceTest, NoChoiceStartsNothing)
{
    // A null name is how the chooser says that nothing was picked; that is not an error.
    EXPECT_FALSE(startScan(QString()));
    EXPECT_TRUE(mError.isEmpty());
    EXPECT_FALSE(mService.deviceSelectionResult());
    EXPECT_FALSE(mService.isScanning());
}

TEST_F(ScannerServiceTest, AMissingHelperIsAnError)
{
    mService.setHelperPath(mFolder.filePath("no-such-helper"));
    EXPECT_FALSE(startScan("test:0"));
    EXPECT_TRUE(mError.contains(mFolder.filePath("no-such-helper"))) << mError.toStdString();
    EXPECT_FALSE(mService.deviceSelectionResult());
}

TEST_F(ScannerServiceTest, ForgedNoticesAreIgnored)
{
    platform::DistributedCenter& center = platform::DistributedCenter::defaultCenter();
    center.post("QLTwainScanComplete", {{"scannedImages", QStringList{"/etc/hostname"}}});
    waitForEarlierNotices();
    EXPECT_EQ(mArrivals.calls, 0) << "no scan was running";
    // The waiting helper posts nothing itself, which keeps the scan open while the test posts
    // notices in its place.
    useWaitingHelper();
    EXPECT_FALSE(startScan("test:0"));
    ASSERT_TRUE(mService.isScanning());
    const qint64 pid = waitingHelperPid();
    ASSERT_GT(pid, 0);
    // Foreign files, a link in the scan's folder, a file of another type: none are taken.
    const QString outside = mFolder.filePath("outside.jpg");
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(outside).open(QIODevice::WriteOnly);
    const QString link = QDir(mService.scanFolder()).filePath("link.jpg");
    // The link's own path lies in the scan's folder, but its target does not, so comparing the
    // folder of the name would not be enough to refuse it.
    ASSERT_TRUE(QFile::link(outside, link));
    const QString text = QDir(mService.scanFolder()).filePath("notes.txt");
    QFile(text).open(QIODevice::WriteOnly);
    center.post("QLTwainScanComplete", {{"scannedImages", QStringList{outside, link, text, "relative.jpg"}}});
    waitForEarlierNotices();
    EXPECT_EQ(mArrivals.calls, 0);
    // A notice with no acceptable file must not end the scan, or the genuine one after it would be
    // lost.
    EXPECT_TRUE(mService.isScanning());
    // The scan's own file is taken once.
    const QString own = QDir(mService.scanFolder()).filePath("ScannedImage_1.jpg");
    QFile(own).open(QIODevice::WriteOnly);
    // Three entries give one image: the repeat and the outside file are dropped, and the rest of
    // the list still counts.
    center.post("QLTwainScanComplete", {{"scannedImages", QStringList{own, own, outside}}});
    ASSERT_TRUE(QTest::qWaitFor([this] { return mArrivals.calls > 0; }, 20000));
    EXPECT_EQ(mArrivals.images, QStringList{own});
    // The scan is over by now, so even its own file is not delivered a second time.
    center.post("QLTwainScanComplete", {{"scannedImages", QStringList{own}}});
    waitForEarlierNotices();
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    EXPECT_EQ(mArrivals.calls, 1);
}

TEST_F(ScannerServiceTest, AKilledHelperEndsTheScanEmpty)
{
    useWaitingHelper();
    EXPECT_FALSE(startScan("test:0"));
    const qint64 pid = waitingHelperPid();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    // A killed helper posts no notice, so this call can only come from the service noticing that
    // the process has ended.
    ASSERT_TRUE(QTest::qWaitFor([this] { return mArrivals.calls > 0; }, 20000));
    EXPECT_TRUE(mArrivals.images.isEmpty());
    EXPECT_FALSE(mService.isScanning());
}

// The helper itself: one notice per list it finds, empty for a scanner that does not exist,
// none without a list; each run takes its own list away.
TEST_F(ScannerServiceTest, TheHelperPostsOncePerListItFinds)
{
    platform::DistributedCenter& center = platform::DistributedCenter::defaultCenter();
    QList<QVariantMap> notices;
    const platform::ObserverToken token = center.addObserver(
        "QLTwainScanComplete", [&notices](const platform::Notification& notice) { notices.append(notice.userInfo); });
    const QString list = QDir(platform::privateTemporaryRoot()).filePath("TwainScanData.plist");
    // True only if the helper ends within a minute with exit code 0.
    const auto runHelper = [] {
        QProcess helper;
        helper.start(QStringLiteral(QL_SCANRELAY), {});
        return helper.waitForFinished(60000) && helper.exitCode() == 0;
    };
    // The test writes the hand-over list itself, so the helper runs here without the service
    // having started a scan.
    ASSERT_TRUE(platform::writeStringPropertyList(list, {{"productName", "no such scanner"}, {"imagePath", mFolder.path()}}));
    ASSERT_TRUE(runHelper());
    EXPECT_FALSE(QFile::exists(list));
    // The first run removed the list, so this one finds none: it still exits with 0 but posts
    // nothing, which leaves one notice for two runs.
    ASSERT_TRUE(runHelper());
    waitForEarlierNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].value("scannedImages").toStringList(), QStringList());
    // A missing key would also read as an empty list above, so its presence is checked separately.
    EXPECT_TRUE(notices[0].contains("scannedImages"));
}

}  // namespace
