/*
 * Checks that a process is identified by its number together with its start time, and that this
 * pair survives a round trip through text.
 */
#include "platform/ProcessIdentity.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using platform::ProcessIdentity;

TEST(ProcessIdentity, ThisProcessRunsAndReadsBackFromItsText)
{
    const ProcessIdentity self = ProcessIdentity::current();
    EXPECT_EQ(self.pid, ::getpid());
    EXPECT_GT(self.startTime, 0u);
    EXPECT_TRUE(self.isRunning());
    const ProcessIdentity read = ProcessIdentity::fromString(self.toString());
    EXPECT_EQ(read.pid, self.pid);
    EXPECT_EQ(read.startTime, self.startTime);
    // The same number started at another time is another process.
    EXPECT_FALSE((ProcessIdentity{self.pid, self.startTime + 1}.isRunning()));
}

TEST(ProcessIdentity, TextThatIsNoIdentityGivesNoProcess)
{
    // Besides missing, extra and non-numeric fields, this covers "-4 10" and "0 10", which have
    // the right form but no positive process number. Failure shows as pid 0, which does not count
    // as running.
    for (const char* text : {"", "12", "12 x", "x 12", "-4 10", "0 10", "1 2 3"}) {
        SCOPED_TRACE(text);
        const ProcessIdentity read = ProcessIdentity::fromString(QString::fromLatin1(text));
        EXPECT_EQ(read.pid, 0);
        EXPECT_FALSE(read.isRunning());
    }
}

}  // namespace
