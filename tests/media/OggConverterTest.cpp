/*
 * Checks how a recording becomes an Ogg file, from the choice of output path and ffmpeg arguments
 * to the finished conversion. The path and argument functions are tested alone, as they start no
 * program. The real conversions run ffmpeg through the converter and read the result back with
 * ffprobe, so both programs must be on PATH. The failure cases swap PATH for a folder that holds a
 * fake ffmpeg or none, and expect an empty output path and an untouched recording.
 */
#include "media/QLOggConverter.h"
#include "support/TempDir.h"
#include "support/TestMovie.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct PathCase {
    const char* recording;
    int type;
    const char* output;
};

class OggConverterPaths : public ::testing::TestWithParam<PathCase> {};

// Only an extension of the file name itself is cut: "take.two.mov" keeps "take.two", and the dot
// in the folder "in.dir" is left alone. A name without an extension simply gains one.
TEST_P(OggConverterPaths, TheLastExtensionGivesWayToTheOggOne)
{
    EXPECT_EQ(QLOggConverter::outputPathFor(QString::fromUtf8(GetParam().recording), GetParam().type),
              QString::fromUtf8(GetParam().output));
}

// The last row has type 2, which is neither video (0) nor sound (1): the old extension goes and
// none is added.
INSTANTIATE_TEST_SUITE_P(Table, OggConverterPaths,
                         ::testing::Values(PathCase{"/tmp/2011_03_04_15_07_09.mov", 0, "/tmp/2011_03_04_15_07_09.ogv"},
                                           PathCase{"/tmp/2011_03_04_15_07_09.m4a", 1, "/tmp/2011_03_04_15_07_09.oga"},
                                           PathCase{"/tmp/recording", 0, "/tmp/recording.ogv"},
                                           PathCase{"/tmp/in.dir/recording", 1, "/tmp/in.dir/recording.oga"},
                                           PathCase{"/tmp/take.two.mov", 0, "/tmp/take.two.ogv"},
                                           PathCase{"/tmp/recording.mov", 2, "/tmp/recording"}));

TEST(OggConverter, ArgumentsAreAVectorForVideoAndForSound)
{
    // The names hold a space on purpose: each must stay one element of the list, with no quoting
    // added.
    EXPECT_EQ(QLOggConverter::argumentsFor("in put.mov", "in put.ogv", QLOggConverter::kVideo),
              (QStringList{"-nostdin", "-y", "-i", "in put.mov", "-c:v", "libtheora", "-c:a", "libvorbis", "in put.ogv"}));
    EXPECT_EQ(QLOggConverter::argumentsFor("a.m4a", "a.oga", QLOggConverter::kAudio),
              (QStringList{"-nostdin", "-y", "-i", "a.m4a", "-vn", "-c:a", "libvorbis", "a.oga"}));
    EXPECT_EQ(QLOggConverter().mediaType(), QLOggConverter::kAudio);
}

QString codecs(const QString& path)
{
    QProcess ffprobe;
    // With csv=p=0 ffprobe prints the bare codec name, one line for each stream. simplified()
    // turns the line breaks into spaces, so a file with two streams would give two words and fail
    // a comparison with one name.
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(-1);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).simplified();
}

bool writeTestSound(const QString& path)
{
    QProcess ffmpeg;
    // The lavfi source makes half a second of a 440 Hz tone, so no sound file has to be kept with
    // the tests.
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=0.5", "-c:a",
                            "aac", path});
    // The order matters: the exit status and code mean something only once the process has
    // finished, and waitForFinished is false as well when ffmpeg could not be started.
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

TEST(OggConverter, RealConversionsReadBackAsTheoraAndVorbis)
{
    testsupport::TempDir folder;
    const QString movie = QString::fromStdString((folder / "2011_03_04_15_07_09.mov").string());
    const QString sound = QString::fromStdString((folder / "2011_03_04_15_07_10.m4a").string());
    ASSERT_TRUE(testsupport::writeTestMovie(movie));
    ASSERT_TRUE(writeTestSound(sound));
    QLOggConverter converter;
    converter.setMediaType(QLOggConverter::kVideo);
    ASSERT_TRUE(converter.convertFileAtPath(movie));
    EXPECT_EQ(converter.outputFilePath(), QLOggConverter::outputPathFor(movie, QLOggConverter::kVideo));
    EXPECT_EQ(codecs(converter.outputFilePath()), "theora");
    converter.setMediaType(QLOggConverter::kAudio);
    ASSERT_TRUE(converter.convertFileAtPath(sound));
    EXPECT_TRUE(converter.outputFilePath().endsWith(".oga"));
    EXPECT_EQ(codecs(converter.outputFilePath()), "vorbis");
    EXPECT_TRUE(QFile::exists(movie));
    EXPECT_TRUE(QFile::exists(sound));
}

// A PATH whose ffmpeg is the given shell script, or which holds no ffmpeg.
class FakeFfmpeg {
public:
    // The old PATH is saved before the body replaces it, so the destructor can put it back.
    explicit FakeFfmpeg(const char* script) : mPath(qgetenv("PATH"))
    {
        if (script != nullptr) {
            testsupport::writeFile(mFolder / "ffmpeg", script);
            // A newly written file is not executable, and without that bit the script could not be
            // started as a program.
            std::filesystem::permissions(mFolder / "ffmpeg", std::filesystem::perms::owner_all);
        }
        // The folder replaces PATH instead of being put in front of it, so an installed ffmpeg
        // can't be found. The scripts still run, as they name /bin/sh in full and use shell
        // builtins.
        qputenv("PATH", QByteArray::fromStdString(mFolder.path().string()));
    }
    ~FakeFfmpeg() { qputenv("PATH", mPath); }

private:
    testsupport::TempDir mFolder;
    QByteArray mPath;
};

class OggConverterFailures : public ::testing::TestWithParam<const char*> {};

TEST_P(OggConverterFailures, AFailedConversionGivesNoOutputAndKeepsTheRecording)
{
    testsupport::TempDir folder;
    testsupport::writeFile(folder / "take.m4a", "sound");
    const QString recording = QString::fromStdString((folder / "take.m4a").string());
    // Must live until the conversion has returned, since PATH is restored when it goes out of
    // scope.
    const FakeFfmpeg ffmpeg(GetParam());
    QLOggConverter converter;
    EXPECT_FALSE(converter.convertFileAtPath(recording));
    EXPECT_TRUE(converter.outputFilePath().isEmpty());
    EXPECT_TRUE(QFile::exists(recording));
}

// In the third script the loop leaves the last argument in o, which is the output path in the
// order argumentsFor gives, and the redirection creates that file with no bytes.
INSTANTIATE_TEST_SUITE_P(Programs, OggConverterFailures,
                         ::testing::Values("#!/bin/sh\nexit 1\n",                      // fails
                                           "#!/bin/sh\nexit 0\n",                      // writes nothing
                                           "#!/bin/sh\nfor a; do o=$a; done; : > \"$o\"\n",  // writes an empty file
                                           nullptr));                                  // not installed

TEST(OggConverter, ARecordingIsNeverItsOwnOutput)
{
    testsupport::TempDir folder;
    testsupport::writeFile(folder / "take", "sound");
    const QString recording = QString::fromStdString((folder / "take").string());
    QLOggConverter converter;
    // Type 2 adds no extension and "take" has none to lose, so the output path equals the
    // recording. With -y ffmpeg may overwrite its output, hence the check of the content below and
    // not just of the file's existence.
    converter.setMediaType(2);
    EXPECT_FALSE(converter.convertFileAtPath(recording));
    EXPECT_EQ(testsupport::readFile(folder / "take"), "sound");
}

}  // namespace
