/*
 * Checks how the Chromium flags are completed from the given string and whether the user is root.
 */
#include "platform/web/WebCore.h"

#include <gtest/gtest.h>

namespace {

struct FlagsCase {
    const char* given;
    bool root;
    const char* expected;
};

TEST(ChromiumFlags, OnlyRootRunsWithoutTheSandboxAddedOnce)
{
    // Flags are compared as whole words: --no-sandboxed merely begins like the wanted flag, so
    // --no-sandbox is still added after it.
    const FlagsCase cases[] = {
        {"", false, ""},
        {"--disable-gpu", false, "--disable-gpu"},
        {"", true, "--no-sandbox"},
        {"--disable-gpu", true, "--disable-gpu --no-sandbox"},
        {"--no-sandbox --disable-gpu", true, "--no-sandbox --disable-gpu"},
        {"--no-sandboxed", true, "--no-sandboxed --no-sandbox"},
    };
    for (const FlagsCase& c : cases)
        EXPECT_EQ(platform::WebCore::chromiumFlags(c.given, c.root), QByteArray(c.expected)) << c.given << c.root;
}

}  // namespace
