#include "platform/UndoEventTurn.h"

#include "platform/UndoManager.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Sees each input event from the user as it arrives, before any widget handles it, and
// tells the open groups: two events handled in one loop turn still make two steps.
class UserInputWatch : public QObject {
public:
    // Made with the application object and gone with it.
    static UserInputWatch& shared()
    {
        if (sWatch == nullptr)
            sWatch = new UserInputWatch;
        return *sWatch;
    }
    static UserInputWatch* existing() { return sWatch; }

    std::vector<UndoEventTurn*> open;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!event->spontaneous() || !isUserInput(event->type()))
            return false;
        // The same event handed on to a parent widget is no new one.
        if (event == mLast && event->type() == mLastType)
            return false;
        mLast = event;
        mLastType = event->type();
        for (UndoEventTurn* turn : std::vector(open))
            turn->closeIfBackInOwnLoop();
        return false;
    }

private:
    UserInputWatch()
        : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    static inline QPointer<UserInputWatch> sWatch;
    const QEvent* mLast = nullptr;
    QEvent::Type mLastType = QEvent::None;
};

bool onApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

}  // namespace

UndoEventTurn::UndoEventTurn(UndoManager& manager)
    : mManager(manager)
{
}

UndoEventTurn::~UndoEventTurn()
{
    groupClosed();
}

void UndoEventTurn::groupOpened()
{
    if (!onApplicationThread())
        return;
    if (mReceiver == nullptr)
        mReceiver = std::make_unique<QObject>();
    mOpen = true;
    mLoopLevel = QThread::currentThread()->loopLevel();
    UserInputWatch::shared().open.push_back(this);
    if (mTurnEndPosted)
        return;
    // A queued call runs once the event being handled has been handled.
    mTurnEndPosted = true;
    QMetaObject::invokeMethod(
        mReceiver.get(),
        [this] {
            mTurnEndPosted = false;
            closeIfBackInOwnLoop();
        },
        Qt::QueuedConnection);
}

void UndoEventTurn::groupClosed()
{
    if (!mOpen)
        return;
    mOpen = false;
    QObject::disconnect(std::exchange(mWaitForOwnLoop, {}));
    if (UserInputWatch* watch = UserInputWatch::existing())
        std::erase(watch->open, this);
}

void UndoEventTurn::closeIfBackInOwnLoop()
{
    if (!mOpen)
        return;
    if (QThread::currentThread()->loopLevel() <= mLoopLevel && mManager.mOpenGroups.size() == 1) {
        mManager.closeEventGroup();
        return;
    }
    waitForOwnLoop();
}

// A nested loop runs, or an explicit group is open inside the automatic one: try again each
// time a loop is about to wait for events.
void UndoEventTurn::waitForOwnLoop()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (mWaitForOwnLoop || dispatcher == nullptr)
        return;
    mWaitForOwnLoop = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, mReceiver.get(),
                                       [this] { closeIfBackInOwnLoop(); });
}

}  // namespace platform
