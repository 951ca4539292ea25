/*
 * Checks the in-process transport of the notification center: observers registered by name receive
 * the matching posts, with their user info, before post returns. No event loop runs in these
 * tests, so queued delivery would fail them.
 */
#include "platform/DistributedCenter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using platform::DistributedCenter;

TEST(DistributedCenterInProcess, DeliversAtOnceWithTheUserInfo)
{
    // Choosing the transport explicitly keeps the test independent of a session bus.
    DistributedCenter center(DistributedCenter::Transport::InProcess);
    EXPECT_FALSE(center.usesSessionBus());
    QStringList heard;
    QVariantMap info;
    platform::ObserverToken token = center.addObserver(QStringLiteral("hideDock"), [&](const platform::Notification& note) {
        heard << note.name;
        info = note.userInfo;
    });
    center.post(QStringLiteral("hideDock"), {{QStringLiteral("reason"), 1}});
    // Has no observer; were it delivered, it would add a second name and overwrite the stored
    // info.
    center.post(QStringLiteral("showDock"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("hideDock")});
    EXPECT_EQ(info.value(QStringLiteral("reason")).toInt(), 1);
}

TEST(DistributedCenterInProcess, AnEmptyNameObservesEveryName)
{
    DistributedCenter center(DistributedCenter::Transport::InProcess);
    QStringList heard;
    platform::ObserverToken token =
        center.addObserver(QString(), [&](const platform::Notification& note) { heard << note.name; });
    center.post(QStringLiteral("ShowChildWindows"));
    center.post(QStringLiteral("HideChildWindows"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("ShowChildWindows"), QStringLiteral("HideChildWindows")}));
}

}  // namespace
