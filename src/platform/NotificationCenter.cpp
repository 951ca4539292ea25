#include "platform/NotificationCenter.h"

#include "platform/Precondition.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class NotificationRegistry {
public:
    struct Observer {
        const void* sender;
        std::shared_ptr<const NotificationCallback> callback;
    };
    using Matches = std::vector<std::pair<quint64, std::shared_ptr<const NotificationCallback>>>;

    quint64 add(const QString& name, Observer observer)
    {
        std::lock_guard lock(mMutex);
        const quint64 id = ++mLastId;
        Observers& observers = mByName[name];
        observers.emplace_hint(observers.end(), id, std::move(observer));
        mOwners.emplace(id, &observers);
        if (name.isEmpty())
            mEveryName = &observers;
        // A name looked up before it was observed finds its new list.
        mLastName = QString();
        mLastObservers = nullptr;
        return id;
    }

    void remove(quint64 id)
    {
        std::shared_ptr<const NotificationCallback> released;
        {
            std::lock_guard lock(mMutex);
            auto owner = mOwners.find(id);
            if (owner == mOwners.end())
                return;
            Observers& observers = *owner->second;
            auto found = observers.find(id);
            released = std::move(found->second.callback);
            observers.erase(found);
            mOwners.erase(owner);
        }
        // The callback (and what it captured) is released outside the lock.
    }

    // The observers of `name` and those of every name, in the order they were added.
    Matches matching(const QString& name, const void* sender) const
    {
        std::lock_guard lock(mMutex);
        Matches result;
        const bool forEveryName = addMatching(result, mEveryName, sender);
        const bool forThisName = !name.isEmpty() && addMatching(result, observersOf(name), sender);
        if (forEveryName && forThisName)
            std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return result;
    }

    bool contains(quint64 id) const
    {
        std::lock_guard lock(mMutex);
        return mOwners.count(id) != 0;
    }

private:
    // By id, which is the order of addition.
    using Observers = std::map<quint64, Observer>;

    struct NameHash {
        std::size_t operator()(const QString& name) const { return qHash(name); }
    };

    // The list of a name that is not empty; null when the name was never observed.
    const Observers* observersOf(const QString& name) const
    {
        // Posts mostly repeat a name, which compares quicker than it hashes.
        if (name != mLastName) {
            const auto found = mByName.find(name);
            mLastName = name;
            mLastObservers = found != mByName.end() ? &found->second : nullptr;
        }
        return mLastObservers;
    }

    // Adds the observers that take `sender`; false when there are none at all.
    static bool addMatching(Matches& result, const Observers* observers, const void* sender)
    {
        if (observers == nullptr || observers->empty())
            return false;
        for (const auto& [id, observer] : *observers)
            if (!observer.sender || observer.sender == sender)
                result.emplace_back(id, observer.callback);
        return true;
    }

    mutable std::mutex mMutex;
    // Posts look observers up by name; those of the empty name observe every name. A name
    // once observed keeps its (possibly empty) list, so that observers come and go cheaply.
    std::unordered_map<QString, Observers, NameHash> mByName;
    // Each observer's list, by id (the lists stay in place as the table grows).
    std::unordered_map<quint64, Observers*> mOwners;
    // The list of the empty name, and the name the last post looked up with its list.
    const Observers* mEveryName = nullptr;
    mutable QString mLastName;
    mutable const Observers* mLastObservers = nullptr;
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
    const quint64 id =
        mRegistry->add(name, {sender, std::make_shared<const NotificationCallback>(std::move(callback))});
    return ObserverToken(mRegistry, id);
}

void NotificationCenter::post(const QString& name, const void* sender, const QVariantMap& userInfo)
{
    const NotificationRegistry::Matches matches = mRegistry->matching(name, sender);
    if (matches.empty())
        return;
    // Keep the registry alive even if an observer destroys this centre.
    const std::shared_ptr<NotificationRegistry> registry = mRegistry;
    const Notification notification{name, sender, userInfo};
    for (const auto& [id, callback] : matches) {
        if (registry->contains(id))
            (*callback)(notification);
    }
}

}  // namespace platform
