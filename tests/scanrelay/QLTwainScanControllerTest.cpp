/*
 * Runs whole scans through the controller inside the test process and checks the files, the
 * reported errors, the engine's state and the log. scan() hands a source name and a folder to the
 * controller, which drives the shared engine; finished paths and errors come back to the Recorder
 * before scan() returns, so tests check them right away. The source's window answers by itself,
 * unless a test removes that answer and arranges a click beforehand. The last two tests check file
 * names and error texts without any scan.
 */
#include "scanrelay/QLTwainScanController.h"

#include "platform/twain/SaneSourceWindow.h"
#include "scanrelay/QLLogger.h"
#include "scanrelay/QLTwainErrorDescMap.h"
#include "support/SaneTestBackend.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

using platform::twain::SaneSourceWindow;
using testsupport::SaneTestBackend;
using testsupport::ScopedEnvironment;

namespace {

// Once the source's window is shown, prepares it and clicks the button of that text.
void clickWhenShown(const QString& button, std::function<void(SaneSourceWindow&)> prepare = {})
{
    // Has to be called before scan(), which returns only after the window was answered; the timer
    // fires while the window is waiting. It looks every 10 ms and goes on until a visible window
    // turns up.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, button, prepare] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<SaneSourceWindow*>(widget);
            if (!window || !window->isVisible())
                continue;
            // Stopped before the click, which may run events and would otherwise let the timer
            // fire again. The timer is executing this very lambda, so it is deleted later and not
            // at once.
            timer->deleteLater();
            timer->stop();
            if (prepare)
                prepare(*window);
            for (QPushButton* candidate : window->findChildren<QPushButton*>())
                if (candidate->text() == button)
                    QTest::mouseClick(candidate, Qt::LeftButton);
            // The click may have closed the window, so the list of widgets is not walked any
            // further.
            return;
        }
    });
    timer->start(10);
}

// Keeps results in the order of their arrival; the feeder test relies on that order.
class Recorder : public SCScanDelegate {
public:
    void didScanComplete(const QString& path) override { paths.append(path); }
    void didEncounterError(const QLScanError& error) override { errors.push_back(error); }
    QStringList paths;
    std::vector<QLScanError> errors;
};

class QLTwainScanControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile log(mHome.filePath("scan.log"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.close();
        gLogger = QLLogger::initWithPath(log.fileName());
        // Puts the shared engine back to state 0, which the read-only folder test expects to find
        // unchanged.
        QLTWAINEngine::sharedEngine().init();
        mController.setDelegate(&mRecorder);
    }
    void TearDown() override
    {
        QLTWAINEngine::sharedEngine().twTerminate();
        gLogger.reset();
    }
    QString log() const
    {
        QFile file(mHome.filePath("scan.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void scan(const QString& productName, const QString& folder)
    {
        // The controller finds the source's name under this key.
        mController.scanImageFromDevice({{"Selected Data Source", productName}}, folder);
    }

    QTemporaryDir mHome;
    // The window answers Scan by itself unless a test clicks it.
    ScopedEnvironment mAnswer{SaneSourceWindow::kAnswerVariable, "scan"};
    // As a member it outlives TearDown, so twTerminate still runs with the test devices
    // configured. A test can put another configuration over it with a local SaneTestBackend.
    SaneTestBackend mBackend{2, "resolution 50\ntest-picture Grid\n"};
    Recorder mRecorder;
    QLTwainScanController mController;
};

TEST_F(QLTwainScanControllerTest, ScansOneImageAndClosesTheSource)
{
    scan("test:0", mHome.path());
    ASSERT_EQ(mRecorder.paths.size(), 1);
    EXPECT_TRUE(mRecorder.errors.empty());
    // The size matches an area of 80 by 100 mm at 50 dpi: 80 / 25.4 * 50 = 157.48 gives 157 and
    // 100 / 25.4 * 50 = 196.85 gives 196, fractions cut off.
    EXPECT_EQ(QImage(mRecorder.paths[0]).size(), QSize(157, 196));
    EXPECT_FALSE(mController.waitForImages());
    // State 3: the source is closed again but the manager stays open, so another scan can follow.
    EXPECT_EQ(QLTWAINEngine::sharedEngine().sessionState(), 3);
    // The pattern covers each name beginning with ScannedImage, so a leftover working file would
    // raise the count above 1.
    EXPECT_EQ(QDir(mHome.path()).entryList({"ScannedImage*"}, QDir::Files).size(), 1) << "no strip file is left";
}

TEST_F(QLTwainScanControllerTest, AHandScannerPageTakesItsHeightFromTheRows)
{
    const SaneTestBackend handScanner(2, "resolution 50\ntest-picture Grid\nhand-scanner true\n");
    scan("test:0", mHome.path());
    ASSERT_EQ(mRecorder.paths.size(), 1);
    // A hand scanner can't tell its height in advance, so 334 comes from counting the rows
    // received. The width of 216 matches 110 mm at 50 dpi.
    EXPECT_EQ(QImage(mRecorder.paths[0]).size(), QSize(216, 334));
}

TEST_F(QLTwainScanControllerTest, RowsLongerThanTheirPixelsStayUnskewed)
{
    scan("test:0", mHome.path());
    // The first scan leaves the manager open. Ending the session makes the next scan open it anew,
    // under the configuration set below.
    QLTWAINEngine::sharedEngine().twTerminate();
    QLTWAINEngine::sharedEngine().init();
    const SaneTestBackend shortRows(2, "resolution 50\ntest-picture Grid\nenable-test-options true\nppl-loss 5\n");
    scan("test:0", mHome.path());
    ASSERT_EQ(mRecorder.paths.size(), 2);
    const QImage whole = QImage(mRecorder.paths[0]).convertToFormat(QImage::Format_Grayscale8);
    const QImage cut = QImage(mRecorder.paths[1]).convertToFormat(QImage::Format_Grayscale8);
    // ppl-loss takes 5 pixels from each row: 157 - 5 = 152. The rows keep extra bytes at their
    // end, which must be skipped; otherwise each row would start further off than the one above.
    ASSERT_EQ(cut.width(), 152);
    ASSERT_EQ(cut.height(), whole.height());
    // Each row is the whole page's row without its last pixels: a skew would shift the grid.
    long difference = 0;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            difference += std::abs(qGray(cut.pixel(x, y)) - qGray(whole.pixel(x, y)));
    // The two pages are compressed separately as JPEG, so pixels differ a little. A mean below 8
    // gray levels allows for that, while a shifted grid would differ by far more.
    EXPECT_LT(double(difference) / (cut.width() * cut.height()), 8.0);
}

TEST_F(QLTwainScanControllerTest, TheWindowsSettingsReachTheScan)
{
    // Takes away the automatic answer for this test, so that the window waits for the click.
    const ScopedEnvironment unanswered(SaneSourceWindow::kAnswerVariable, std::nullopt);
    clickWhenShown("Scan", [](SaneSourceWindow& window) {
        // findChild gives the first match: the test relies on the mode box and the resolution box
        // coming first of their kinds in the window.
        window.findChild<QComboBox*>()->setCurrentText("Color");
        window.findChild<QSpinBox*>()->setValue(100);
    });
    scan("test:0", mHome.path());
    ASSERT_EQ(mRecorder.paths.size(), 1);
    const QImage image(mRecorder.paths[0]);
    // Double the resolution of the other scans: 80 / 25.4 * 100 = 314.96, cut to 314.
    EXPECT_EQ(image.width(), 314);
    EXPECT_NE(image.format(), QImage::Format_Grayscale8) << "three components";
    EXPECT_NEAR(image.dotsPerMeterX(), 100 / 0.0254, 1);
}

TEST_F(QLTwainScanControllerTest, CancelInTheWindowScansNothing)
{
    const ScopedEnvironment unanswered(SaneSourceWindow::kAnswerVariable, std::nullopt);
    clickWhenShown("Cancel");
    scan("test:0", mHome.path());
    // Cancelling is not an error: the delegate hears nothing at all, and the source is closed as
    // after a scan.
    EXPECT_TRUE(mRecorder.paths.isEmpty());
    EXPECT_TRUE(mRecorder.errors.empty());
    EXPECT_EQ(QLTWAINEngine::sharedEngine().sessionState(), 3);
    EXPECT_TRUE(QDir(mHome.path()).entryList({"ScannedImage*"}, QDir::Files).isEmpty());
}

TEST_F(QLTwainScanControllerTest, TheFeederGivesTenFilesInOrder)
{
    const ScopedEnvironment unanswered(SaneSourceWindow::kAnswerVariable, std::nullopt);
    clickWhenShown("Scan", [](SaneSourceWindow& window) {
        // The box is found by its entry, because the window has several and the first one is not
        // the source box.
        for (QComboBox* box : window.findChildren<QComboBox*>())
            if (box->findText("Automatic Document Feeder") >= 0)
                box->setCurrentText("Automatic Document Feeder");
    });
    scan("test:0", mHome.path());
    // The test backend's feeder runs empty after ten pages; one call to scan() fetches them all.
    ASSERT_EQ(mRecorder.paths.size(), 10);
    EXPECT_EQ(QSet<QString>(mRecorder.paths.begin(), mRecorder.paths.end()).size(), 10);
    for (int index = 0; index < mRecorder.paths.size(); ++index) {
        EXPECT_EQ(QImage(mRecorder.paths[index]).size(), QSize(157, 196)) << index;
        // Equal times are accepted, since two pages can be finished within one tick of the file
        // clock.
        if (index > 0)
            EXPECT_LE(QFileInfo(mRecorder.paths[index - 1]).lastModified(), QFileInfo(mRecorder.paths[index]).lastModified());
    }
    EXPECT_EQ(QDir(mHome.path()).entryList({"ScannedImage*"}, QDir::Files).size(), 10) << "no strip file is left";
}

TEST_F(QLTwainScanControllerTest, NoFolderMeansDocuments)
{
    // Moves the home folder into the temporary one and removes any other documents setting, so the
    // scan can't write into the user's real folder. Documents must exist beforehand, since the
    // controller refuses a missing folder.
    const ScopedEnvironment home("HOME", mHome.path().toStdString());
    const ScopedEnvironment documents("XDG_DOCUMENTS_DIR", std::nullopt);
    ASSERT_TRUE(QDir(mHome.path()).mkpath("Documents"));
    EXPECT_EQ(QLTwainScanController::createTemporaryPath(), mHome.filePath("Documents"));
    scan("test:1", {});
    ASSERT_EQ(mRecorder.paths.size(), 1);
    EXPECT_EQ(QFileInfo(mRecorder.paths[0]).path(), mHome.filePath("Documents"));
}

TEST_F(QLTwainScanControllerTest, AReadOnlyFolderIsRefusedWithoutATwainCall)
{
    QString folder = mHome.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Leaves reading and entering allowed and takes writing away.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // The super-user may write anywhere but into a process's own /proc folder.
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        folder = QStringLiteral("/proc/1");
    scan("test:0", folder);
    ASSERT_EQ(mRecorder.errors.size(), 1u);
    EXPECT_EQ(mRecorder.errors[0].code, 1001);
    EXPECT_EQ(mRecorder.errors[0].domain, "TWAINErrorDomain");
    EXPECT_EQ(mRecorder.errors[0].userInfo.value("ErrorTitle").toString(),
              QLTwainErrorDescMap::localizedStringForKey("PATH_NOT_ACCESSIBLE_ERROR") + folder);
    // The folder is checked before the engine is touched: the state is still 0, not the 3 that a
    // finished or cancelled scan leaves.
    EXPECT_EQ(QLTWAINEngine::sharedEngine().sessionState(), 0);
    EXPECT_TRUE(mRecorder.paths.isEmpty());
}

TEST_F(QLTwainScanControllerTest, AMissingFolderIsCode1002)
{
    scan("test:0", mHome.filePath("missing"));
    ASSERT_EQ(mRecorder.errors.size(), 1u);
    EXPECT_EQ(mRecorder.errors[0].code, 1002);
    // Here the folder is appended to the description, whereas for code 1001 it is appended to the
    // title.
    EXPECT_EQ(mRecorder.errors[0].userInfo.value("ErrorDescription").toString(),
              QLTwainErrorDescMap::localizedStringForKey("NO_PATH_ERROR_DESC") + mHome.filePath("missing"));
}

TEST_F(QLTwainScanControllerTest, AnUnknownNameEndsTheSetupWithFailure)
{
    scan("TEST:0", mHome.path());
    ASSERT_EQ(mRecorder.errors.size(), 1u);
    // The code is TWAIN's own TWRC_FAILURE, 1, passed on from the failed selection. The log shows
    // how far the setup came: the callback was registered, the source never selected.
    EXPECT_EQ(mRecorder.errors[0].code, 1);
    EXPECT_TRUE(log().contains("Register Callback is success"));
    EXPECT_FALSE(log().contains("Selecting DS is success"));
    EXPECT_TRUE(log().contains("prepareForScanningFromDevice failed"));
}

TEST_F(QLTwainScanControllerTest, ItsOwnDelegateListsTheFinishedFiles)
{
    // The controller is a delegate too and then collects the paths in its own list; the Recorder
    // gets nothing.
    mController.setDelegate(&mController);
    scan("test:0", mHome.path());
    ASSERT_EQ(mController.scannedImageList().size(), 1);
    EXPECT_TRUE(QFile::exists(mController.scannedImageList()[0]));
}

TEST(QLTwainScanControllerNames, SameSecondNamesStayApart)
{
    QTemporaryDir folder;
    const QString first = QLTwainScanController::generateUniqueFilePath(folder.path());
    // No file is written in between, so the second name can't owe its difference to a file found
    // in the folder.
    const QString second = QLTwainScanController::generateUniqueFilePath(folder.path());
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("ScannedImage_"));
    // Within one second the second name is the first plus "_2", two characters longer. If the
    // clock ticks between the calls, both have the same length and the ending is not checked.
    if (QFileInfo(first).completeBaseName().length() + 2 == QFileInfo(second).completeBaseName().length())
        EXPECT_TRUE(second.endsWith("_2.jpg"));
}

TEST(QLTwainErrorDescMapTexts, CodesChooseTheirTexts)
{
    const QLTwainErrorDescMap texts("/scans");
    // A null text tells that the code has none of its own; 1004 below lacks a description.
    EXPECT_TRUE(texts.localizedTitleForErrorCode(5).isNull());
    EXPECT_TRUE(texts.localizedDescriptionForErrorCode(1005).isNull());
    EXPECT_EQ(texts.localizedTitleForErrorCode(1003), QLTwainErrorDescMap::localizedStringForKey("UNKNOWN_ERROR"));
    EXPECT_TRUE(texts.localizedDescriptionForErrorCode(1004).isNull());
    EXPECT_EQ(texts.localizedTitleForErrorCode(20), QLTwainErrorDescMap::localizedStringForKey("APP_INTERNAL_ERROR"));
    // An unknown key comes back as itself, so this proves that the text was really found and that
    // the comparison above does not just match two keys.
    EXPECT_NE(QLTwainErrorDescMap::localizedStringForKey("APP_INTERNAL_ERROR"), "APP_INTERNAL_ERROR");
    EXPECT_EQ(QLTwainErrorDescMap::localizedStringForKey("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

}  // namespace
