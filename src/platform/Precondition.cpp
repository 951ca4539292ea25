/*
 * Builds and throws the two exception types; a failed precondition is also an AssertionFailure, so
 * one handler for that type catches both.
 */
#include "platform/Precondition.h"

namespace platform {

AssertionFailure::AssertionFailure(const std::string& description) : std::logic_error(description) {}

PreconditionFailure::PreconditionFailure(const std::string& condition)
    : AssertionFailure("Invalid parameter not satisfying: " + condition)
{
}

void raisePreconditionFailure(const char* condition)
{
    throw PreconditionFailure(condition);
}

void raiseAssertionFailure(const std::string& description)
{
    throw AssertionFailure(description);
}

}  // namespace platform
