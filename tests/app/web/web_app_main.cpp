/*
 * Runs the web tests inside a real application object, with the shared web core installed as ink
 * timer and drawing tick and the widget controllers registered before the first test.
 */
#include "canvas/QLCanvasDrawingTick.h"
#include "media/QLWebCoreInkTimer.h"
#include "media/web/QLWebCore.h"
#include "media/web/QLWebViewContoller.h"
#include "platform/web/WebCore.h"
#include "shell/QLApplication.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// The application object with the web engine, set up as the program's main does.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testsupport::setUpPrivateEnvironment();
    platform::WebCore::prepareApplication();
    int result = 0;
    {
        // The block ends the application's life before the private environment is torn down.
        QLApplication app(argc, argv);
        QLWebCoreInkTimer::setShared(&QLWebCore::sharedQLWebCore());
        QLCanvasDrawingTick::setShared(&QLWebCore::sharedQLWebCore());
        QLWebWidgetControllers::registerWithMedia();
        result = RUN_ALL_TESTS();
    }
    testsupport::tearDownPrivateEnvironment();
    return result;
}
