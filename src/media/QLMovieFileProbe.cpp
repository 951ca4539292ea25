#include "media/QLMovieFileProbe.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

bool QLMovieFileProbe::canInitWithFile(const QString& path) const
{
    return facts(path).has_value();
}

std::optional<QLMovieFileProbe::Facts> QLMovieFileProbe::facts(const QString& path) const
{
    const QFileInfo file(path);
    const QString program = QStandardPaths::findExecutable(mProgram);
    if (!file.isFile() || program.isEmpty())
        return std::nullopt;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.setStandardInputFile(QProcess::nullDevice());
    // "file:" keeps a name that begins with "-" or names a protocol a plain file.
    probe.start(program, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                          QStringLiteral("v"), QStringLiteral("-show_entries"),
                          QStringLiteral("stream=codec_type,width,height:format=duration"), QStringLiteral("-of"),
                          QStringLiteral("default=nw=1"), QStringLiteral("file:") + file.absoluteFilePath()});
    if (!probe.waitForFinished(kTimeLimitMs)) {
        qWarning("No answer from %s about %s", qUtf8Printable(mProgram), qUtf8Printable(path));
        probe.kill();
        probe.waitForFinished();
        return std::nullopt;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    bool video = false;
    Facts facts;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        if (key == QLatin1String("codec_type") && value == QLatin1String("video"))
            video = true;
        else if (key == QLatin1String("width") && facts.pictureSize.width() <= 0)
            facts.pictureSize.setWidth(value.toInt());
        else if (key == QLatin1String("height") && facts.pictureSize.height() <= 0)
            facts.pictureSize.setHeight(value.toInt());
        else if (key == QLatin1String("duration") && std::isfinite(value.toDouble()))
            facts.durationMs = qint64(std::llround(value.toDouble() * 1000));
    }
    if (!video)
        return std::nullopt;
    return facts;
}

void QLMovieFileProbe::registerWithCanvas()
{
    static QLMovieFileProbe probe;
    QLMovieFileCheck::setShared(&probe);
}
