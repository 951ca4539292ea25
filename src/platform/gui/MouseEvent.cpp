#include "platform/gui/MouseEvent.h"

namespace platform {

namespace {

MouseEvent& current()
{
    static MouseEvent event;
    return event;
}

}  // namespace

const MouseEvent& currentEvent()
{
    return current();
}

void setCurrentEvent(const MouseEvent& event)
{
    current() = event;
}

}  // namespace platform
