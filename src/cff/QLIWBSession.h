#pragma once

#include <string>

// The one IWB library session of an export or an import: opened by the constructor, ended
// by the destructor on every road. Ending a session the library already ended is harmless.
class QLIWBSession {
public:
    explicit QLIWBSession(const std::string& workingFolder);
    ~QLIWBSession();
    QLIWBSession(const QLIWBSession&) = delete;
    QLIWBSession& operator=(const QLIWBSession&) = delete;

    // The status of IWB_LibraryInitialize: 0 when the session is usable.
    int status() const { return mStatus; }

private:
    int mStatus;
};
