#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// Writes a half-second 64 x 48 MPEG-4 movie with ffmpeg (which the build installs); false
// when ffmpeg fails.
inline bool writeTestMovie(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10"),
                  QStringLiteral("-t"), QStringLiteral("0.5"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), path});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace testsupport

namespace testsupport {

// Writes an Ogg movie (Theora picture from the lavfi graph, a Vorbis tone) of the length
// with ffmpeg; false when ffmpeg fails.
inline bool writeOggMovie(const QString& path, const QString& picture, double seconds)
{
    const QString length = QString::number(seconds);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", picture, "-f", "lavfi", "-i",
                  "sine=frequency=440:duration=" + length, "-t", length, "-c:v", "libtheora", "-q:v", "8", "-c:a",
                  "libvorbis", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace testsupport
