#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised for programming errors only, never for anything a file can cause.
class PreconditionFailure : public std::logic_error {
public:
    explicit PreconditionFailure(const std::string& condition);
};

[[noreturn]] void raisePreconditionFailure(const char* condition);

}  // namespace platform

#define QL_PRECONDITION(cond) \
    do { \
        if (!(cond)) \
            ::platform::raisePreconditionFailure(#cond); \
    } while (false)
