// Screenshots of the lesson window's file roads, for people to look at:
//   quillora-lessonshots savequestion|savepanel <file.png>
// Starts the program, edits the first lesson, then asks New (the save question) or Save As
// (the save panel), saves the screen once it is up and ends.

#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"

#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QLApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: quillora-lessonshots savequestion|savepanel <file.png>\n");
        return 2;
    }
    const QString shown = arguments.at(1);
    const QString file = arguments.at(2);
    QLApplicationDelegate delegate(platform::UserDefaults::standard());
    application.setDelegate(&delegate);
    delegate.applicationWillFinishLaunching();
    // The first lesson follows 1.3 s after the start.
    QTimer::singleShot(2000, [shown] {
        auto* lesson = dynamic_cast<QLUDocument*>(platform::DocumentController::sharedDocumentController().currentDocument());
        if (lesson == nullptr)
            std::exit(1);
        lesson->updateChangeCount(platform::Document::kChangeDone);
        if (shown == QLatin1String("savepanel"))
            lesson->saveDocumentAs();
        else
            lesson->newDocumentCommand();
    });
    QTimer::singleShot(3500, [file] {
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        if (!screen.save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        // Ends from inside the modal run.
        std::exit(screen.isNull() ? 1 : 0);
    });
    return QLApplication::exec();
}
