#pragma once
// The scan log: indented plain-text lines appended to a log file that must already exist.
#include <QString>

#include <cstdio>
#include <list>
#include <memory>

class QLLogger {
public:
    // No logger when the file does not exist; an empty path names a dated file in ~/Documents.
    static std::unique_ptr<QLLogger> initWithPath(const QString& path);
    ~QLLogger();
    QLLogger(const QLLogger&) = delete;
    QLLogger& operator=(const QLLogger&) = delete;

    void log(const QString& text);
    void logAtLevel(const QString& text, int level);
    void logHBar(int count);
    void logTimeStamp();
    void logWithTimeStamp(const QString& text);
    void forceLog(const QString& text);

    bool logEnabled() const { return m_logEnabled; }
    void setLogEnabled(bool enabled) { m_logEnabled = enabled; }
    int logLevel() const { return m_level; }
    void setLogLevel(int level) { m_level = adjustLevel(level); }
    void advanceLogLevel(int delta) { setLogLevel(m_level + delta); }
    static int adjustLevel(int level);
    void indentIncrease();
    void indentDecrease();
    void closeLog();

private:
    explicit QLLogger(std::FILE* file) : m_FileHandle(file) {}
    void writeLine(const QString& text, int level);

    std::FILE* m_FileHandle;
    bool m_logEnabled = true;
    int m_level = 0;
    std::list<int> m_logLevelStack;
};

// The process's logger; null when the log file does not exist.
extern std::unique_ptr<QLLogger> gLogger;

// A line to the process's logger when there is one, after a bar line when asked.
void logLine(const QString& text, bool bar = false);
