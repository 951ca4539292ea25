/*
 * Appends plain ASCII lines to a log file, indented by level. The logging methods meet in
 * writeLine(), which drops null text and does nothing once the file is closed. logLine() writes
 * through the global logger and does nothing until one is set.
 */
#include "scanrelay/QLLogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <mutex>

std::unique_ptr<QLLogger> gLogger;

namespace {

// One lock for all loggers, so lines from two of them on the same file do not mix.
std::mutex& fileLogLock()
{
    static std::mutex lock;
    return lock;
}

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

}  // namespace

std::unique_ptr<QLLogger> QLLogger::initWithPath(const QString& path)
{
    QString file = path;
    if (file.isEmpty())
        file = QStringLiteral("~/Documents/LOG__%1_%2.log")
                   .arg(QFileInfo(QCoreApplication::applicationDirPath()).fileName(),
                        QDate::currentDate().toString(Qt::ISODate));
    if (file.startsWith(QLatin1Char('~')))
        file = QDir::homePath() + file.mid(1);
    // The file must exist beforehand; neither this check nor the r+b mode creates it.
    if (!QFileInfo(file).isFile())
        return nullptr;
    std::FILE* handle = std::fopen(QFile::encodeName(file).constData(), "r+b");
    if (!handle)
        return nullptr;
    return std::unique_ptr<QLLogger>(new QLLogger(handle));
}

QLLogger::~QLLogger()
{
    closeLog();
}

int QLLogger::adjustLevel(int level)
{
    return std::clamp(level, 0, 10);
}

void QLLogger::log(const QString& text)
{
    writeLine(text, m_level);
}

void QLLogger::logAtLevel(const QString& text, int level)
{
    writeLine(text, level);
}

void QLLogger::logHBar(int count)
{
    if (!m_logEnabled)
        return;
    for (int bar = 0; bar < count; ++bar)
        writeLine(QString(64, QLatin1Char('=')), 0);
}

void QLLogger::logTimeStamp()
{
    // The text's own line break and the one writeLine() adds leave an empty line after the entry.
    if (m_logEnabled)
        log(QStringLiteral("Time: %1\n").arg(now()));
}

void QLLogger::logWithTimeStamp(const QString& text)
{
    if (m_logEnabled)
        log(QStringLiteral("Time: %1 ::::: %2\n").arg(now(), text));
}

void QLLogger::forceLog(const QString& text)
{
    const bool enabled = m_logEnabled;
    m_logEnabled = true;
    log(text);
    m_logEnabled = enabled;
}

void QLLogger::indentIncrease()
{
    // Saves the old level itself, so indentDecrease() restores it whatever was set in between.
    m_logLevelStack.push_front(m_level);
    advanceLogLevel(1);
}

void QLLogger::indentDecrease()
{
    if (m_logLevelStack.empty())
        return;
    m_level = m_logLevelStack.front();
    m_logLevelStack.pop_front();
}

void QLLogger::closeLog()
{
    if (m_FileHandle)
        std::fclose(m_FileHandle);
    m_FileHandle = nullptr;
    m_logLevelStack.clear();
}

void QLLogger::writeLine(const QString& text, int level)
{
    if (text.isNull() || !m_FileHandle)
        return;
    // Level 3 indents by 6 spaces; levels above 10 stay at 20 spaces, negative ones at none.
    const QString line = QString(2 * adjustLevel(level), QLatin1Char(' ')) + text + QLatin1Char('\n');
    // One character beyond ASCII drops the whole line; what passes takes one byte per character.
    if (std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 0x7f; }))
        return;
    const QByteArray bytes = line.toLatin1();
    const std::lock_guard<std::mutex> hold(fileLogLock());
    // The file opens at its start, and another writer may have added to it since the last line.
    std::fseek(m_FileHandle, 0, SEEK_END);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), m_FileHandle);
    std::fflush(m_FileHandle);
}

void logLine(const QString& text, bool bar)
{
    if (!gLogger)
        return;
    if (bar)
        gLogger->logHBar(1);
    gLogger->log(text);
}
