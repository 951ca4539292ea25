#pragma once

#include <QApplication>

class QLApplicationDelegate;

// The application object. terminate() is the one road out of the program: the menu, the
// last lesson window, the session's quit request and SIGTERM/SIGINT all take it.
class QLApplication : public QApplication {
    Q_OBJECT
public:
    QLApplication(int& argc, char** argv);
    ~QLApplication() override;

    static QLApplication* sharedApplication();

    QLApplicationDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLApplicationDelegate* delegate) { mDelegate = delegate; }

    // Asks the open lessons to be saved; when they let go, cleans up and ends the event
    // loop. False when a lesson stopped the quit; a call made while quitting does nothing.
    bool terminate();

private:
    QLApplicationDelegate* mDelegate = nullptr;
    bool mIsTerminating = false;
};
