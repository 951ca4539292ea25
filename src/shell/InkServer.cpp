/*
 * Keeps count of the handwriting switch's users and remembers whether the application itself
 * turned it on. A start turns the switch on only when it is off, and the last stop turns it off
 * only when that flag is set, so a switch the user had on stays on.
 */
#include "shell/InkServer.h"

#include "platform/UserDefaults.h"

namespace {

void storeSwitch(bool on)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.setValue(InkServer::kInkMasterSwitchOnKey, on);
    if (on)
        defaults.setValue(InkServer::kInkWindowVisibleKey, false);
    defaults.synchronize();
}

}  // namespace

InkServer& InkServer::sharedInkServer()
{
    static InkServer* const server = new InkServer;
    return *server;
}

bool InkServer::isInkSwitchedOn()
{
    return platform::UserDefaults::standard().boolValue(kInkMasterSwitchOnKey);
}

bool InkServer::startInkServer()
{
    turnOnInkServerIfNeeded();
    ++mClientCount;
    return true;
}

bool InkServer::stopInkServer()
{
    // The count is unsigned: taking one from 0 would wrap to 4294967295.
    if (mClientCount == 0)
        return true;
    // Tested before the count drops: of two users, the first stop finds 2 and only counts down,
    // the second finds 1.
    if (mClientCount == 1 && mDidIStartInkServer)
        turnOffInkServer();
    --mClientCount;
    return true;
}

bool InkServer::exitInkServer()
{
    if (mDidIStartInkServer)
        turnOffInkServer();
    return true;
}

void InkServer::turnOnInkServerIfNeeded()
{
    if (!isInkSwitchedOn())
        turnOnInkServer();
}

void InkServer::turnOnInkServer()
{
    mDidIStartInkServer = true;
    storeSwitch(true);
}

void InkServer::turnOffInkServer()
{
    mDidIStartInkServer = false;
    storeSwitch(false);
}
