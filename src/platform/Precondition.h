#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised for programming errors and missing built-in resources only, never for anything
// a file can cause. The text is the check's own message.
class AssertionFailure : public std::logic_error {
public:
    explicit AssertionFailure(const std::string& description);
};

// A missing or invalid argument: "Invalid parameter not satisfying: <condition>".
class PreconditionFailure : public AssertionFailure {
public:
    explicit PreconditionFailure(const std::string& condition);
};

[[noreturn]] void raisePreconditionFailure(const char* condition);
[[noreturn]] void raiseAssertionFailure(const std::string& description);

}  // namespace platform

#define QL_PRECONDITION(cond) \
    do { \
        if (!(cond)) \
            ::platform::raisePreconditionFailure(#cond); \
    } while (false)
