#pragma once

#include "iwb/IWBTypes.h"

#include <string>

// Names of the IWB library's error codes, for diagnostics.
class QLIWBException {
public:
    // The code's name ("IWBErrorInvalidIndex"); "IWBUnexpectedError" for any other value.
    static std::string message(int code);
};
