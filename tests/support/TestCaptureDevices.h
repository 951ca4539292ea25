#pragma once

#include "support/PrivateSoundServer.h"
#include "support/ScopedEnvironment.h"

#include <QString>

#include <memory>
#include <string>

namespace testsupport {

// The capture devices of a test, set up before Qt Multimedia first looks for devices:
// GStreamer's test camera "Quillora Test Camera" (the provider of tests/support/gst, the
// listed kinds chosen as QL_TEST_DEVICES takes them) and a private PulseAudio server
// whose sine source is the microphone "Quillora Test Microphone".
class TestCaptureDevices {
public:
    static inline const QString kCamera = QStringLiteral("Quillora Test Camera");
    static inline const QString kMicrophone = QStringLiteral("Quillora Test Microphone");

    explicit TestCaptureDevices(const std::string& cameras = "camera")
        : mPluginPath("GST_PLUGIN_PATH", std::string(QL_GST_TEST_PLUGINS_DIR)),
          mScanInProcess("GST_REGISTRY_FORK", "no"),
          mDevices("QL_TEST_DEVICES", cameras),
          mSound({QStringLiteral("module-sine-source source_name=ql_test_microphone frequency=440 "
                                 "source_properties=\"device.description='Quillora Test Microphone'\"")})
    {
    }

    bool isReady() const { return mSound.isRunning(); }

private:
    ScopedEnvironment mPluginPath;
    // The plug-in scanner is a program of its own, which cannot load a plug-in built with the
    // address sanitizer: the test's own process scans the test camera's plug-in.
    ScopedEnvironment mScanInProcess;
    ScopedEnvironment mDevices;
    PrivateSoundServer mSound;
};

}  // namespace testsupport
