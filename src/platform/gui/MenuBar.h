#pragma once

namespace platform {

// Whether the application's menu bar is shown. The desktops we run on have no menu bar
// of the application's own, so this only records the request: hidden while the main
// window is in full screen.
bool menuBarVisible();
void setMenuBarVisible(bool visible);

}  // namespace platform
