#pragma once

#include "platform/NotificationCenter.h"

#include <QString>
#include <QVariantMap>

#include <memory>

namespace platform {

// Notifications between programs of the user. On the D-Bus session bus when there is
// one: every post is a signal that reaches every observing program, this one included,
// from the event loop. Without a bus, posts reach this program's observers at once.
// Observers see a null sender. Main thread only.
class DistributedCenter {
public:
    enum class Transport { SessionBusWhenPresent, InProcess };

    // The program's centre: on the session bus when there is one.
    static DistributedCenter& defaultCenter();

    explicit DistributedCenter(Transport transport);
    ~DistributedCenter();
    DistributedCenter(const DistributedCenter&) = delete;
    DistributedCenter& operator=(const DistributedCenter&) = delete;

    [[nodiscard]] ObserverToken addObserver(const QString& name, NotificationCallback callback);
    void post(const QString& name, const QVariantMap& userInfo = {});

    // Returns once the bus has every post sent so far (a program that quits after posting).
    void waitUntilPosted();

    // True when posts travel over the session bus.
    bool usesSessionBus() const;

    // The bus object path, interface and signal name of the posts.
    static const char* const kObjectPath;
    static const char* const kInterface;
    static const char* const kSignal;

private:
    class BusReceiver;
    NotificationCenter mLocal;
    std::unique_ptr<BusReceiver> mReceiver;
};

}  // namespace platform
