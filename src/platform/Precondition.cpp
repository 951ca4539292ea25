#include "platform/Precondition.h"

namespace platform {

PreconditionFailure::PreconditionFailure(const std::string& condition)
    : std::logic_error("Invalid parameter not satisfying: " + condition)
{
}

void raisePreconditionFailure(const char* condition)
{
    throw PreconditionFailure(condition);
}

}  // namespace platform
