#pragma once

#include <functional>

namespace platform {

// The system beep; a hook, when set, is called instead (tests count beeps with it).
void beep();
void setBeepHook(std::function<void()> hook);

}  // namespace platform
