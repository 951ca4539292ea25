/*
 * Carries named notifications between programs as signals on the D-Bus session bus, with a local
 * centre that holds the observers. With a bus, post only sends the signal, and the receiver passes
 * it to the local centre when it comes back. Without one, post goes straight to the local centre.
 * The choice is made once, when the receiver is constructed.
 */
#include "platform/DistributedCenter.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QObject>

#include <algorithm>

namespace platform {

const char* const DistributedCenter::kObjectPath = "/org/halvern/Quillora/DistributedNotifications";
const char* const DistributedCenter::kInterface = "org.halvern.Quillora.DistributedNotifications";
const char* const DistributedCenter::kSignal = "Notification";

namespace {

// Numbers, truth values, text and lists of text; nested containers arrive as bus arguments.
bool isPlainValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Hands the bus signals of every sender to the local centre.
class DistributedCenter::BusReceiver : public QObject {
    Q_OBJECT
public:
    BusReceiver(NotificationCenter& local, Transport transport) : mLocal(local)
    {
        if (transport == Transport::InProcess)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The empty service name accepts any sender. The slot is looked up by its text at run
        // time, so a changed name or signature of deliver still compiles but no longer connects.
        mConnected = bus.isConnected()
                     && bus.connect(QString(), QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
                                    QString::fromLatin1(kSignal), this, SLOT(deliver(QString, QVariantMap)));
    }

    bool isConnected() const { return mConnected; }

public slots:
    // Other programs are outside input: only a name with a map of plain values gets through.
    void deliver(const QString& name, const QVariantMap& userInfo)
    {
        // One value of another type drops the whole notification, not just that value.
        if (name.isEmpty() || !std::all_of(userInfo.begin(), userInfo.end(), isPlainValue))
            return;
        mLocal.post(name, nullptr, userInfo);
    }

private:
    NotificationCenter& mLocal;
    bool mConnected = false;
};

// The receiver keeps a reference to mLocal, so mLocal must stay declared before mReceiver: it is
// then built first and destroyed last.
DistributedCenter::DistributedCenter(Transport transport)
    : mReceiver(std::make_unique<BusReceiver>(mLocal, transport))
{
}

// Defined here because unique_ptr needs the complete BusReceiver to delete it.
DistributedCenter::~DistributedCenter() = default;

DistributedCenter& DistributedCenter::defaultCenter()
{
    // Never deleted, so objects destroyed at program exit can still reach it.
    static DistributedCenter* const center = new DistributedCenter(Transport::SessionBusWhenPresent);
    return *center;
}

ObserverToken DistributedCenter::addObserver(const QString& name, NotificationCallback callback)
{
    return mLocal.addObserver(name, nullptr, std::move(callback));
}

void DistributedCenter::post(const QString& name, const QVariantMap& userInfo)
{
    if (!usesSessionBus()) {
        mLocal.post(name, nullptr, userInfo);
        return;
    }
    // This program's observers are served by the returning signal; a local post here as well would
    // call them twice.
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
                                                     QString::fromLatin1(kSignal));
    signal << name << userInfo;
    if (!QDBusConnection::sessionBus().send(signal)) {
        qWarning("distributed notification %s not sent: %s", qPrintable(name),
                 qPrintable(QDBusConnection::sessionBus().lastError().message()));
        // Nothing went out, so no signal will return; at least this program's observers are told,
        // before post returns.
        mLocal.post(name, nullptr, userInfo);
    }
}

void DistributedCenter::waitUntilPosted()
{
    if (!usesSessionBus())
        return;
    // The bus answers a call only after the messages sent before it.
    const QDBusMessage ping =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // Waits at most 5 seconds. Block mode runs no event loop, so signals arriving meanwhile reach
    // observers only later.
    QDBusConnection::sessionBus().call(ping, QDBus::Block, 5000);
}

bool DistributedCenter::usesSessionBus() const
{
    return mReceiver->isConnected();
}

}  // namespace platform

#include "DistributedCenter.moc"
