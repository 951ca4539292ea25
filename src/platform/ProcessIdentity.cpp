#include "platform/ProcessIdentity.h"

#include <QFile>
#include <QStringList>

#include <cerrno>

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

// Field 22 of /proc/<pid>/stat; 0 when the process is not there. The command name (field 2)
// may hold spaces and brackets: the fields after it follow its last ')'.
quint64 startTimeOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    // Field 3 (the state) is the first after the name: field 22 is the 20th.
    constexpr qsizetype kStartTimeIndex = 22 - 3;
    return fields.size() > kStartTimeIndex ? fields[kStartTimeIndex].toULongLong() : 0;
}

}  // namespace

ProcessIdentity ProcessIdentity::current()
{
    const qint64 pid = ::getpid();
    return {pid, startTimeOf(pid)};
}

ProcessIdentity ProcessIdentity::fromString(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(' '));
    bool pidRead = false;
    bool startRead = false;
    if (parts.size() != 2)
        return {};
    const qint64 pid = parts[0].toLongLong(&pidRead);
    const quint64 start = parts[1].toULongLong(&startRead);
    if (!pidRead || !startRead || pid <= 0)
        return {};
    return {pid, start};
}

QString ProcessIdentity::toString() const
{
    return QStringLiteral("%1 %2").arg(pid).arg(startTime);
}

bool ProcessIdentity::isRunning() const
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return false;
    // Without a start time to compare (no /proc) a live pid counts as the same process.
    const quint64 start = startTimeOf(pid);
    return startTime == 0 || start == 0 || start == startTime;
}

}  // namespace platform
