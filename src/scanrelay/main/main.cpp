// scanrelay: scans once for the program that wrote the hand-over list, or lists the scanners.
#include "scanrelay/ScanRelayAppDelegate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // The same name as the application's: both find the hand-over list in ~/.cache/Quillora/tmp.
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    if (argc == 2 && std::strcmp(argv[1], "--list-sources") == 0) {
        QCoreApplication application(argc, argv);
        return ScanRelayAppDelegate::listSources(stdout) ? 0 : 1;
    }
    if (argc > 1) {
        std::fprintf(stderr, "usage: scanrelay [--list-sources]\n");
        return 2;
    }
    QApplication application(argc, argv);
    ScanRelayAppDelegate delegate;
    QTimer::singleShot(0, &application, [&delegate] {
        delegate.applicationDidFinishLaunching();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
