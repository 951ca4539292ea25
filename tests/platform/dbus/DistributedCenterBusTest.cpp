/*
 * Tests the distributed center over a real session bus, with a second connection in the same
 * process playing another program. Posts must reach both sides, and only well-formed ones with
 * plain values may come in from outside. Delivery is asynchronous, so a test posts and then
 * processes events until the expected result shows or time runs out. The observers and the other
 * program must be set up before a post, because a bus signal is not kept for later listeners.
 */
#include "platform/DistributedCenter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace {

using platform::DistributedCenter;

// Signals reach the objects of this thread only while its events are processed, so sleeping here
// would wait in vain. The condition is tested once more at the end, in case the last pass
// fulfilled it just as the five seconds ran out.
bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Another program on the same bus, seen through a connection of its own.
class OtherProgram : public QObject {
    Q_OBJECT
public:
    // The connection name makes this separate from the default session connection, so the bus sees
    // two participants.
    OtherProgram() : mBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other-program")))
    {
        // The empty service name accepts the signal from any sender.
        mBus.connect(QString(), QString::fromLatin1(DistributedCenter::kObjectPath),
                     QString::fromLatin1(DistributedCenter::kInterface), QString::fromLatin1(DistributedCenter::kSignal),
                     this, SLOT(heard(QString, QVariantMap)));
    }
    // Signals still queued for this object hold the connection: drop them while it is open.
    ~OtherProgram() override
    {
        mBus.disconnect(QString(), QString::fromLatin1(DistributedCenter::kObjectPath),
                        QString::fromLatin1(DistributedCenter::kInterface),
                        QString::fromLatin1(DistributedCenter::kSignal), this, SLOT(heard(QString, QVariantMap)));
        QCoreApplication::removePostedEvents(this);
        // Releases the name, so the next test can open a connection under it again.
        QDBusConnection::disconnectFromBus(QStringLiteral("other-program"));
    }

    void post(const QString& name, const QVariantMap& userInfo = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DistributedCenter::kObjectPath),
                                                         QString::fromLatin1(DistributedCenter::kInterface),
                                                         QString::fromLatin1(DistributedCenter::kSignal));
        // The order and types of the arguments must match the slot's signature, QString and then
        // QVariantMap, or Qt does not deliver the signal to it.
        signal << name << userInfo;
        mBus.send(signal);
    }

    QStringList names;

public slots:
    void heard(const QString& name, const QVariantMap&) { names << name; }

private:
    QDBusConnection mBus;
};

TEST(DistributedCenterOnTheBus, PostsReachOtherProgramsAndThisOne)
{
    DistributedCenter& center = DistributedCenter::defaultCenter();
    // Without a session bus the posts could not reach the other program, so the test stops here.
    ASSERT_TRUE(center.usesSessionBus());
    OtherProgram other;
    QStringList heardHere;
    platform::ObserverToken token =
        center.addObserver(QStringLiteral("showDock"), [&](const platform::Notification& note) { heardHere << note.name; });
    center.post(QStringLiteral("showDock"));
    EXPECT_TRUE(waitFor([&] { return other.names.contains(QStringLiteral("showDock")); }));
    // Waited for separately, so it does not matter which side hears the post first.
    EXPECT_TRUE(waitFor([&] { return heardHere.size() == 1; }));
}

TEST(DistributedCenterOnTheBus, PostsOfOtherProgramsReachObservers)
{
    OtherProgram other;
    QStringList heard;
    platform::ObserverToken token = DistributedCenter::defaultCenter().addObserver(
        QStringLiteral("ShowChildWindows"), [&](const platform::Notification& note) { heard << note.name; });
    other.post(QStringLiteral("ShowChildWindows"));
    EXPECT_TRUE(waitFor([&] { return heard == QStringList{QStringLiteral("ShowChildWindows")}; }));
}

TEST(DistributedCenterOnTheBus, OnlyPlainValuesFromOtherProgramsGetThrough)
{
    OtherProgram other;
    QList<QVariantMap> heard;
    platform::ObserverToken token = DistributedCenter::defaultCenter().addObserver(
        QStringLiteral("documentSelected"), [&](const platform::Notification& note) { heard << note.userInfo; });
    // The first three posts must be dropped: one has a map inside the map, one a list of mixed
    // values, and one an empty name.
    other.post(QStringLiteral("documentSelected"),
               {{QStringLiteral("nested"), QVariantMap{{QStringLiteral("docID"), 1}}}});
    other.post(QStringLiteral("documentSelected"), {{QStringLiteral("list"), QVariantList{1, QStringLiteral("a")}}});
    other.post(QString(), {{QStringLiteral("docID"), 2}});
    const QVariantMap plain{{QStringLiteral("docID"), 3},
                            {QStringLiteral("docs"), QStringList{QStringLiteral("Fractions"), QStringLiteral("Maps")}}};
    // Sent last on the same connection. The bus keeps the order of one sender's messages, so once
    // this arrives the three before it have been dealt with, and the list can be compared without
    // a further wait.
    other.post(QStringLiteral("documentSelected"), plain);
    ASSERT_TRUE(waitFor([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QList<QVariantMap>{plain});
}

}  // namespace

#include "DistributedCenterBusTest.moc"
