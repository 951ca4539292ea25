#pragma once

// Waiting on the event loop, collecting log lines and reading archive keys.

#include "DrawablesRegistry.h"
#include "platform/ArchiveFormat.h"
#include "platform/KeyedArchiver.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QStringList>

#include <functional>

// Runs the event loop until the condition holds or ten seconds have passed.
inline bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Collects the warnings logged, from any thread, while it lives.
class LogCapture {
public:
    LogCapture()
    {
        sCurrent = this;
        mPrevious = qInstallMessageHandler(record);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(mPrevious);
        sCurrent = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker locker(&mLock);
        return mLines;
    }
    int countContaining(const QString& text) const { return int(lines().filter(text).size()); }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker locker(&sCurrent->mLock);
        sCurrent->mLines.append(message);
    }

    static inline LogCapture* sCurrent = nullptr;
    QtMessageHandler mPrevious = nullptr;
    mutable QMutex mLock;
    QStringList mLines;
};

// The keys the object writes into its own archive entry.
inline QStringList archivedKeys(const platform::Archivable& object)
{
    namespace fmt = platform::archive_format;
    const QCborMap archive = QCborValue::fromCbor(platform::KeyedArchiver::archivedData(drawablesRegistry(), object)).toMap();
    QStringList keys;
    for (const auto& [key, value] : archive.value(fmt::objectsKey()).toArray().at(0).toMap())
        keys.append(key.toString());
    return keys;
}
