// The page viewer: a lesson page in the main window, on a canvas view that takes the mouse
// and keys (see PageView.h for the keys).
//   quillora-pageviewer [lesson] [--show palette|settings|alert|about|fontlist|linewidths|contextmenu|mediastrip|text|widgets|pathtext|hubmenu|hubmenu-modes|hubmenu-ar]
//                       [--zoom <percent>] [--split] [--draw] [--screenshot <file.png>]
// Without a lesson, or when it does not open, the viewer shows a lesson built in code. With
// --screenshot the screen is saved once the window (and what --show opens) is up, and the
// program ends. --draw draws pen strokes, an arrow line and an eraser cut with the tools.

#include "PageView.h"
#include "PathTextDemo.h"
#include "Showcase.h"
#include "StrokeDemo.h"
#include "TextBoxes.h"
#include "Widgets.h"

#include "canvas/QLCanvasClasses.h"
#include "canvas/QLElementOwnerLayer.h"
#include "factory/QLStandardTools.h"
#include "platform/ArchiveRegistry.h"
#include "teaching/QLTeachingObjects.h"

#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Windows are placed by the program: prefer X11 (XWayland on Wayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption show(QStringLiteral("show"), QStringLiteral("Opens palette, settings, alert, about, fontlist, linewidths, contextmenu, mediastrip, hubmenu, hubmenu-modes or hubmenu-ar, or shows text boxes (text) or maths widgets and cards (widgets) or text along a path with the info floater (pathtext)."),
                                  QStringLiteral("window"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Saves the screen and quits."),
                                        QStringLiteral("file"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("Zooms the page to the percentage."),
                                  QStringLiteral("percent"));
    const QCommandLineOption split(QStringLiteral("split"), QStringLiteral("Shows two pages side by side."));
    const QCommandLineOption draw(QStringLiteral("draw"), QStringLiteral("Draws strokes, an arrow and an eraser cut."));
    parser.addOptions({show, screenshot, zoom, split, draw});
    parser.addPositionalArgument(QStringLiteral("lesson"), QStringLiteral("The lesson to show."));
    parser.process(app);
    registerStandardTools();
    // Lessons open with their maths widgets and cards.
    platform::ArchiveRegistry objectClasses;
    addCanvasClasses(objectClasses);
    registerTeachingSubsystem(objectClasses);
    QLElementOwnerLayer::setObjectRegistry(&objectClasses);
    Showcase showcase(parser.positionalArguments().value(0));
    showcase.mainWindow().window()->show();
    QTimer::singleShot(100, [&showcase, &parser, zoom, split] {
        if (parser.isSet(split))
            showcase.pageView().setSplitScreen(true);
        if (parser.isSet(zoom))
            showcase.pageView().zoomToPercentage(parser.value(zoom).toInt());
    });
    if (parser.isSet(draw))
        QTimer::singleShot(400, [&showcase] { drawDemoStrokes(showcase.pageView()); });

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // Long enough for the window to map and the palette's 0.2 s animation to end.
        QTimer::singleShot(1200, [file] {
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            if (!screen.save(file))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            // Ends from inside a modal run too.
            std::exit(screen.isNull() ? 1 : 0);
        });
    }
    const QString opened = parser.value(show);
    QTimer::singleShot(300, [&showcase, opened] {
        if (opened == QLatin1String("palette"))
            showcase.openShapesPalette();
        else if (opened == QLatin1String("settings"))
            showcase.runSettings();
        else if (opened == QLatin1String("alert"))
            showcase.runAlert();
        else if (opened == QLatin1String("fontlist"))
            showcase.openFontList();
        else if (opened == QLatin1String("linewidths"))
            showcase.openLineWidthList();
        else if (opened == QLatin1String("mediastrip"))
            showcase.openMediaStrip();
        else if (opened == QLatin1String("contextmenu"))
            showcase.openContextMenu();
        else if (opened.startsWith(QLatin1String("hubmenu")))
            showcase.openHubMenu(opened == QLatin1String("hubmenu-modes"), opened == QLatin1String("hubmenu-ar"));
        else if (opened == QLatin1String("about"))
            showcase.runAbout();
        else if (opened == QLatin1String("text"))
            showTextBoxes(showcase.pageView().canvasView());
        else if (opened == QLatin1String("widgets"))
            showWidgets(showcase.pageView().canvasView());
        else if (opened == QLatin1String("pathtext"))
            showPathTextDemo();
    });
    return app.exec();
}
