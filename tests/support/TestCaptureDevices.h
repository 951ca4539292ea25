#pragma once

#include "support/PrivateSoundServer.h"
#include "support/ScopedEnvironment.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

// The capture devices of a test, set up before Qt Multimedia first looks for devices:
// GStreamer's test camera "Quillora Test Camera" (the provider of tests/support/gst, the
// listed kinds chosen as QL_TEST_DEVICES takes them) and a private PulseAudio server
// whose microphone is "Quillora Test Microphone".
class TestCaptureDevices {
public:
    enum class Microphone {
        // A 440 Hz tone, handed over in 2 s blocks: enough for a sound recording alone, but
        // a movie's file waits for the sound while its pictures overflow.
        Tone,
        // Silence in blocks of 0.2 s from the start, for movies.
        Steady,
    };
    static inline const QString kCamera = QStringLiteral("Quillora Test Camera");
    static inline const QString kMicrophone = QStringLiteral("Quillora Test Microphone");
    // A camera that fails to open (listed as "broken-camera").
    static inline const QString kBrokenCamera = QStringLiteral("Quillora Broken Camera");

    explicit TestCaptureDevices(const std::string& cameras = "camera", Microphone microphone = Microphone::Tone)
        : mPluginPath("GST_PLUGIN_PATH", std::string(QL_GST_TEST_PLUGINS_DIR)),
          mScanInProcess("GST_REGISTRY_FORK", "no"),
          mDevices("QL_TEST_DEVICES", cameras),
          mSoundBlocks("PULSE_LATENCY_MSEC",
                       microphone == Microphone::Steady ? std::optional<std::string>("200") : std::nullopt),
          mSound({microphone == Microphone::Tone
                      ? QStringLiteral("module-sine-source source_name=ql_test_microphone frequency=440 "
                                       "source_properties=\"device.description='Quillora Test Microphone'\"")
                      : QStringLiteral("module-null-source source_name=ql_test_microphone max_latency_msec=200 "
                                       "description=Quillora\\ Test\\ Microphone")})
    {
    }

    bool isReady() const { return mSound.isRunning(); }

private:
    ScopedEnvironment mPluginPath;
    // The plug-in scanner is a program of its own, which cannot load a plug-in built with the
    // address sanitizer: the test's own process scans the test camera's plug-in.
    ScopedEnvironment mScanInProcess;
    ScopedEnvironment mDevices;
    // The steady microphone's sound comes in blocks of 0.2 s instead of 10 ms. The framework
    // links a recording's file into the running session, and a block that meets it half
    // linked stops the microphone for good: fewer blocks, fewer such meetings.
    ScopedEnvironment mSoundBlocks;
    PrivateSoundServer mSound;
};

}  // namespace testsupport
