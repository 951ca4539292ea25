// The application: quillora [lesson files...]

#include "platform/UserDefaults.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationDelegate.h"

#include <QTimer>

int main(int argc, char** argv)
{
    // Windows are placed by the program: prefer X11 (XWayland on Wayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QLApplication application(argc, argv);
    QLApplicationDelegate delegate(platform::UserDefaults::standard());
    application.setDelegate(&delegate);
    delegate.applicationWillFinishLaunching();
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (!files.isEmpty())
        QTimer::singleShot(0, &delegate, [&delegate, files] { delegate.applicationOpenFiles(files); });
    return QLApplication::exec();
}
