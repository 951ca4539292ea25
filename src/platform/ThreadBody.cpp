#include "platform/ThreadBody.h"

#include <QDebug>

#include <exception>

namespace platform {

bool runCaught(const char* what, const std::function<void()>& body) noexcept
{
    try {
        body();
        return true;
    } catch (const std::exception& exception) {
        qWarning("%s failed: %s", what, exception.what());
    } catch (...) {
        qWarning("%s failed", what);
    }
    return false;
}

}  // namespace platform
