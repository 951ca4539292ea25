/*
 * Reads and sets the capture volume and capture switch of a sound card through ALSA's simple mixer
 * interface. Each query or change opens a mixer, picks one element that offers the asked control,
 * checks the channel, does its work and closes the mixer on return, so no element pointer may be
 * kept past a call. The object itself holds only the card name. A missing element or channel is
 * reported as an unknown property, and a read or write that ALSA refuses as an unsupported
 * operation.
 */
#include "platform/gui/AlsaCaptureMixer.h"

#include <QRegularExpression>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// An open, loaded mixer; closed when it goes.
class OpenMixer {
public:
    explicit OpenMixer(const QByteArray& card)
    {
        if (snd_mixer_open(&mMixer, 0) < 0) {
            mMixer = nullptr;
            return;
        }
        // The order matters: the simple element class must be registered on the attached card
        // before loading fills in the elements. If a step fails, the handle is closed here and set
        // to null, so the destructor does not close it again and element() finds nothing.
        if (snd_mixer_attach(mMixer, card.constData()) < 0 || snd_mixer_selem_register(mMixer, nullptr, nullptr) < 0
            || snd_mixer_load(mMixer) < 0) {
            snd_mixer_close(mMixer);
            mMixer = nullptr;
        }
    }
    ~OpenMixer()
    {
        if (mMixer != nullptr)
            snd_mixer_close(mMixer);
    }
    // A copy would close the same handle twice.
    OpenMixer(const OpenMixer&) = delete;
    OpenMixer& operator=(const OpenMixer&) = delete;

    // The first element with that capture control, the one named "Capture" first.
    snd_mixer_elem_t* element(AudioControl control) const
    {
        if (mMixer == nullptr)
            return nullptr;
        snd_mixer_elem_t* found = nullptr;
        for (snd_mixer_elem_t* elem = snd_mixer_first_elem(mMixer); elem != nullptr; elem = snd_mixer_elem_next(elem)) {
            // Mute needs a switch, and both volume controls need a volume, so on one card mute and
            // volume may come from different elements.
            const bool fits = control == AudioControl::Mute ? snd_mixer_selem_has_capture_switch(elem) != 0
                                                            : snd_mixer_selem_has_capture_volume(elem) != 0;
            if (!fits)
                continue;
            if (qstrcmp(snd_mixer_selem_get_name(elem), "Capture") == 0)
                return elem;
            if (found == nullptr)
                found = elem;
        }
        return found;
    }

private:
    snd_mixer_t* mMixer = nullptr;
};

snd_mixer_selem_channel_id_t readChannel(quint32 channel)
{
    // Channels 0 and 1 both read the front left channel, whose ALSA id is 0; channel 3 gives id 2.
    return channel == 0 ? SND_MIXER_SCHN_FRONT_LEFT : snd_mixer_selem_channel_id_t(channel - 1);
}

bool hasChannel(snd_mixer_elem_t* elem, quint32 channel)
{
    // Channel 0 is accepted first, which keeps channel - 1 from wrapping round to a huge unsigned
    // number. The upper bound is tested before ALSA sees the id.
    return channel == 0 || (channel - 1 <= SND_MIXER_SCHN_LAST
                            && snd_mixer_selem_has_capture_channel(elem, readChannel(channel)) != 0);
}

}  // namespace

AlsaCaptureMixer::AlsaCaptureMixer(const QString& card)
    : mCard(card.toUtf8())
{
}

QString AlsaCaptureMixer::cardForDeviceId(const QByteArray& id)
{
    // The digits must follow "hw:" directly, anywhere in the id: "plughw:2,0" gives "hw:2", while
    // "hw:CARD=PCH" has no number there and gives "default".
    static const QRegularExpression card(QStringLiteral("hw:(\\d+)"));
    const QRegularExpressionMatch match = card.match(QString::fromUtf8(id));
    return match.hasMatch() ? QStringLiteral("hw:") + match.captured(1) : QStringLiteral("default");
}

bool AlsaCaptureMixer::has(AudioControl control, quint32 channel) const
{
    OpenMixer mixer(mCard);
    snd_mixer_elem_t* elem = mixer.element(control);
    return elem != nullptr && hasChannel(elem, channel);
}

int AlsaCaptureMixer::value(AudioControl control, quint32 channel, float& value) const
{
    OpenMixer mixer(mCard);
    snd_mixer_elem_t* elem = mixer.element(control);
    if (elem == nullptr || !hasChannel(elem, channel))
        return kAudioHardwareUnknownPropertyError;
    const snd_mixer_selem_channel_id_t id = readChannel(channel);
    long raw = 0;
    int result = 0;
    if (control == AudioControl::Mute) {
        int on = 1;
        result = snd_mixer_selem_get_capture_switch(elem, id, &on);
        // ALSA's switch is on while the card captures, so mute is its opposite: on = 1 reads as
        // 0.0.
        value = on != 0 ? 0.0f : 1.0f;
    } else if (control == AudioControl::VolumeDecibels) {
        result = snd_mixer_selem_get_capture_dB(elem, id, &raw);
        // ALSA counts in hundredths of a decibel: a raw -1250 reads as -12.5.
        value = float(raw) / 100.0f;
    } else {
        long low = 0;
        long high = 0;
        snd_mixer_selem_get_capture_volume_range(elem, &low, &high);
        result = snd_mixer_selem_get_capture_volume(elem, id, &raw);
        // Maps the element's own range to 0..1: with a range of 0 to 64, a raw 16 gives 0.25. An
        // empty range gives 0 and avoids a division by zero.
        value = high > low ? float(raw - low) / float(high - low) : 0.0f;
    }
    // value has been written by now even if ALSA failed, so callers must go by the status and not
    // by the number.
    return result < 0 ? kAudioHardwareUnsupportedOperationError : kAudioHardwareNoError;
}

int AlsaCaptureMixer::setValue(AudioControl control, quint32 channel, float value) const
{
    OpenMixer mixer(mCard);
    snd_mixer_elem_t* elem = mixer.element(control);
    if (elem == nullptr || !hasChannel(elem, channel))
        return kAudioHardwareUnknownPropertyError;
    const bool all = channel == 0;
    const snd_mixer_selem_channel_id_t id = readChannel(channel);
    int result = 0;
    if (control == AudioControl::Mute) {
        // Values from 0.5 up count as muted and turn the switch off.
        const int on = value >= 0.5f ? 0 : 1;
        result = all ? snd_mixer_selem_set_capture_switch_all(elem, on)
                     : snd_mixer_selem_set_capture_switch(elem, id, on);
    } else if (control == AudioControl::VolumeDecibels) {
        // Rounds to ALSA's hundredths, so -12.5 becomes -1250. The final 0 in the calls below is
        // ALSA's rounding direction for levels between two steps.
        const long centibels = std::lround(double(value) * 100.0);
        result = all ? snd_mixer_selem_set_capture_dB_all(elem, centibels, 0)
                     : snd_mixer_selem_set_capture_dB(elem, id, centibels, 0);
    } else {
        long low = 0;
        long high = 0;
        snd_mixer_selem_get_capture_volume_range(elem, &low, &high);
        // The inverse of the scaling in value(): with a range of 0 to 64, 0.25 gives 16. Clamping
        // keeps a request such as 1.7 at the top of the range, 64.
        const long raw = low + std::lround(double(std::clamp(value, 0.0f, 1.0f)) * double(high - low));
        result = all ? snd_mixer_selem_set_capture_volume_all(elem, raw)
                     : snd_mixer_selem_set_capture_volume(elem, id, raw);
    }
    return result < 0 ? kAudioHardwareUnsupportedOperationError : kAudioHardwareNoError;
}

}  // namespace platform
