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
