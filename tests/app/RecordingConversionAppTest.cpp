// While a recording is converted, its lesson's window refuses to close and quitting waits:
// the recording reaches the bank first.

#include "platform/StandardFolders.h"
#include "support/LessonWindowFixture.h"
#include "support/PrivateSoundServer.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/TestSound.h"
#include "support/WaitFor.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// An ffmpeg first on PATH that runs the real one only after the test's word, a line on a
// named pipe.
class HeldConverter {
public:
    HeldConverter()
    {
        const std::string real = QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).toStdString();
        mkfifo(mWord.c_str(), 0600);
        testsupport::writeFile(mBin / "ffmpeg", "#!/bin/sh\nread word < '" + mWord + "'\nexec '" + real + "' \"$@\"\n");
        std::filesystem::permissions(mBin / "ffmpeg", std::filesystem::perms::owner_all);
        mPath = std::make_unique<testsupport::ScopedEnvironment>("PATH", mBin.str() + ":" + std::getenv("PATH"));
    }

    // Waits until the converter listens, then lets it go; false on time-out.
    bool release() const
    {
        int pipe = -1;
        if (!waitFor([&] { return (pipe = ::open(mWord.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }))
            return false;
        const bool written = ::write(pipe, "go\n", 3) == 3;
        ::close(pipe);
        return written;
    }

private:
    testsupport::TempDir mBin;
    std::string mWord = (mBin / "word").string();
    std::unique_ptr<testsupport::ScopedEnvironment> mPath;
};

class RecordingConversionApp : public testsupport::LessonWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mSound.isRunning());
        LessonWindowFixture::SetUp();
    }

    // A sound recording handed to the lesson's multimedia toolbar, its conversion held.
    void startHeldConversion()
    {
        mLesson->lessonWindow().toolbarController()->loadMultimediaToolbarController();
        mRecording = QDir(platform::processTemporaryFolder()).filePath(QStringLiteral("held.m4a"));
        ASSERT_TRUE(testsupport::writeTestWav(mRecording, 1));
        mLesson->lessonWindow().toolbarController()->multimediaToolbar()->didCaptureAudioToFile(mRecording, std::nullopt);
        ASSERT_FALSE(mLesson->toolbars().canCloseDocument());
    }
    void pressCloseBox() const { mLesson->lessonWindow().mainWindowController()->windowCloseNotification(nullptr); }
    // What a window manager's close does.
    void closeWindow() const { window()->close(); }
    QWidget* window() const { return mLesson->lessonWindow().mainWindowController()->window(); }

    // The close is refused during the conversion and closes the lesson after it.
    void expectClosableOnlyAfterTheConversion(const std::function<void()>& close)
    {
        startHeldConversion();
        close();
        EXPECT_TRUE(window()->isVisible());
        ASSERT_EQ(mApp.lessons().size(), 1);

        mAlerts.answerWith({QStringLiteral("okButtonAction:"), QStringLiteral("saveNoButtonClicked:")});
        ASSERT_TRUE(mConverter.release());
        ASSERT_TRUE(waitFor([&] { return mLesson->toolbars().canCloseDocument(); }, 60000));
        EXPECT_FALSE(QFileInfo::exists(mRecording));
        close();
        EXPECT_TRUE(waitFor([&] { return mApp.lessons().isEmpty(); }));
        EXPECT_EQ(mAlerts.layoutsShown().value(0), QStringLiteral("QLTaggingAssetsView"));
    }

    testsupport::PrivateSoundServer mSound;
    HeldConverter mConverter;
    QString mRecording;
};

TEST_F(RecordingConversionApp, TheWindowRefusesToCloseWhileTheRecordingIsConvertedAndClosesAfter)
{
    expectClosableOnlyAfterTheConversion([this] { pressCloseBox(); });
}

TEST_F(RecordingConversionApp, AWindowManagersCloseIsRefusedAndClosesLikeTheCloseBox)
{
    expectClosableOnlyAfterTheConversion([this] { closeWindow(); });
}

TEST_F(RecordingConversionApp, QuittingDuringTheConversionWaitsForTheRecordingToReachTheBank)
{
    startHeldConversion();
    mAlerts.answerWith({QStringLiteral("okButtonAction:"), QStringLiteral("saveNoButtonClicked:")});
    // Let go from the events that quitting serves while it waits.
    bool released = false;
    QTimer::singleShot(0, [&] { released = mConverter.release(); });
    EXPECT_TRUE(mApp.quit());
    EXPECT_TRUE(released);
    // The tagging dialog came before the quit's save question, and the recording went in.
    EXPECT_EQ(mAlerts.layoutsShown().value(0), QStringLiteral("QLTaggingAssetsView"));
    EXPECT_FALSE(QFileInfo::exists(mRecording));
}

}  // namespace
