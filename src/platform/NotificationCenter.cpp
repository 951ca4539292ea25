/*
 * Delivers notifications synchronously to callbacks indexed by name and sender. The centre owns a
 * mutex-guarded registry that its tokens hold weakly, so a token may outlive the centre. A post
 * copies the matching callbacks under the lock, then calls them with the lock released, checking
 * before each call that its id is still registered.
 */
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
    using Callback = std::shared_ptr<const NotificationCallback>;
    using Matches = std::vector<std::pair<quint64, Callback>>;

    quint64 add(const QString& name, const void* sender, Callback callback)
    {
        std::lock_guard lock(mMutex);
        const quint64 id = ++mLastId;
        // mOwners keeps this address. It stays valid because std::unordered_map does not move its
        // elements when it rehashes, and no list is ever erased from mByKey.
        Observers& observers = mByKey[Key{name, sender}];
        // Ids only grow, so the new one belongs at the end and the hint spares a search.
        observers.emplace_hint(observers.end(), id, std::move(callback));
        mOwners.emplace(id, &observers);
        return id;
    }

    void remove(quint64 id)
    {
        // Destroying a callback can run destructors of what it captured, such as a token that
        // calls remove() again; under the non-recursive mutex that would deadlock.
        Callback released;
        {
            std::lock_guard lock(mMutex);
            auto owner = mOwners.find(id);
            if (owner == mOwners.end())
                return;
            Observers& observers = *owner->second;
            // Needs no check for end(): an id enters and leaves both maps under one lock.
            auto found = observers.find(id);
            released = std::move(found->second);
            observers.erase(found);
            mOwners.erase(owner);
        }
        // The callback (and what it captured) is released outside the lock.
    }

    // The observers of `name` (or of every name) for `sender` (or for every sender),
    // in the order they were added.
    Matches matching(const QString& name, const void* sender) const
    {
        std::lock_guard lock(mMutex);
        Matches result;
        int lists = 0;
        const auto addList = [&](const QString& observedName, const void* observedSender) {
            const auto found = mByKey.find(Key{observedName, observedSender});
            if (found == mByKey.end() || found->second.empty())
                return;
            ++lists;
            for (const auto& [id, callback] : found->second)
                result.emplace_back(id, callback);
        };
        // Up to four lists match a post. The tests on sender and name keep a list from being added
        // twice: with a null sender, the second call would repeat the first.
        addList({}, nullptr);
        if (sender)
            addList({}, sender);
        if (!name.isEmpty()) {
            addList(name, nullptr);
            if (sender)
                addList(name, sender);
        }
        // One list is already in id order. Several are joined end to end, so ids 1, 4 from one and
        // 2 from another must become 1, 2, 4.
        if (lists > 1)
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
    using Observers = std::map<quint64, Callback>;

    // An observed name (empty: every name) and sender (null: every sender).
    struct Key {
        QString name;
        const void* sender;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return qHashMulti(0, key.name, key.sender); }
    };

    mutable std::mutex mMutex;
    // Each key observed once keeps its (possibly empty) list, so that observers come and go
    // cheaply; lists stay in place as the table grows.
    std::unordered_map<Key, Observers, KeyHash> mByKey;
    // Each observer's list, by id.
    std::unordered_map<quint64, Observers*> mOwners;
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

// Zeroing the other token's id makes it inactive, so its destructor does not remove the observer
// that has moved here.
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
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

ObserverToken NotificationCenter::addObserver(const QString& name, const void* sender,
                                              NotificationCallback callback)
{
    QL_PRECONDITION(callback);
    const quint64 id = mRegistry->add(name, sender, std::make_shared<const NotificationCallback>(std::move(callback)));
    return ObserverToken(mRegistry, id);
}

void NotificationCenter::post(const QString& name, const void* sender, const QVariantMap& userInfo)
{
    // The matches share ownership of the callbacks, so an observer that removes itself does not
    // destroy the function it is running in.
    const NotificationRegistry::Matches matches = mRegistry->matching(name, sender);
    if (matches.empty())
        return;
    // Keep the registry alive even if an observer destroys this centre.
    const std::shared_ptr<NotificationRegistry> registry = mRegistry;
    const Notification notification{name, sender, userInfo};
    for (const auto& [id, callback] : matches) {
        // Asked anew before each call, as an earlier callback may have removed this observer.
        if (registry->contains(id))
            (*callback)(notification);
    }
}

}  // namespace platform
