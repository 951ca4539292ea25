/*
 * Lets one running program receive the files of later calls over D-Bus. claimOrHandOver tries to
 * take the service name, and if it is taken sends the paths to openFiles in the owner, which
 * filters them through acceptedPaths before its handler sees them.
 */
#include "shell/QLInstanceHandOver.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>

#include <algorithm>

QLInstanceHandOver::QLInstanceHandOver(QDBusConnection bus) : mBus(std::move(bus)) {}

QLInstanceHandOver::~QLInstanceHandOver()
{
    if (mOwnsName) {
        mBus.unregisterObject(QString::fromLatin1(kObjectPath));
        mBus.unregisterService(QString::fromLatin1(kServiceName));
    }
}

QLInstanceHandOver::Role QLInstanceHandOver::claimOrHandOver(const QStringList& paths)
{
    if (!mBus.isConnected())
        return Role::Alone;
    // The bus grants a name to one connection, so of two programs starting together only one
    // becomes First.
    if (mBus.registerService(QString::fromLatin1(kServiceName))) {
        mOwnsName = mBus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportScriptableSlots);
        return Role::First;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kServiceName), QString::fromLatin1(kObjectPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("openFiles"));
    call << paths;
    // The owner may be this very process (tests): its replies need the event loop.
    const QDBusMessage reply = mBus.call(call, QDBus::BlockWithGui, kCallTimeoutMs);
    // An error or a timeout gives Alone, so the caller knows its files were not confirmed as
    // taken.
    return reply.type() == QDBusMessage::ReplyMessage ? Role::HandedOver : Role::Alone;
}

QStringList QLInstanceHandOver::acceptedPaths(const QStringList& message)
{
    QStringList accepted;
    for (const QString& path : message) {
        // Only accepted paths count towards the limit: 300 paths with 50 unusable ones give 250.
        if (accepted.size() == kMostFiles)
            break;
        const bool hasControl =
            std::any_of(path.cbegin(), path.cend(), [](QChar character) { return character.category() == QChar::Other_Control; });
        if (path.size() > kLongestPath || hasControl || !path.startsWith(QLatin1Char('/')))
            continue;
        // "/a/../b" is passed on as "/b".
        accepted << QDir::cleanPath(path);
    }
    return accepted;
}

void QLInstanceHandOver::openFiles(const QStringList& paths)
{
    // Without a handler the message is dropped.
    if (mFilesHandler)
        mFilesHandler(acceptedPaths(paths));
}
