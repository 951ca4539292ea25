/*
 * Posts notifications between the program and notifying_library in both directions, which works
 * only if both sides reach the same default center.
 */
#include "NotifyingLibrary.h"
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

using platform::Notification;
using platform::NotificationCenter;

TEST(CrossLibraryNotification, PostedInAnotherLibraryReachesThisOne)
{
    int seen = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(
        "FromLibrary", nullptr, [&](const Notification&) { ++seen; });
    notifying_library::post("FromLibrary");
    EXPECT_EQ(seen, 1);
}

TEST(CrossLibraryNotification, PostedHereReachesAnotherLibrarysObserver)
{
    int seen = 0;
    // The counter is passed by address and declared before the token, so it outlives it.
    auto token = notifying_library::observe("FromProgram", &seen);
    NotificationCenter::defaultCenter().post("FromProgram");
    EXPECT_EQ(seen, 1);
}
