#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace platform {

struct Notification {
    QString name;
    const void* sender = nullptr;
    QVariantMap userInfo;
};

using NotificationCallback = std::function<void(const Notification&)>;

class NotificationRegistry;

// Keeps one observer registered; destroying or resetting it removes the observer.
// Safe to destroy after its centre, and while the centre is delivering.
class ObserverToken {
public:
    ObserverToken() = default;
    ObserverToken(std::weak_ptr<NotificationRegistry> registry, quint64 id);
    ~ObserverToken();
    ObserverToken(ObserverToken&& other) noexcept;
    ObserverToken& operator=(ObserverToken&& other) noexcept;
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;

    void reset();
    bool isActive() const { return mId != 0; }

private:
    std::weak_ptr<NotificationRegistry> mRegistry;
    quint64 mId = 0;
};

// Synchronous notification centre. An empty name observes every name; a null sender
// observes every sender. A post finds its observers through an index by name and sender,
// so it costs what its own observers cost, however many others are registered. Observers are called in the order they were added; observers
// added or removed while a notification is delivered take effect for later posts only
// (a removed observer is never called again, even within the current post).
class NotificationCenter {
public:
    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    [[nodiscard]] ObserverToken addObserver(const QString& name, const void* sender,
                                            NotificationCallback callback);
    void post(const QString& name, const void* sender = nullptr, const QVariantMap& userInfo = {});

private:
    std::shared_ptr<NotificationRegistry> mRegistry;
};

}  // namespace platform
