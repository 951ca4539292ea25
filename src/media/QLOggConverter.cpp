/*
 * Works out the output path and the arguments for one ffmpeg run, waits for it and checks both the
 * exit status and the written file. The stored output path is cleared first and set last, so a
 * failed conversion never leaves an earlier path behind.
 */
#include "media/QLOggConverter.h"

#include <QFileInfo>
#include <QProcess>

QString QLOggConverter::outputPathFor(const QString& recording, int mediaType)
{
    const QFileInfo file(recording);
    const QString suffix = file.suffix();
    // The extra 1 removes the dot: "talk.wav" has 8 characters, less 3 and 1 leaves "talk".
    QString stem = suffix.isEmpty() ? recording : recording.left(recording.size() - suffix.size() - 1);
    if (mediaType == kVideo)
        return stem + QStringLiteral(".ogv");
    if (mediaType == kAudio)
        return stem + QStringLiteral(".oga");
    return stem;
}

QStringList QLOggConverter::argumentsFor(const QString& recording, const QString& output, int mediaType)
{
    // With -y an existing output file is replaced without a question, which -nostdin would leave
    // unanswerable.
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"), recording};
    if (mediaType == kVideo)
        arguments << QStringLiteral("-c:v") << QStringLiteral("libtheora");
    else
        arguments << QStringLiteral("-vn");
    arguments << QStringLiteral("-c:a") << QStringLiteral("libvorbis") << output;
    return arguments;
}

bool QLOggConverter::convertFileAtPath(const QString& path)
{
    mOutputFilePath.clear();
    const QString output = outputPathFor(path, mConvertionMediaType);
    if (QFileInfo(output).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        return false;  // ffmpeg would write over the recording it reads
    QProcess ffmpeg;
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    ffmpeg.setStandardErrorFile(QProcess::nullDevice());
    ffmpeg.start(QStringLiteral("ffmpeg"), argumentsFor(path, output, mConvertionMediaType));
    // -1 waits without a limit; the call also returns false when ffmpeg cannot be started.
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return false;
    // A missing file has size 0 too, so this one test covers both cases.
    if (QFileInfo(output).size() <= 0)
        return false;
    mOutputFilePath = output;
    return true;
}
