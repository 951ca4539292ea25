/*
 * Checks how the shared ink server counts its users and when it turns the stored master switch on
 * and off. The server and the defaults outlive a single test, so each test starts by draining the
 * count and removing both keys. The first start turns the switch on and the last stop turns it
 * off, unless it was on already.
 */
#include "platform/UserDefaults.h"
#include "shell/InkServer.h"

#include <gtest/gtest.h>

namespace {

class InkServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The server is one for the process: earlier users go first.
        while (server.clientCount() > 0)
            server.stopInkServer();
        // Comes before the keys are removed, so that the server no longer holds the switch as its
        // own when a test begins.
        server.exitInkServer();
        defaults().remove(InkServer::kInkMasterSwitchOnKey);
        defaults().remove(InkServer::kInkWindowVisibleKey);
    }
    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }

    InkServer& server = InkServer::sharedInkServer();
};

TEST_F(InkServerTest, NestedStartsKeepTheServiceOnUntilTheLastStop)
{
    EXPECT_EQ(&InkServer::sharedInkServer(), &server);
    EXPECT_FALSE(InkServer::isInkSwitchedOn());
    EXPECT_TRUE(server.startInkServer());
    EXPECT_TRUE(server.didIStartInkServer());
    EXPECT_TRUE(InkServer::isInkSwitchedOn());
    EXPECT_EQ(defaults().value(InkServer::kInkWindowVisibleKey), QVariant(false));
    server.startInkServer();
    EXPECT_EQ(server.clientCount(), 2u);

    EXPECT_TRUE(server.stopInkServer());
    EXPECT_TRUE(InkServer::isInkSwitchedOn());
    EXPECT_EQ(server.clientCount(), 1u);
    server.stopInkServer();
    EXPECT_FALSE(InkServer::isInkSwitchedOn());
    EXPECT_FALSE(server.didIStartInkServer());
    EXPECT_EQ(server.clientCount(), 0u);
}

TEST_F(InkServerTest, TheUsersOwnOnStaysOn)
{
    defaults().setValue(InkServer::kInkMasterSwitchOnKey, true);
    server.startInkServer();
    EXPECT_FALSE(server.didIStartInkServer());
    server.stopInkServer();
    EXPECT_TRUE(server.exitInkServer());
    EXPECT_TRUE(InkServer::isInkSwitchedOn());
}

TEST_F(InkServerTest, ExitSwitchesOffWhateverTheCount)
{
    server.startInkServer();
    server.startInkServer();
    EXPECT_TRUE(server.exitInkServer());
    EXPECT_FALSE(InkServer::isInkSwitchedOn());
    EXPECT_FALSE(server.didIStartInkServer());
    // Leaving does not touch the count; the loop in SetUp() takes these two users away before the
    // next test.
    EXPECT_EQ(server.clientCount(), 2u);
}

TEST_F(InkServerTest, AStopWithoutUsersDoesNotWrapTheCount)
{
    // The count is unsigned, so taking 1 from 0 would give a huge number and the later stop would
    // not be the last.
    EXPECT_TRUE(server.stopInkServer());
    EXPECT_EQ(server.clientCount(), 0u);
    server.startInkServer();
    server.stopInkServer();
    EXPECT_FALSE(InkServer::isInkSwitchedOn());
}

}  // namespace
