/*
 * Checks which observers a notification center calls for a post, and in what order. Observers
 * register with a name and a sender, where an empty name or a null sender matches whatever is
 * posted, and their callbacks write to a vector or counter that the test compares afterwards.
 * Delivery happens inside post(), so the result can be checked straight after it. A registration
 * lasts as long as its token, which is why the tests hold on to tokens they do not read again.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;
using platform::ObserverToken;

namespace {
// The addresses of these constants serve as senders; their values are not read.
const int kFirst = 1;
const int kSecond = 2;
}  // namespace

TEST(NotificationCenter, DeliversByNameAndSenderFilter)
{
    NotificationCenter center;
    std::vector<QString> seen;
    auto byName = center.addObserver("A", nullptr, [&](const Notification& n) {
        seen.push_back("name:" + n.userInfo.value("k").toString());
    });
    auto bySender = center.addObserver("A", &kFirst, [&](const Notification& n) {
        EXPECT_EQ(n.sender, &kFirst);
        seen.push_back("sender");
    });
    auto any = center.addObserver({}, nullptr, [&](const Notification& n) { seen.push_back("any:" + n.name); });

    // The first post matches all three observers. The second has another sender, so the sender
    // filter drops out, and the third has another name, so just the observer without a name is
    // left.
    center.post("A", &kFirst, {{"k", "1"}});
    center.post("A", &kSecond, {{"k", "2"}});
    center.post("B", &kFirst);

    EXPECT_EQ(seen, (std::vector<QString>{"name:1", "sender", "any:A", "name:2", "any:A", "any:B"}));
}

TEST(NotificationCenter, ObserversOfOneNameAndOfEveryNameAreCalledInTheOrderAdded)
{
    NotificationCenter center;
    std::vector<QString> seen;
    auto firstAny = center.addObserver({}, nullptr, [&](const Notification&) { seen.push_back("any 1"); });
    auto named = center.addObserver("A", nullptr, [&](const Notification&) { seen.push_back("A"); });
    auto secondAny = center.addObserver({}, nullptr, [&](const Notification&) { seen.push_back("any 2"); });
    auto other = center.addObserver("B", nullptr, [&](const Notification&) { seen.push_back("B"); });

    center.post("A");
    // A post without a name reaches the two observers without a name and neither "A" nor "B",
    // which gives the final "any 1", "any 2".
    center.post({});

    EXPECT_EQ(seen, (std::vector<QString>{"any 1", "A", "any 2", "any 1", "any 2"}));
}

TEST(NotificationCenter, DestroyedTokenRemovesObserver)
{
    NotificationCenter center;
    int calls = 0;
    {
        auto token = center.addObserver("A", nullptr, [&](const Notification&) { ++calls; });
        center.post("A");
        // Moving hands the registration over without ending it, so the second post still counts.
        // Both tokens end with this block, and the third post leaves the count at 2.
        ObserverToken moved = std::move(token);
        center.post("A");
    }
    center.post("A");
    EXPECT_EQ(calls, 2);
}

TEST(NotificationCenter, ObserversFollowAdditionsAndRemovalsBetweenPostsOfOneName)
{
    NotificationCenter center;
    const QString name = QStringLiteral("A");
    int calls = 0;
    center.post(name);
    auto token = center.addObserver(name, nullptr, [&](const Notification&) { ++calls; });
    center.post(name);
    // Adding 10 makes a misdirected call stand out: one wrong delivery to "B" would give 12 or
    // more instead of 2.
    auto other = center.addObserver("B", nullptr, [&](const Notification&) { calls += 10; });
    center.post(name);
    token.reset();
    center.post(name);
    EXPECT_EQ(calls, 2);
}

TEST(NotificationCenter, ObserversRemovedDuringDeliveryAreNotCalled)
{
    NotificationCenter center;
    std::vector<QString> seen;
    // Declared ahead of the callbacks, which capture these tokens by reference and reset them
    // while a post is being delivered.
    ObserverToken self, victim;
    self = center.addObserver("A", nullptr, [&](const Notification&) {
        seen.push_back("self");
        self.reset();
        victim.reset();
    });
    victim = center.addObserver("A", nullptr, [&](const Notification&) { seen.push_back("victim"); });
    auto late = std::make_shared<ObserverToken>();
    auto adder = center.addObserver("A", nullptr, [&](const Notification&) {
        // Without this check the second post would register a further observer. The one added
        // during the first post is not called until the second, hence a single "late" in the
        // result.
        if (!late->isActive())
            *late = center.addObserver("A", nullptr, [&](const Notification&) { seen.push_back("late"); });
    });

    center.post("A");
    center.post("A");
    EXPECT_EQ(seen, (std::vector<QString>{"self", "late"}));
}

TEST(NotificationCenter, TokenOutlivingItsCentreIsHarmless)
{
    // The optional lets the test destroy the center while the token is still in scope.
    std::optional<NotificationCenter> center(std::in_place);
    ObserverToken token = center->addObserver("A", nullptr, [](const Notification&) {});
    center.reset();
    token.reset();
    EXPECT_FALSE(token.isActive());
}

TEST(NotificationCenter, DefaultCenterIsShared)
{
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
}

namespace {

struct PostCase {
    QString name;
    const void* sender;
    std::vector<QString> expected;
};

// Observers of every kind of key, added interleaved so that order spans the kinds.
struct ObserversOfEveryKey {
    NotificationCenter center;
    std::vector<QString> seen;
    // Declared last and so destroyed first, while the center and the vector that the callbacks
    // write to still exist.
    std::vector<ObserverToken> tokens;

    ObserversOfEveryKey()
    {
        observe("A/first", "A", &kFirst);
        observe("any/any", {}, nullptr);
        observe("A/any", "A", nullptr);
        observe("any/first", {}, &kFirst);
        observe("B/first", "B", &kFirst);
        observe("A/second", "A", &kSecond);
        observe("B/any", "B", nullptr);
    }

    void observe(const QString& label, const QString& name, const void* sender)
    {
        // The callback keeps this object's address, so the object must stay where it was built.
        // The label is copied because the reference ends with this call.
        tokens.push_back(center.addObserver(name, sender, [this, label](const Notification&) { seen.push_back(label); }));
    }
};

}  // namespace

TEST(NotificationCenter, PostsReachTheObserversOfTheirNameAndSenderInTheOrderAdded)
{
    // A null sender in a post reaches just the observers without a sender filter: "A" with null
    // skips "A/first", "A/second" and "any/first".
    const std::vector<PostCase> cases = {
        {"A", &kFirst, {"A/first", "any/any", "A/any", "any/first"}},
        {"A", &kSecond, {"any/any", "A/any", "A/second"}},
        {"A", nullptr, {"any/any", "A/any"}},
        {"B", &kFirst, {"any/any", "any/first", "B/first", "B/any"}},
        {"B", nullptr, {"any/any", "B/any"}},
        {"C", &kFirst, {"any/any", "any/first"}},
        {"C", nullptr, {"any/any"}},
        {{}, &kFirst, {"any/any", "any/first"}},
    };
    for (const PostCase& postCase : cases) {
        // Built anew for each case, so that labels from one post do not run into the next.
        ObserversOfEveryKey observers;
        observers.center.post(postCase.name, postCase.sender);
        EXPECT_EQ(observers.seen, postCase.expected) << postCase.name.toStdString();
    }
}

TEST(NotificationCenter, ObserversOfOtherKeysRemovedDuringAPostAreNotCalled)
{
    NotificationCenter center;
    std::vector<QString> seen;
    ObserverToken everyName, everySender, survivor;
    // Removes two observers registered under other keys than the post's exact name and sender
    // pair. Both were added after this one, so they are still due when it runs, and neither may
    // appear in the result.
    auto remover = center.addObserver("A", nullptr, [&](const Notification&) {
        seen.push_back("remover");
        everyName.reset();
        everySender.reset();
    });
    everyName = center.addObserver({}, &kFirst, [&](const Notification&) { seen.push_back("every name"); });
    everySender = center.addObserver("A", nullptr, [&](const Notification&) { seen.push_back("every sender"); });
    survivor = center.addObserver("A", &kFirst, [&](const Notification&) { seen.push_back("survivor"); });

    center.post("A", &kFirst);
    center.post("A", &kFirst);
    EXPECT_EQ(seen, (std::vector<QString>{"remover", "survivor", "remover", "survivor"}));
}
