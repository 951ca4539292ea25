#pragma once

#include <QStringList>

namespace platform {

// The display names of the capture devices attached now, in the system's order.
class CaptureDevices {
public:
    virtual ~CaptureDevices() = default;

    // The installed list, or the system's (Qt Multimedia).
    static CaptureDevices& shared();
    // Not owned; nullptr goes back to the system's.
    static void setShared(CaptureDevices* devices);

    virtual QStringList audioInputNames() const = 0;
    virtual QStringList videoInputNames() const = 0;
};

}  // namespace platform
