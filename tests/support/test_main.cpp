/*
 * Runs a GoogleTest program that needs no Qt application, between setting up and tearing down its
 * private environment.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testsupport::setUpPrivateEnvironment();
    int result = RUN_ALL_TESTS();
    testsupport::tearDownPrivateEnvironment();
    return result;
}
