/*
 * Takes one frame of a video by running the ffmpeg program found on the search path and waiting
 * for it, so the calling thread blocks. The frame goes into a temporary file next to the
 * destination, which is renamed once the program has succeeded and left data in it; on an earlier
 * failure the temporary file removes itself.
 */
#include "model/gui/QLMoviePreviewCreator.h"

#include "platform/StringConvert.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString kFrameTime = QStringLiteral("0.2");
constexpr int kTimeoutMilliseconds = 30000;

// The file protocol named explicitly, so that no path is taken for another protocol.
QString fileUrl(const QString& path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

bool runFfmpeg(const QString& program, const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.start(program, arguments);
    // Starting and running are limited separately, to 30 seconds each.
    if (!ffmpeg.waitForStarted(kTimeoutMilliseconds))
        return false;
    if (!ffmpeg.waitForFinished(kTimeoutMilliseconds)) {
        ffmpeg.kill();
        // Waits for the killed process to end, since a QProcess should not be destroyed while its
        // process runs.
        ffmpeg.waitForFinished();
        return false;
    }
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace

bool QLMoviePreviewCreator::createImageForMovieMedia(const std::string& inputPath, const std::string& destPath) const
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString input = platform::toQString(inputPath);
    const QString destination = platform::toQString(destPath);
    if (program.isEmpty() || input.isEmpty() || destination.isEmpty())
        return false;

    // ffmpeg writes beside the destination; the frame takes the destination's name only
    // when it is complete.
    QTemporaryFile frame(destination + QStringLiteral(".XXXXXX"));
    if (!frame.open())
        return false;
    // Closing keeps the file and its name, so ffmpeg can open it by name; "-y" lets it overwrite
    // this existing file.
    frame.close();
    const QStringList arguments{
        QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
        QStringLiteral("-protocol_whitelist"), QStringLiteral("file"), QStringLiteral("-ss"), kFrameTime,
        QStringLiteral("-i"), fileUrl(input), QStringLiteral("-frames:v"), QStringLiteral("1"),
        QStringLiteral("-f"), QStringLiteral("image2"), QStringLiteral("-update"), QStringLiteral("1"),
        QStringLiteral("-c:v"), QStringLiteral("png"), fileUrl(frame.fileName()),
    };
    // The temporary file exists before ffmpeg runs, so its size is checked as well: a video
    // shorter than 0.2 s can end with success and no frame.
    if (!runFfmpeg(program, arguments) || QFileInfo(frame.fileName()).size() == 0)
        return false;
    // The rename does not replace an existing file.
    QFile::remove(destination);
    if (!frame.rename(destination))
        return false;
    // The object now names the destination, and its destructor would otherwise delete the finished
    // picture.
    frame.setAutoRemove(false);
    return true;
}
