/*
 * Checks that the search returns the first match as a start and a length, or nothing.
 */
#include "platform/RegexMatch.h"

#include <gtest/gtest.h>

namespace {

using platform::RegexMatch;

TEST(RegexMatch, TheFirstMatchInTheUtf8TextOrNone)
{
    const QString number = QStringLiteral("^[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?$");
    EXPECT_EQ(platform::rangeOfStringWithPattern(QStringLiteral("1.5e-3"), number), RegexMatch({0, 6}));
    EXPECT_EQ(platform::rangeOfStringWithPattern(QStringLiteral("1e"), number), std::nullopt);
    // Positions count UTF-8 bytes: "ä" takes two, so the second word starts at 4, not 3.
    EXPECT_EQ(platform::rangeOfStringWithPattern(QStringLiteral("äb ab"), QStringLiteral("ab")), RegexMatch({4, 2}));
    // The anchors match at line breaks too.
    EXPECT_EQ(platform::rangeOfStringWithPattern(QStringLiteral("one\ntwo"), QStringLiteral("^two$")), RegexMatch({4, 3}));
    // An empty pattern and one that does not compile both give no match.
    EXPECT_EQ(platform::rangeOfStringWithPattern(QStringLiteral("text"), QString()), std::nullopt);
    EXPECT_EQ(platform::rangeOfStringWithPattern(QStringLiteral("text"), QStringLiteral("(")), std::nullopt);
}

}  // namespace
