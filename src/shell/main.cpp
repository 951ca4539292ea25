// The application: quillora [--] [lesson files...]

#include "canvas/QLCanvasDrawingTick.h"
#include "media/QLRecorderViewController.h"
#include "media/QLWebCoreInkTimer.h"
#include "media/web/QLWebCore.h"
#include "media/web/QLWebViewContoller.h"
#include "platform/UserDefaults.h"
#include "platform/web/WebCore.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLInstanceHandOver.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char** argv)
{
    // Windows are placed by the program: prefer X11 (XWayland on Wayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    platform::WebCore::prepareApplication();
    QLRecorderViewController::rankAacEncoder();
    QLApplication application(argc, argv);
    // The web engine's tick follows ink input and drawing on the canvas.
    QLWebCoreInkTimer::setShared(&QLWebCore::sharedQLWebCore());
    QLCanvasDrawingTick::setShared(&QLWebCore::sharedQLWebCore());
    // Flash movies and web widgets on the page run in the web engine.
    QLWebWidgetControllers::registerWithMedia();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lessons for the interactive whiteboard."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Lessons, templates or IWB files to open."),
                                 QStringLiteral("[--] [files...]"));
    parser.process(application);
    QStringList files;
    for (const QString& file : parser.positionalArguments())
        files << QFileInfo(file).absoluteFilePath();

    QLInstanceHandOver handOver;
    if (handOver.claimOrHandOver(files) == QLInstanceHandOver::Role::HandedOver)
        return 0;
    QLApplicationDelegate delegate(platform::UserDefaults::standard());
    application.setDelegate(&delegate);
    // A later call with nothing to open brings the program forward.
    handOver.setFilesHandler([&delegate](const QStringList& paths) {
        if (!paths.isEmpty()) {
            delegate.applicationOpenFiles(paths);
        } else if (QLMainWindowController* window = delegate.windowInUse()) {
            window->window()->raise();
            window->window()->activateWindow();
        }
    });
    delegate.applicationWillFinishLaunching();
    if (!files.isEmpty())
        QTimer::singleShot(0, &delegate, [&delegate, files] { delegate.applicationOpenFiles(files); });
    return QLApplication::exec();
}
