/*
 * Answers questions about a media file by running ffprobe and picking keys out of its "key=value"
 * lines. The picture facts and the bare duration go through one helper, which starts the process,
 * waits for it and turns a missing file, a missing program, a timeout or a bad exit into an empty
 * optional. Nothing is kept between calls but the program's name, and a call blocks its thread
 * while ffprobe runs.
 */
#include "media/QLMovieFileProbe.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

bool QLMovieFileProbe::canInitWithFile(const QString& path) const
{
    return facts(path).has_value();
}

std::optional<QStringList> QLMovieFileProbe::probe(const QString& path, const QStringList& options) const
{
    const QFileInfo file(path);
    const QString program = QStandardPaths::findExecutable(mProgram);
    if (!file.isFile() || program.isEmpty())
        return std::nullopt;
    QProcess probe;
    // Error messages stay on their own channel, so they cannot mix with the lines parsed from
    // standard output.
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.setStandardInputFile(QProcess::nullDevice());
    // "file:" keeps a name that begins with "-" or names a protocol a plain file.
    probe.start(program, QStringList{QStringLiteral("-v"), QStringLiteral("error")} + options
                             + QStringList{QStringLiteral("-of"), QStringLiteral("default=nw=1"),
                                           QStringLiteral("file:") + file.absoluteFilePath()});
    // This is also false when the process could not be started, so the warning covers that case
    // too.
    if (!probe.waitForFinished(kTimeLimitMs)) {
        qWarning("No answer from %s about %s", qUtf8Printable(mProgram), qUtf8Printable(path));
        // The second wait lets the killed process end before the local QProcess is destroyed.
        probe.kill();
        probe.waitForFinished();
        return std::nullopt;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
}

namespace {

std::optional<qint64> millisecondsOf(const QString& seconds)
{
    bool ok = false;
    const double value = seconds.toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0 ? std::optional<qint64>(std::llround(value * 1000)) : std::nullopt;
}

}  // namespace

std::optional<QLMovieFileProbe::Facts> QLMovieFileProbe::facts(const QString& path) const
{
    const std::optional<QStringList> lines =
        probe(path, {QStringLiteral("-select_streams"), QStringLiteral("v"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_type,width,height:format=duration")});
    if (!lines)
        return std::nullopt;
    bool video = false;
    Facts facts;
    // Width and height are taken only while still unset, so the first stream with a positive value
    // wins: 640x360 followed by 1920x1080 stays 640x360. An unreadable duration becomes 0 and does
    // not make the movie unplayable.
    for (const QString& line : *lines) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        if (key == QLatin1String("codec_type") && value == QLatin1String("video"))
            video = true;
        else if (key == QLatin1String("width") && facts.pictureSize.width() <= 0)
            facts.pictureSize.setWidth(value.toInt());
        else if (key == QLatin1String("height") && facts.pictureSize.height() <= 0)
            facts.pictureSize.setHeight(value.toInt());
        else if (key == QLatin1String("duration"))
            facts.durationMs = millisecondsOf(value).value_or(0);
    }
    if (!video)
        return std::nullopt;
    return facts;
}

std::optional<qint64> QLMovieFileProbe::durationMs(const QString& path) const
{
    const std::optional<QStringList> lines =
        probe(path, {QStringLiteral("-show_entries"), QStringLiteral("format=duration")});
    if (!lines)
        return std::nullopt;
    for (const QString& line : *lines)
        if (line.startsWith(QLatin1String("duration=")))
            return millisecondsOf(line.section(QLatin1Char('='), 1));
    return std::nullopt;
}

void QLMovieFileProbe::registerWithCanvas()
{
    // Static, because the canvas is handed its address; a second call registers the same object
    // again.
    static QLMovieFileProbe probe;
    QLMovieFileCheck::setShared(&probe);
}
