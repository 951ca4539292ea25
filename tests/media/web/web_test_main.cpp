#include "platform/web/WebCore.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

// The web engine's scheme and shared GL contexts come before the application object.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testsupport::setUpPrivateEnvironment();
    platform::WebCore::prepareApplication();
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    testsupport::tearDownPrivateEnvironment();
    return result;
}
