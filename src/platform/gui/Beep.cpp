/*
 * Plays the application's beep, or calls the installed hook in its place; setting an empty
 * function brings the beep back.
 */
#include "platform/gui/Beep.h"

#include <QApplication>

namespace platform {

namespace {

std::function<void()>& hook()
{
    static std::function<void()> instance;
    return instance;
}

}  // namespace

void beep()
{
    if (hook())
        hook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> newHook)
{
    hook() = std::move(newHook);
}

}  // namespace platform
