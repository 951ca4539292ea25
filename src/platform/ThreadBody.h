#pragma once

#include <functional>

namespace platform {

// Runs the body of a thread or pool task; what it throws is logged with `what` (the task's
// name) and goes no further. Whether the body returned normally.
bool runCaught(const char* what, const std::function<void()>& body) noexcept;

}  // namespace platform
