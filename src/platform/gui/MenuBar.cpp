/*
 * Keeps one process-wide flag, true at the start, behind two functions.
 */
#include "platform/gui/MenuBar.h"

namespace platform {

namespace {
bool gMenuBarVisible = true;
}

bool menuBarVisible()
{
    return gMenuBarVisible;
}

void setMenuBarVisible(bool visible)
{
    gMenuBarVisible = visible;
}

}  // namespace platform
