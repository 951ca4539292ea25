#pragma once

#include <QString>

namespace platform {

// A running process told apart from a later one that reuses its number: its pid and the
// time it started, in clock ticks after boot. As text: "<pid> <start>".
struct ProcessIdentity {
    qint64 pid = 0;
    quint64 startTime = 0;

    static ProcessIdentity current();
    // The identity written by toString(); a zero pid for anything else.
    static ProcessIdentity fromString(const QString& text);
    QString toString() const;
    // The process still runs: its pid is taken by a process that started at the same time
    // (or, when start times cannot be read, by any process).
    bool isRunning() const;
};

}  // namespace platform
