#pragma once

#include "platform/gui/AudioInputDevices.h"

#include <QString>

namespace platform {

// The capture volume and switch of a sound card's ALSA mixer, opened afresh for each call.
// Channel 0 is the whole element (read from its first channel, written to all); channel
// n > 0 is the element's channel n - 1.
class AlsaCaptureMixer {
public:
    // A mixer device such as "default" or "hw:1".
    explicit AlsaCaptureMixer(const QString& card);

    bool has(AudioControl control, quint32 channel) const;
    int value(AudioControl control, quint32 channel, float& value) const;
    int setValue(AudioControl control, quint32 channel, float value) const;

    // The mixer device for a Qt audio device id: its "hw:N" card when it names one.
    static QString cardForDeviceId(const QByteArray& id);

private:
    QByteArray mCard;
};

}  // namespace platform
