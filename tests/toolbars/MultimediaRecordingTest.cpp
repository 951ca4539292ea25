/*
 * Drives sound and movie recording from the toolbar button to the lesson page, on test capture
 * devices. A click opens the recorder in a modal run; RoadScript answers from inside that run,
 * pressing the dialog's own controls, and afterwards the recording is converted, tagged and added
 * to the custom bank and to the document. A RoadScript must therefore exist before the click. The
 * fixture writes its device names into the shared settings manager and resets it at the end. The
 * outcome is read from what remains: the windows shown in order, the bank's index on disk, the
 * widgets added and the files in the temporary folder.
 */
#include "MultimediaToolbarInWindow.h"
#include "media/QLMediaService.h"
#include "media/QLMediaServiceAdopter.h"
#include "media/QLRecorderViewController.h"
#include "model/QLMediaTypes.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "support/AlertScript.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/TestCaptureDevices.h"
#include "support/WaitFor.h"
#include "toolbars/QLMultimediaSettingsManager.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLTaggingDialogPresenter.h"
#include "uicontrols/QLButton.h"

#include <QDir>
#include <QMediaRecorder>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::AlertScript;
using testsupport::TestCaptureDevices;

using toolbartest::text;

// Answers the road's modal windows: a recording dialog by the step given for it, a tagging
// dialog with OK, an alert as it is. Keeps what each showed and whether the lesson could
// close meanwhile.
class RoadScript : public platform::ModalResponder {
public:
    // The callback gets the recorder's dialog while its modal run is active, so it has to bring
    // about the end of that run itself.
    explicit RoadScript(std::function<void(QWidget*)> recording) : mRecording(std::move(recording))
    {
        // This body runs after the members are built, so this object is the responder left in
        // place, whatever mScript does while it is being built.
        platform::setModalResponder(this);
    }
    // Clears the responder instead of restoring an earlier one, so the lifetimes of two scripts
    // must not overlap.
    ~RoadScript() override { platform::setModalResponder(nullptr); }
    // Tells a recorder by the object name of a child widget. Other windows get the OK answer,
    // whether they are tagging dialogs or alerts, so a test has to compare layouts() to learn
    // which one came.
    void modalRunDidStart(QWidget* window) override
    {
        // Described before it is answered, because the answer may close the window.
        shown.append(AlertScript::describe(window));
        if (window->findChild<QWidget*>("QLAudioRecorder") || window->findChild<QWidget*>("QLVideoRecorder")) {
            // Sound and movie recorders share one layout word; the title kept in the same entry
            // still tells them apart.
            shown.last().layout = QStringLiteral("recorder");
            mRecording(window);
            return;
        }
        // Runs while the dialog is still open and unanswered, which is the moment at which a test
        // can look at the state in the middle of an import.
        if (whileTagging)
            whileTagging();
        // mScript starts without answers, so one is handed over for the window at hand just before
        // it is used.
        mScript.answerWith({QStringLiteral("okButtonAction:")});
        mScript.answer(window);
    }
    // Gives one entry per modal window in order of appearance, so comparing the whole list also
    // catches a window that should not have come.
    QStringList layouts() const
    {
        QStringList names;
        for (const testsupport::ShownAlert& alert : shown)
            names << alert.layout;
        return names;
    }
    QList<testsupport::ShownAlert> shown;
    std::function<void()> whileTagging;

private:
    std::function<void(QWidget*)> mRecording;
    AlertScript mScript{{}, false};
};

// Base for the recording tests; a derived fixture can pick another microphone through the
// constructor.
class MultimediaRecording : public MultimediaToolbarInWindow {
protected:
    // devices is built before this body runs, so both cameras and the microphone are set up by the
    // time their names are stored as the chosen ones.
    explicit MultimediaRecording(TestCaptureDevices::Microphone microphone = TestCaptureDevices::Microphone::Tone)
        : devices("camera,broken-camera", microphone)
    {
        QLRecorderViewController::rankAacEncoder();
        QLMultimediaSettingsManager::sharedManager().setAudioDevice(TestCaptureDevices::kMicrophone);
        QLMultimediaSettingsManager::sharedManager().setVideoDevice(TestCaptureDevices::kCamera);
        window.show();
    }
    // The manager is shared by the whole process; without the reset the test device names would
    // carry over into the next test.
    ~MultimediaRecording() override { QLMultimediaSettingsManager::sharedManager().reset(); }

    // Presses the recorder's button, waits for a second of recording, then acts.
    std::function<void(QWidget*)> recordASecondThen(std::function<void(QWidget*)> stop)
    {
        // Runs later, inside the modal run, and uses the fixture through this. A failed ASSERT
        // leaves just this lambda and marks the test as failed; the test body still goes on.
        return [this, stop](QWidget* dialog) {
            // A recording that fails ends its controller: the wait must not outlive it.
            QPointer<QLRecorderViewController> recorder = toolbar.recordingViewController();
            ASSERT_NE(recorder, nullptr);
            QTest::mouseClick(recorder->captureButton(), Qt::LeftButton);
            ASSERT_TRUE(recorder->isRecording());
            // The wait ends at 1000 ms of recorded material or when the controller is gone, and
            // the second condition turns the latter into a failure. If the controller ended after
            // 400 ms, the wait would succeed but recorded would be false.
            const bool recorded = waitFor(
                [&] { return recorder == nullptr || recorder->captureMovieFileOutput()->duration() >= 1000; }, 30000)
                                  && recorder != nullptr;
            // Stopped in any case: the dialog's modal run ends.
            stop(dialog);
            ASSERT_TRUE(recorded);
        };
    }
    // The same button starts and stops a recording, so a press after recordASecondThen's own click
    // means stop. The controller has to exist at that moment.
    void pressRecordButton(QWidget*) { QTest::mouseClick(toolbar.recordingViewController()->captureButton(), Qt::LeftButton); }
    // Takes the first QLToolbarButton found among the dialog's children as the close box, so this
    // depends on the order in which the dialog builds its buttons.
    static void pressCloseBox(QWidget* dialog) { QTest::mouseClick(dialog->findChild<QLToolbarButton*>(), Qt::LeftButton); }

    // The recordings and Ogg files left in the private temporary folder.
    static QStringList leftRecordings()
    {
        // Covers the formats before and after conversion, so one empty list shows that both the
        // recording and its converted copy are gone.
        return QDir(platform::processTemporaryFolder()).entryList({"*.m4a", "*.mov", "*.oga", "*.ogv"}, QDir::Files);
    }
    QStringList customTargets() const
    {
        // Reads the index from disk and not from the service, so an entry counts once it has been
        // saved. The pattern stops at the next tag: <Target>a.oga</Target> yields a.oga, and
        // several targets on one line are found separately.
        const std::string index = testsupport::readFile(custom / "Media/MediaIndex.xml");
        QStringList targets;
        const QString xml = QString::fromStdString(index);
        QRegularExpression target("<Target>([^<]*)</Target>");
        for (auto match = target.globalMatch(xml); match.hasNext();)
            targets << match.next().captured(1);
        return targets;
    }

    TestCaptureDevices devices;
};

// A movie's file needs sound that comes steadily.
class MultimediaRecordingOfMovies : public MultimediaRecording {
protected:
    MultimediaRecordingOfMovies() : MultimediaRecording(TestCaptureDevices::Microphone::Steady) {}
};

TEST_F(MultimediaRecording, ASoundRecordedIsConvertedAddedAndPlacedAndLeavesNoFile)
{
    ASSERT_TRUE(devices.isReady());
    RoadScript road(recordASecondThen([this](QWidget* dialog) { pressRecordButton(dialog); }));
    QList<bool> closableWhileTagging;
    // Collected in a list, so the later comparison with {false} checks two things: that the
    // document could not be closed, and that exactly one window was tagged.
    road.whileTagging = [&] { closableWhileTagging << document.canCloseDocument(); };
    ASSERT_TRUE(toolbar.audioButton()->isEnabled());
    QTest::mouseClick(toolbar.audioButton(), Qt::LeftButton);
    // Waits for two things because isImporting() can also be false before the import has begun;
    // the second window proves that the import got as far as its dialog.
    ASSERT_TRUE(waitFor([&] { return !toolbar.isImporting() && road.shown.size() >= 2; }, 60000));

    ASSERT_EQ(road.layouts(), (QStringList{"recorder", "QLTaggingAssetsView"}));
    EXPECT_EQ(road.shown.first().title, text("AUDIO_RECORDER"));
    EXPECT_EQ(closableWhileTagging, QList<bool>{false});
    EXPECT_TRUE(document.canCloseDocument());
    const QStringList targets = customTargets();
    ASSERT_EQ(targets.size(), 1);
    EXPECT_TRUE(targets.first().endsWith(".oga")) << targets.first().toStdString();
    EXPECT_TRUE(testsupport::readFile(custom / "Media/MediaIndex.xml").find("Type=\"Audio\"") != std::string::npos);
    ASSERT_EQ(document.addedWidgets.size(), 1);
    EXPECT_EQ(document.addedWidgets.first().value(keyTypeValue).toInt(), int(kMediaTypeAudio));
    // The widget has to point to the converted file and not to the .m4a the recorder wrote.
    EXPECT_TRUE(document.addedWidgets.first().value(keyMediaPath).toString().endsWith(".oga"));
    EXPECT_TRUE(leftRecordings().isEmpty()) << leftRecordings().join(' ').toStdString();
    EXPECT_EQ(toolbar.recordingViewController(), nullptr);
    EXPECT_FALSE(toolbar.isProgressBarShown());
}

TEST_F(MultimediaRecordingOfMovies, ClosingTheVideoDialogWhileRecordingImportsAndBeforeRecordingJustCloses)
{
    ASSERT_TRUE(devices.isReady());
    {
        // The inner block ends this script before the next one is made. Its destructor clears the
        // responder, which would silence a second script that had already registered.
        RoadScript road(recordASecondThen(pressCloseBox));
        QTest::mouseClick(toolbar.videoButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !toolbar.isImporting() && road.shown.size() >= 2; }, 60000));
        EXPECT_EQ(road.layouts(), (QStringList{"recorder", "QLTaggingAssetsView"}));
        EXPECT_EQ(road.shown.first().title, text("VIDEO_RECORDER"));
        const QStringList targets = customTargets();
        ASSERT_EQ(targets.size(), 1);
        EXPECT_TRUE(targets.first().endsWith(".ogv")) << targets.first().toStdString();
        ASSERT_EQ(document.addedWidgets.size(), 1);
        EXPECT_EQ(document.addedWidgets.first().value(keyTypeValue).toInt(), int(kMediaTypeVideo));
        EXPECT_TRUE(leftRecordings().isEmpty()) << leftRecordings().join(' ').toStdString();
    }
    // The video dialog, closed before anything is recorded.
    RoadScript road(pressCloseBox);
    // With nothing recorded no import follows, so most results can be checked right after the
    // click. The bank still holds the one movie from the first half.
    QTest::mouseClick(toolbar.videoButton(), Qt::LeftButton);
    EXPECT_EQ(road.layouts(), QStringList{"recorder"});
    EXPECT_EQ(road.shown.first().title, text("VIDEO_RECORDER"));
    EXPECT_FALSE(toolbar.videoDialogController()->window()->isVisible());
    EXPECT_FALSE(toolbar.isImporting());
    EXPECT_EQ(customTargets().size(), 1);
    // The controller may outlive its closed dialog for a while, so its end is waited for.
    ASSERT_TRUE(waitFor([&] { return toolbar.recordingViewController() == nullptr; }));
}

TEST_F(MultimediaRecording, ARecordingThatEndsWithAnErrorImportsNothingAndLeavesTheLessonUsable)
{
    QLMultimediaSettingsManager::sharedManager().setVideoDevice(TestCaptureDevices::kBrokenCamera);
    // Presses once and does not wait for a second of material, since this camera's recording ends
    // by itself with an error.
    RoadScript road([this](QWidget* dialog) { pressRecordButton(dialog); });
    QTest::mouseClick(toolbar.videoButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return toolbar.recordingViewController() == nullptr; }));

    // One entry means that neither a tagging dialog nor an alert followed the recorder.
    EXPECT_EQ(road.layouts(), QStringList{"recorder"});
    EXPECT_FALSE(toolbar.videoDialogController()->window()->isVisible());
    EXPECT_FALSE(toolbar.isImporting());
    EXPECT_FALSE(toolbar.isProgressBarShown());
    EXPECT_TRUE(document.canCloseDocument());
    EXPECT_TRUE(document.addedWidgets.isEmpty());
    EXPECT_TRUE(customTargets().isEmpty());
    EXPECT_TRUE(toolbar.videoButton()->isEnabled());
}

TEST_F(MultimediaRecording, TheSwitchedOffDeviceGivesItsAlertAndNoDialog)
{
    // The switched-off state is stored as this localized text in place of a device name, and the
    // same text serves for the camera.
    const QString off = text("DISABLE_AUDIO_DEVICE");
    const struct {
        bool video;
        const char* alert;
    } cases[] = {{false, "AUDIO_DISABLED"}, {true, "VIDEO_DISABLED"}};
    for (const auto& sample : cases) {
        QLMultimediaSettingsManager& settings = QLMultimediaSettingsManager::sharedManager();
        if (sample.video)
            settings.setVideoDevice(off);
        else
            settings.setAudioDevice(off);
        // Made anew in each pass, so the count of one alert belongs to this click alone.
        AlertScript alerts;
        QTest::mouseClick(sample.video ? toolbar.videoButton() : toolbar.audioButton(), Qt::LeftButton);
        ASSERT_EQ(alerts.shown().size(), 1) << sample.alert;
        EXPECT_TRUE(alerts.shown().first().texts.contains(text(sample.alert)));
        EXPECT_EQ(toolbar.recordingViewController(), nullptr);
    }
}

TEST_F(MultimediaRecording, AFailedConversionKeepsTheRecordingAddsNothingAndSaysSo)
{
    ASSERT_TRUE(devices.isReady());
    testsupport::TempDir bin;
    // Stands in for the converter and fails at once, so the recording itself can be a good one.
    testsupport::writeFile(bin / "ffmpeg", "#!/bin/sh\nexit 1\n");
    // Without the execute permission the search along PATH would pass over this file and could
    // find a real ffmpeg.
    std::filesystem::permissions(bin / "ffmpeg", std::filesystem::perms::owner_all);
    // Put in front so that it is found first, while the rest of PATH stays usable. PATH has to be
    // set, as std::string cannot be built from null. Declared after bin, so the environment is put
    // back before the folder goes.
    testsupport::ScopedEnvironment path("PATH", bin.str() + ":" + std::string(std::getenv("PATH")));
    RoadScript road(recordASecondThen([this](QWidget* dialog) { pressRecordButton(dialog); }));
    QTest::mouseClick(toolbar.audioButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !toolbar.isImporting() && road.shown.size() >= 2; }, 60000));

    ASSERT_EQ(road.layouts(), (QStringList{"recorder", "QLGeneralAlertView"}));
    EXPECT_TRUE(road.shown.last().texts.contains(text("CAPTURE_ERROR")));
    EXPECT_TRUE(document.addedWidgets.isEmpty());
    // The one file left is the untouched recording, so the user's sound is not lost with the
    // conversion.
    EXPECT_EQ(leftRecordings().size(), 1);
    EXPECT_TRUE(leftRecordings().first().endsWith(".m4a"));
    EXPECT_TRUE(document.canCloseDocument());
    EXPECT_FALSE(toolbar.isProgressBarShown());
    // The toolbar keeps this file on purpose, so the test removes it; otherwise leftRecordings()
    // would find it in a later test of the same process.
    for (const QString& file : leftRecordings())
        QFile::remove(QDir(platform::processTemporaryFolder()).filePath(file));
}

}  // namespace
