/*
 * Names the application and runs its quit: the delegate is asked first, and only its consent leads
 * to the clean-up and the end of the event loop.
 */
#include "shell/QLApplication.h"

#include "shell/QLApplicationDelegate.h"

QLApplication::QLApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillora"));
    setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
}

QLApplication::~QLApplication() = default;

QLApplication* QLApplication::sharedApplication()
{
    return qobject_cast<QLApplication*>(QCoreApplication::instance());
}

bool QLApplication::terminate()
{
    // Closing the last lesson on the way out calls again.
    if (mIsTerminating)
        return true;
    mIsTerminating = true;
    const bool quits = mDelegate == nullptr || mDelegate->applicationShouldTerminate();
    if (quits) {
        if (mDelegate != nullptr)
            mDelegate->applicationWillTerminate();
        QCoreApplication::exit(0);
    }
    // Cleared after a refusal too, or no later quit could ask again.
    mIsTerminating = false;
    return quits;
}
