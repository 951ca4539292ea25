/*
 * Runs the tests under a QApplication whose inner scope destroys it before the private environment
 * is torn down.
 */
#include "support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testsupport::setUpPrivateEnvironment();
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    testsupport::tearDownPrivateEnvironment();
    return result;
}
