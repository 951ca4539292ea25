#include "media/QLMovieFileProbe.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool QLMovieFileProbe::canInitWithFile(const QString& path) const
{
    const QFileInfo file(path);
    const QString program = QStandardPaths::findExecutable(mProgram);
    if (!file.isFile() || program.isEmpty())
        return false;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.setStandardInputFile(QProcess::nullDevice());
    // "file:" keeps a name that begins with "-" or names a protocol a plain file.
    probe.start(program, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                          QStringLiteral("v"), QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type"),
                          QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                          QStringLiteral("file:") + file.absoluteFilePath()});
    if (!probe.waitForFinished(kTimeLimitMs)) {
        qWarning("No answer from %s about %s", qUtf8Printable(mProgram), qUtf8Printable(path));
        probe.kill();
        probe.waitForFinished();
        return false;
    }
    return probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0
           && QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n')).contains(QStringLiteral("video"));
}

void QLMovieFileProbe::registerWithCanvas()
{
    static QLMovieFileProbe probe;
    QLMovieFileCheck::setShared(&probe);
}
