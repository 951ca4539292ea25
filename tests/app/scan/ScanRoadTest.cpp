// The multimedia toolbar's scanner button in the program: the chooser, the helper, the picture
// in the bank and on the page.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "media/QLScannerService.h"
#include "platform/DistributedCenter.h"
#include "platform/LocalizedString.h"
#include "support/LessonWindowFixture.h"
#include "support/SaneTestBackend.h"
#include "support/ScopedEnvironment.h"
#include "support/WaitFor.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarController.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A lesson window with its multimedia toolbar shown and a scanner service of the test's own. Modal
// windows are answered as they open, and what they showed is collected in mOffered and mModals for
// the tests to compare.
class ScanRoad : public testsupport::LessonWindowFixture {
protected:
    void SetUp() override
    {
        LessonWindowFixture::SetUp();
        mApp.answerModalWindowsWith([this](QWidget* window) { answer(window); });
        QLToolbarController& toolbars = *mLesson->lessonWindow().toolbarController();
        toolbars.loadMultimediaToolbarController();
        toolbars.showToolbar(toolbars.multimediaToolbar());
        mToolbar = toolbars.multimediaToolbar();
        auto service = std::make_unique<QLScannerService>();
        service->setHelperPath(QStringLiteral(QL_SCANRELAY));
        // The raw pointer is taken before the toolbar becomes the owner. It lets a test change the
        // helper path later and is valid only while the toolbar keeps this service.
        mService = service.get();
        mToolbar->setScannerService(std::move(service));
    }

    // The chooser takes test:1; the tagging dialog is confirmed; alerts are noted.
    void answer(QWidget* window)
    {
        if (window->objectName() == QLatin1String("ScannerChooser")) {
            auto* list = window->findChild<QListWidget*>();
            // The whole list is noted before the choice, so a test can check what was offered as
            // well as what was picked.
            for (int row = 0; row < list->count(); ++row)
                mOffered << list->item(row)->text();
            const QList<QListWidgetItem*> wanted = list->findItems(QStringLiteral("test:1"), Qt::MatchExactly);
            if (!wanted.isEmpty())
                list->setCurrentItem(wanted.first());
            QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        // Noted before the answer, because answering may close the window. The chooser returns
        // earlier and so never appears in mModals.
        mModals << testsupport::AlertScript::describe(window).layout;
        mAlerts.answerWith({QStringLiteral("okButtonAction:")});
        mAlerts.answer(window);
    }
    int pageObjects() const
    {
        return mView->drawing()->activeLayerOfClass<QLElementDrawingLayer>()->countObjects();
    }
    // A helper that lists one scanner and then waits to be killed; its pid in a file.
    QString waitingHelper()
    {
        const QString script = mFolder.filePath("fake-scanrelay");
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        // The pid is written before exec, which replaces the shell but keeps its process number.
        // The number in the file is therefore that of the waiting process itself, and no child is
        // left behind when it is killed.
        file.write("#!/bin/sh\nif [ \"$1\" = --list-sources ]; then echo test:0; exit 0; fi\necho $$ > \"" +
                   QFile::encodeName(mFolder.filePath("pid")) + "\"\nexec sleep 600\n");
        // Closing writes out the buffered text and ends the write access; Linux refuses to execute
        // a file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    // This and the environment variable are members, so they are in place before SetUp runs and
    // are undone only after the test is over.
    testsupport::SaneTestBackend mBackend{2, "resolution 50\ntest-picture Grid\n"};
    testsupport::ScopedEnvironment mWindowAnswer{"QUILLORA_SCAN_WINDOW_ANSWER", "scan"};
    QTemporaryDir mFolder;
    QLMultimediaToolbarController* mToolbar = nullptr;
    QLScannerService* mService = nullptr;
    QStringList mOffered;
    QStringList mModals;
};

TEST_F(ScanRoad, TheChosenScannersPictureLandsInTheBankAndOnThePage)
{
    // Checked first, so that a missing session bus shows up here and not as a long wait for a
    // picture.
    ASSERT_TRUE(platform::DistributedCenter::defaultCenter().usesSessionBus());
    int ticks = 0;
    QTimer timer;
    // The ticks need a running event loop, so a count that grows during the scan shows that the
    // program was not blocked.
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(mToolbar->scannerButton()->isEnabled());
    QTest::mouseClick(mToolbar->scannerButton(), Qt::LeftButton);
    // The chooser is answered within the click, so the list is complete by now.
    EXPECT_EQ(mOffered, QStringList({"test:0", "test:1"}));
    // Off until the picture arrives; the program keeps running meanwhile.
    EXPECT_FALSE(mToolbar->captureStatus());
    EXPECT_FALSE(mToolbar->scannerButton()->isEnabled());
    const int ticksAtStart = ticks;
    ASSERT_TRUE(waitFor([this] { return mToolbar->captureStatus(); }, 60000));
    EXPECT_GT(ticks, ticksAtStart);
    EXPECT_TRUE(waitFor([this] { return pageObjects() == 1; }, 60000));
    // A single entry also means that no alert came up on the way.
    EXPECT_EQ(mModals, QStringList{"QLTaggingAssetsView"}) << "the picture went into the bank";
    EXPECT_TRUE(mToolbar->scannerButton()->isEnabled());
}

TEST_F(ScanRoad, AHelperKilledMidScanBringsNothingAndTheButtonComesBack)
{
    // Replaces the real helper before the click; the service was already handed over in SetUp.
    mService->setHelperPath(waitingHelper());
    QTest::mouseClick(mToolbar->scannerButton(), Qt::LeftButton);
    ASSERT_FALSE(mToolbar->captureStatus());
    QFile pid(mFolder.filePath("pid"));
    // The shell creates the file before echo fills it, so existence alone is not enough. An empty
    // file would be read as 0, and kill with 0 signals the test's own process group.
    ASSERT_TRUE(waitFor([&pid] { return pid.exists() && pid.size() > 0; }, 20000));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // A notice from another program changes nothing.
    platform::DistributedCenter::defaultCenter().post("QLTwainScanComplete",
                                                      {{"scannedImages", QStringList{"/etc/hostname"}}});
    ::kill(static_cast<pid_t>(pid.readAll().trimmed().toLongLong()), SIGKILL);
    // Nobody reports the end of the scan here, so the button can come back only if the service
    // notices that its helper has died.
    ASSERT_TRUE(waitFor([this] { return mToolbar->captureStatus(); }, 20000));
    EXPECT_EQ(pageObjects(), 0);
    // The chooser is not noted, so an empty list means neither a tagging dialog nor an alert.
    EXPECT_TRUE(mModals.isEmpty());
    EXPECT_TRUE(mToolbar->scannerButton()->isEnabled());
}

TEST_F(ScanRoad, AMissingHelperShowsTheAlertAndTheButtonComesBack)
{
    // A path in the fixture's own temporary folder, where nothing has been created under that
    // name.
    mService->setHelperPath(mFolder.filePath("no-such-helper"));
    QTest::mouseClick(mToolbar->scannerButton(), Qt::LeftButton);
    EXPECT_EQ(mModals, QStringList{"QLGeneralAlertView"});
    // Read with no waiting: the failed start has to be dealt with, alert included, before the
    // click returns.
    EXPECT_TRUE(mToolbar->captureStatus());
    EXPECT_TRUE(mToolbar->scannerButton()->isEnabled());
}

}  // namespace
