#pragma once

#include <QMetaObject>

#include <memory>

class QObject;

namespace platform {

class UndoManager;

// Closes an undo manager's automatic group once the event that opened it has been handled:
// at the next turn of the event loop that ran when the group opened, or when the next input
// event from the user reaches that loop. Acts only on the application's thread.
class UndoEventTurn {
public:
    explicit UndoEventTurn(UndoManager& manager);
    ~UndoEventTurn();
    UndoEventTurn(const UndoEventTurn&) = delete;
    UndoEventTurn& operator=(const UndoEventTurn&) = delete;

    void groupOpened();
    void groupClosed();
    // Closes the group unless a loop nested in the one it opened in is running.
    void closeIfBackInOwnLoop();

private:
    void waitForOwnLoop();

    UndoManager& mManager;
    // Receives the queued call and the dispatcher's signal; made on the application's thread.
    std::unique_ptr<QObject> mReceiver;
    int mLoopLevel = 0;
    bool mOpen = false;
    bool mTurnEndPosted = false;
    QMetaObject::Connection mWaitForOwnLoop;
};

}  // namespace platform
