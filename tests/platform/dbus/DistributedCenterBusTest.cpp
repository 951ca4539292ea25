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
    OtherProgram() : mBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other-program")))
    {
        mBus.connect(QString(), QString::fromLatin1(DistributedCenter::kObjectPath),
                     QString::fromLatin1(DistributedCenter::kInterface), QString::fromLatin1(DistributedCenter::kSignal),
                     this, SLOT(heard(QString, QVariantMap)));
    }
    ~OtherProgram() override { QDBusConnection::disconnectFromBus(QStringLiteral("other-program")); }

    void post(const QString& name)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DistributedCenter::kObjectPath),
                                                         QString::fromLatin1(DistributedCenter::kInterface),
                                                         QString::fromLatin1(DistributedCenter::kSignal));
        signal << name << QVariantMap();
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
    ASSERT_TRUE(center.usesSessionBus());
    OtherProgram other;
    QStringList heardHere;
    platform::ObserverToken token =
        center.addObserver(QStringLiteral("showDock"), [&](const platform::Notification& note) { heardHere << note.name; });
    center.post(QStringLiteral("showDock"));
    EXPECT_TRUE(waitFor([&] { return other.names.contains(QStringLiteral("showDock")); }));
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

}  // namespace

#include "DistributedCenterBusTest.moc"
