#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// Built twice: with QL_TEST_APPLICATION=QApplication for suites that need Qt Gui, and with
// QCoreApplication for the rest.
#include QL_TEST_APPLICATION_HEADER

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testsupport::setUpPrivateEnvironment();
    int result = 0;
    {
        QL_TEST_APPLICATION app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    testsupport::tearDownPrivateEnvironment();
    return result;
}
