#pragma once

#include <QMetaObject>
#include <QObject>

namespace platform {

class UndoManager;

// Closes an undo manager's automatic group once the event that opened it has been handled:
// at the next turn of the event loop that ran when the group opened, or when the next input
// event from the user reaches that loop. Main thread only; does nothing without an
// application object.
class UndoEventTurn : public QObject {
public:
    explicit UndoEventTurn(UndoManager& manager);
    ~UndoEventTurn() override;

    void groupOpened();
    void groupClosed();
    // Closes the group unless a loop nested in the one it opened in is running.
    void closeIfBackInOwnLoop();

private:
    void waitForOwnLoop();

    UndoManager& mManager;
    int mLoopLevel = 0;
    bool mOpen = false;
    bool mTurnEndPosted = false;
    QMetaObject::Connection mWaitForOwnLoop;
};

}  // namespace platform
