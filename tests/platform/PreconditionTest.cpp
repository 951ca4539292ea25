/*
 * Checks that a failed precondition throws with the text of its condition, and that an assertion
 * failure carries the text it was given.
 */
#include "platform/Precondition.h"

#include <gtest/gtest.h>

TEST(Precondition, RaisesWithTheConditionText)
{
    try {
        QL_PRECONDITION(1 + 1 == 3);
        FAIL() << "no exception";
    } catch (const platform::PreconditionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: 1 + 1 == 3");
    }
}

TEST(Precondition, PassesSilentlyWhenTrue)
{
    EXPECT_NO_THROW(QL_PRECONDITION(2 > 1));
}

TEST(Precondition, AnAssertionCarriesItsOwnTextAndCatchesPreconditionsToo)
{
    // Thrown as a precondition failure but caught by the assertion type, so one handler can serve
    // both.
    EXPECT_THROW(platform::raisePreconditionFailure("inView"), platform::AssertionFailure);
    try {
        platform::raiseAssertionFailure("Window instance is not available");
    } catch (const platform::AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Window instance is not available");
    }
}
