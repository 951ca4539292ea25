/*
 * Drives the sound and video recorders against test capture devices, from choosing a device to the
 * file that is handed to the delegate. A fixture sets up the devices and a delegate that collects
 * each report; a test then configures a recorder, initializes it, records, stops, and waits for
 * the result, which arrives later through the delegate. Finished files are examined with ffprobe.
 * Other tests cover cancelling, missing and failing cameras, file naming and the button images.
 */
#include "media/QLRecorderViewController.h"
#include "media/QLVideoPreview.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "support/TempDir.h"
#include "support/TestCaptureDevices.h"
#include "support/WaitFor.h"
#include "uicontrols/QLButton.h"

#include <QCamera>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaRecorder>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::TestCaptureDevices;

// One report to the delegate; video tells which of the two callbacks brought it.
struct Capture {
    QString path;
    std::optional<QLCaptureError> error;
    bool video;
};

// Keeps the reports in order of arrival, so a test can check how many came as well as what they
// said.
class RecordingDelegate : public QLRecorderDelegate {
public:
    void didCaptureVideoToFile(const QString& path, const std::optional<QLCaptureError>& error) override
    {
        captures.append({path, error, true});
    }
    void didCaptureAudioToFile(const QString& path, const std::optional<QLCaptureError>& error) override
    {
        captures.append({path, error, false});
    }
    QList<Capture> captures;
};

// ffprobe's entries of the file (of its streams of one kind: "v", "a"), one "key=value" a line.
QStringList probe(const QString& path, const QString& entries, const QString& streams = {})
{
    // nw=1 leaves out the section wrappers, so that the output holds nothing but key=value lines.
    QStringList arguments{"-v", "error", "-show_entries", entries, "-of", "default=nw=1", path};
    if (!streams.isEmpty())
        arguments << "-select_streams" << streams;
    QProcess ffprobe;
    ffprobe.start("ffprobe", arguments);
    ffprobe.waitForFinished(-1);
    // The output ends with a line break; skipping empty parts keeps that from adding an empty last
    // entry, so the lists can be compared exactly.
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The devices are set up in the constructor, before a test body creates its recorder. The recorder
// is local to the body and therefore goes before the delegate it points to.
class Recorders : public ::testing::Test {
protected:
    explicit Recorders(const std::string& listed = "camera",
                       TestCaptureDevices::Microphone microphone = TestCaptureDevices::Microphone::Tone)
        : devices(listed, microphone)
    {
        QLRecorderViewController::rankAacEncoder();
    }

    // Records until the recorder has two seconds, then stops and waits for the file.
    void recordTwoSeconds(QLRecorderViewController& recorder)
    {
        // An ASSERT that fails in this helper leaves only the helper, and the test body goes on.
        // That is why callers check the number of captures again before they take the first one.
        recorder.startRecording();
        ASSERT_TRUE(recorder.isRecording());
        // The recorder's own duration, in milliseconds, is what counts, not the time on the clock:
        // a slow start of the device then doesn't shorten the recording.
        ASSERT_TRUE(waitFor([&] { return recorder.captureMovieFileOutput()->duration() >= 2000; }, 30000));
        recorder.stopRecording();
        // Stopping only asks for the end of the recording; the file is ready when the delegate has
        // been told.
        ASSERT_TRUE(waitFor([&] { return !delegate.captures.isEmpty(); }, 30000));
    }

    // The ASSERT here ends only this function, so a caller that reads the error afterwards has to
    // assert has_value() itself.
    static void expectCaptureError(const std::optional<QLCaptureError>& error, int code)
    {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->domain, QStringLiteral("QLVideoCaptureDomain"));
        EXPECT_EQ(error->code, code);
    }

    TestCaptureDevices devices;
    RecordingDelegate delegate;
};

TEST_F(Recorders, TwoSecondsOfSoundGiveAnAacFileNamedAfterTheTime)
{
    ASSERT_TRUE(devices.isReady());
    QLAudioRecordingViewController recorder;
    // The device is named before initializeRecorder, and currentMicrophone already answers with
    // it.
    recorder.setDeviceName(TestCaptureDevices::kMicrophone);
    recorder.setDelegate(&delegate);
    EXPECT_EQ(recorder.currentMicrophone().description(), TestCaptureDevices::kMicrophone);
    std::optional<QLCaptureError> error;
    ASSERT_TRUE(recorder.initializeRecorder(error));
    EXPECT_EQ(recorder.captureButton()->toolTip(), platform::localizedString("START_RECORD"));
    recordTwoSeconds(recorder);
    EXPECT_FALSE(recorder.captureButton()->isEnabled());

    ASSERT_EQ(delegate.captures.size(), 1);
    const Capture& capture = delegate.captures.first();
    EXPECT_FALSE(capture.video);
    EXPECT_FALSE(capture.error.has_value());
    EXPECT_EQ(QFileInfo(capture.path).absolutePath(), platform::processTemporaryFolder());
    // Matches names such as 2011_03_04_15_07_09.m4a; a numbered name ending in _2 would not pass.
    EXPECT_TRUE(QFileInfo(capture.path).fileName().contains(QRegularExpression("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.m4a$")))
        << capture.path.toStdString();
    // ffprobe prints the fields in its own order, codec_name first, whatever the order in the
    // request.
    EXPECT_EQ(probe(capture.path, "stream=codec_type,codec_name"), (QStringList{"codec_name=aac", "codec_type=audio"}));
    const QStringList duration = probe(capture.path, "format=duration");
    ASSERT_EQ(duration.size(), 1);
    // At least the two seconds recorded; what the source still sends while the file ends
    // depends on the machine's load.
    EXPECT_GE(duration.first().section('=', 1).toDouble(), 1.7);
    // The recording lies in the process's temporary folder and not in a TempDir of the test, so
    // the test removes it.
    QFile::remove(capture.path);
}

TEST_F(Recorders, ANameOfNoDeviceRecordsFromTheDefaultAndSwitchedOffSoundAddsNoMicrophone)
{
    QLVideoRecorderViewController recorder;
    // An unknown name is no error: the recorder falls back to the camera that is there.
    recorder.setDeviceName(QStringLiteral("A camera nobody has"));
    EXPECT_EQ(recorder.currentCamera().description(), TestCaptureDevices::kCamera);
    EXPECT_EQ(recorder.availableDevices(), QStringList{TestCaptureDevices::kCamera});
    // Has to come before initializeRecorder, which sets up the inputs; the missing sound input is
    // checked below.
    recorder.setSoundDisabled(true);
    std::optional<QLCaptureError> error;
    ASSERT_TRUE(recorder.initializeRecorder(error));
    EXPECT_EQ(recorder.videoDeviceInput()->cameraDevice().description(), TestCaptureDevices::kCamera);
    EXPECT_EQ(recorder.audioDeviceInput(), nullptr);
    // The preview shows the session.
    EXPECT_EQ(recorder.captureSession()->videoOutput(), static_cast<QObject*>(recorder.captureView()));
    recorder.stopRecorder();
}

TEST_F(Recorders, ACancelledRecordingIsDeletedAndTheDelegateHearsNothing)
{
    ASSERT_TRUE(devices.isReady());
    QLAudioRecordingViewController recorder;
    recorder.setDelegate(&delegate);
    std::optional<QLCaptureError> error;
    ASSERT_TRUE(recorder.initializeRecorder(error));
    // Set before the start, so that the whole recording counts as cancelled when it stops.
    recorder.setCancelRecording(true);
    recorder.startRecording();
    // Waits until something has really been recorded; otherwise there might be no file whose
    // deletion could be seen.
    ASSERT_TRUE(waitFor([&] { return recorder.captureMovieFileOutput()->duration() > 200; }, 30000));
    // Taken before stopping, while the recording is still under way, so that the test knows which
    // file must vanish.
    const QString path = recorder.captureLocation();
    recorder.stopRecording();
    // The recorder must have stopped and the file must be gone, under the location itself as well
    // as with ".m4a" added to it.
    ASSERT_TRUE(waitFor([&] {
        return recorder.captureMovieFileOutput()->recorderState() == QMediaRecorder::StoppedState
               && !QFileInfo::exists(path) && !QFileInfo::exists(path + ".m4a");
    }));
    // Lets pending events run, so that a report still queued for the delegate would show up in the
    // next check.
    QTest::qWait(0);
    EXPECT_TRUE(delegate.captures.isEmpty());
}

// The time is passed in, so the names are fixed and don't depend on when the test runs. A taken
// name gets _2, then _3, before the extension.
TEST(RecorderNames, ASecondRecordingInTheSameSecondIsNumberedAndTheFirstKept)
{
    testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.str());
    const QDateTime time(QDate(2011, 3, 4), QTime(15, 7, 9));
    using Kind = QLRecorderViewController::Kind;
    EXPECT_EQ(QLRecorderViewController::recordingPathFor(path, time, Kind::Video), path + "/2011_03_04_15_07_09.mov");
    EXPECT_EQ(QLRecorderViewController::recordingPathFor(path, time, Kind::Audio), path + "/2011_03_04_15_07_09.m4a");
    // The first recording is there, or only its Ogg file while it is converted.
    for (const char* earlier : {"2011_03_04_15_07_09.m4a", "2011_03_04_15_07_09.oga"}) {
        // The .oga file blocks the name too, although the new recording would be an .m4a: both
        // would later be converted to the same Ogg name.
        testsupport::writeFile(folder / earlier, "recorded");
        EXPECT_EQ(QLRecorderViewController::recordingPathFor(path, time, Kind::Audio), path + "/2011_03_04_15_07_09_2.m4a")
            << earlier;
        // Removed so that the next round finds only its own file and proves that this one alone is
        // enough to take the name.
        std::filesystem::remove(folder / earlier);
    }
    testsupport::writeFile(folder / "2011_03_04_15_07_09.mov", "recorded");
    // With the plain name and _2 both taken, the search has to go on to _3.
    testsupport::writeFile(folder / "2011_03_04_15_07_09_2.mov", "recorded");
    EXPECT_EQ(QLRecorderViewController::recordingPathFor(path, time, Kind::Video), path + "/2011_03_04_15_07_09_3.mov");
}

TEST(RecorderButton, TheImagesAreTheGlyphsOnTheRoundPlate)
{
    QLAudioRecordingViewController recorder;
    // Called before the images are read; the recorder is not initialized, so this test needs no
    // capture devices.
    recorder.view();
    const QImage& idle = recorder.defaultImage();
    const QImage& recording = recorder.alternateImage();
    EXPECT_EQ(idle.size(), QSize(64, 64));
    EXPECT_EQ(recording.size(), QSize(64, 64));
    // The corners are outside the plate; the middle is the glyph: red to start, dark to stop.
    EXPECT_EQ(qAlpha(idle.pixel(0, 0)), 0);
    // In an image of 64 by 64 pixels (32, 32) is the middle. Red above 180 alone would also fit a
    // white plate; green below 80 rules that out.
    EXPECT_GT(qRed(idle.pixel(32, 32)), 180);
    EXPECT_LT(qGreen(idle.pixel(32, 32)), 80);
    EXPECT_LT(qRed(recording.pixel(32, 32)), 80);
    EXPECT_EQ(recorder.captureButton()->size(), QSize(64, 64));
}

// The recorders with other devices (the kinds listed as QL_TEST_DEVICES takes them).
template <const char* kListed, TestCaptureDevices::Microphone kMicrophone = TestCaptureDevices::Microphone::Tone>
class RecordersListing : public Recorders {
protected:
    // Passes the template's arguments to the fixture, so that each alias below is a fixture class
    // of its own for TEST_F.
    RecordersListing() : Recorders(kListed, kMicrophone) {}
};
// Named arrays are needed because a string literal can't be a template argument for a const char*.
constexpr char kCameraOnly[] = "camera";
constexpr char kMicrophoneOnly[] = "microphone";
constexpr char kBrokenCameraOnly[] = "broken-camera";
using RecordersOfMovies = RecordersListing<kCameraOnly, TestCaptureDevices::Microphone::Steady>;
using RecordersWithoutCamera = RecordersListing<kMicrophoneOnly>;
using RecordersWithBrokenCamera = RecordersListing<kBrokenCameraOnly>;

TEST_F(RecordersOfMovies, TwoSecondsOfVideoGiveAQuickTimeMovieOf240LinesWithSound)
{
    ASSERT_TRUE(devices.isReady());
    QLVideoRecorderViewController recorder;
    recorder.setDeviceName(TestCaptureDevices::kCamera);
    recorder.setDelegate(&delegate);
    std::optional<QLCaptureError> error;
    ASSERT_TRUE(recorder.initializeRecorder(error));
    // Checked before recording, so that a missing microphone shows up here and not as a missing
    // sound stream in the file.
    ASSERT_NE(recorder.audioDeviceInput(), nullptr);
    recordTwoSeconds(recorder);

    ASSERT_EQ(delegate.captures.size(), 1);
    const Capture& capture = delegate.captures.first();
    EXPECT_TRUE(capture.video);
    // The message is built only when the check fails, that is when there is an error, so the
    // dereference is valid.
    ASSERT_FALSE(capture.error.has_value()) << capture.error->localizedDescription.toStdString();
    EXPECT_EQ(QFileInfo(capture.path).suffix(), "mov");
    // The stream kinds are asked for separately; each list with one entry also proves that there
    // is just one stream of that kind.
    EXPECT_EQ(probe(capture.path, "stream=height", "v"), QStringList{"height=240"});
    EXPECT_EQ(probe(capture.path, "stream=codec_type", "a"), QStringList{"codec_type=audio"});
    const QStringList duration = probe(capture.path, "format=duration");
    ASSERT_EQ(duration.size(), 1);
    // Bounded on both sides, from 1.7 to 2.3 seconds, unlike the test of the sound recorder, which
    // has only a lower limit.
    EXPECT_NEAR(duration.first().section('=', 1).toDouble(), 2.0, 0.3);
    QFile::remove(capture.path);
}

TEST_F(RecordersWithoutCamera, NoDeviceGivesCodeOneHundredWithItsText)
{
    QLVideoRecorderViewController recorder;
    recorder.setDelegate(&delegate);
    std::optional<QLCaptureError> error;
    // With no camera listed the failure is known at once and comes back through the error
    // argument, not the delegate.
    EXPECT_FALSE(recorder.initializeRecorder(error));
    expectCaptureError(error, 100);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->localizedDescription, platform::localizedString("FAILED_TO_DETECT_DEVICE_ALERT"));
    // The session exists even after a failed initialization.
    EXPECT_NE(recorder.captureSession(), nullptr);
}

TEST_F(RecordersWithBrokenCamera, ACameraThatFailsToOpenGivesCodeOneHundredAndOneOnce)
{
    QLVideoRecorderViewController recorder;
    recorder.setDelegate(&delegate);
    // Leaves the camera as the one device in use, so the error that arrives can only be about it.
    recorder.setSoundDisabled(true);
    std::optional<QLCaptureError> error;
    // The framework tells of the failure only after the camera has started.
    ASSERT_TRUE(recorder.initializeRecorder(error));
    recorder.startRecording();
    // This failure arrives through the delegate, as initialization has already succeeded.
    ASSERT_TRUE(waitFor([&] { return !delegate.captures.isEmpty(); }));
    // Stopping after the failure and letting events run gives a second report the chance to
    // appear; the count below must still be one.
    recorder.stopRecording();
    QTest::qWait(0);

    ASSERT_EQ(delegate.captures.size(), 1);
    const Capture& capture = delegate.captures.first();
    EXPECT_TRUE(capture.video);
    expectCaptureError(capture.error, 101);
    ASSERT_TRUE(capture.error.has_value());
    EXPECT_FALSE(capture.error->localizedDescription.isEmpty());
    EXPECT_FALSE(recorder.isRecording());
}

}  // namespace
