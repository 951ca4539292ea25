/*
 * Lists the attached microphones and cameras by their descriptions, from an installed replacement
 * if there is one and from Qt Multimedia otherwise. The system list keeps no state and asks Qt
 * again on each call, so its names follow devices that come and go.
 */
#include "platform/gui/CaptureDevices.h"

#include "platform/RegisteredService.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QMediaDevices>

namespace platform {

namespace {

class SystemCaptureDevices : public CaptureDevices {
public:
    QStringList audioInputNames() const override
    {
        QStringList names;
        for (const QAudioDevice& device : QMediaDevices::audioInputs())
            names << device.description();
        return names;
    }
    QStringList videoInputNames() const override
    {
        QStringList names;
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            names << device.description();
        return names;
    }
};

}  // namespace

CaptureDevices& CaptureDevices::shared()
{
    // Built on the first call, even when a replacement is installed.
    static SystemCaptureDevices system;
    CaptureDevices* installed = RegisteredService<CaptureDevices>::shared();
    return installed != nullptr ? *installed : system;
}

void CaptureDevices::setShared(CaptureDevices* devices)
{
    RegisteredService<CaptureDevices>::setShared(devices);
}

}  // namespace platform
