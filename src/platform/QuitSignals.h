#pragma once

#include <functional>

namespace platform {

// Turns SIGTERM and SIGINT into a call on the main thread's event loop: the signal handler
// only writes to a pipe, whose reading end the loop watches. Installed once; a second call
// replaces the function.
void onQuitSignal(std::function<void()> quit);

}  // namespace platform
