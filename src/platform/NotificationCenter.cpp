#include "platform/NotificationCenter.h"

#include "platform/Precondition.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

class NotificationRegistry {
public:
    struct Observer {
        QString name;
        const void* sender;
        std::shared_ptr<const NotificationCallback> callback;
    };

    quint64 add(Observer observer)
    {
        std::lock_guard lock(mMutex);
        const quint64 id = ++mLastId;
        mObservers.emplace(id, std::move(observer));
        return id;
    }

    void remove(quint64 id)
    {
        std::shared_ptr<const NotificationCallback> released;
        {
            std::lock_guard lock(mMutex);
            auto found = mObservers.find(id);
            if (found == mObservers.end())
                return;
            released = std::move(found->second.callback);
            mObservers.erase(found);
        }
        // The callback (and what it captured) is released outside the lock.
    }

    std::vector<std::pair<quint64, std::shared_ptr<const NotificationCallback>>>
    matching(const QString& name, const void* sender) const
    {
        std::lock_guard lock(mMutex);
        std::vector<std::pair<quint64, std::shared_ptr<const NotificationCallback>>> result;
        for (const auto& [id, observer] : mObservers) {
            if ((observer.name.isEmpty() || observer.name == name)
                && (!observer.sender || observer.sender == sender))
                result.emplace_back(id, observer.callback);
        }
        return result;
    }

    bool contains(quint64 id) const
    {
        std::lock_guard lock(mMutex);
        return mObservers.count(id) != 0;
    }

private:
    mutable std::mutex mMutex;
    std::map<quint64, Observer> mObservers;
    quint64 mLastId = 0;
};

ObserverToken::ObserverToken(std::weak_ptr<NotificationRegistry> registry, quint64 id)
    : mRegistry(std::move(registry)), mId(id)
{
}

ObserverToken::~ObserverToken()
{
    reset();
}

ObserverToken::ObserverToken(ObserverToken&& other) noexcept
    : mRegistry(std::move(other.mRegistry)), mId(std::exchange(other.mId, 0))
{
}

ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept
{
    if (this != &other) {
        reset();
        mRegistry = std::move(other.mRegistry);
        mId = std::exchange(other.mId, 0);
    }
    return *this;
}

void ObserverToken::reset()
{
    if (mId == 0)
        return;
    if (auto registry = mRegistry.lock())
        registry->remove(mId);
    mRegistry.reset();
    mId = 0;
}

NotificationCenter::NotificationCenter() : mRegistry(std::make_shared<NotificationRegistry>())
{
}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

ObserverToken NotificationCenter::addObserver(const QString& name, const void* sender,
                                              NotificationCallback callback)
{
    QL_PRECONDITION(callback);
    const quint64 id = mRegistry->add(
        {name, sender, std::make_shared<const NotificationCallback>(std::move(callback))});
    return ObserverToken(mRegistry, id);
}

void NotificationCenter::post(const QString& name, const void* sender, const QVariantMap& userInfo)
{
    const Notification notification{name, sender, userInfo};
    // Keep the registry alive even if an observer destroys this centre.
    const std::shared_ptr<NotificationRegistry> registry = mRegistry;
    for (const auto& [id, callback] : registry->matching(name, sender)) {
        if (registry->contains(id))
            (*callback)(notification);
    }
}

}  // namespace platform
