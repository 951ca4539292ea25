#include "platform/gui/SpeechSynthesizer.h"

#include "platform/PostedCalls.h"

#include <QPointer>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <mutex>

namespace platform {

// What the engine's thread reports about one speech.
struct SpeechSynthesizer::Speech : std::enable_shared_from_this<SpeechSynthesizer::Speech> {
    std::atomic<bool> speaking{false};
    std::atomic<qint64> samples{0};
    // Stopped, replaced or its synthesizer gone: the words still on their way are dropped.
    std::atomic<bool> stopped{false};
    // The synthesizer's word callback; copied once at the start, called on the main thread.
    WordCallback words;
};

namespace {

// The engine is one per process, started once in one output mode.
struct Engine {
    std::mutex lock;
    bool started = false;
    bool usable = false;
    SpeechSynthesizer::Output output = SpeechSynthesizer::Output::Device;
    // The speech the engine is making, kept alive while it runs.
    std::shared_ptr<SpeechSynthesizer::Speech> current;
};

Engine& engine()
{
    static Engine instance;
    return instance;
}

int synthCallback(short*, int samples, espeak_EVENT* events)
{
    auto* speech = events != nullptr ? static_cast<SpeechSynthesizer::Speech*>(events->user_data) : nullptr;
    if (speech == nullptr)
        return 0;
    speech->samples += samples;
    for (espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_MSG_TERMINATED) {
            speech->speaking = false;
        } else if (event->type == espeakEVENT_WORD && speech->words) {
            const int location = std::max(event->text_position - 1, 0);
            const int length = event->length;
            platform::PostedCalls::ofMainThread().post([speech = speech->shared_from_this(), location, length] {
                if (!speech->stopped)
                    speech->words(location, length);
            });
        }
    }
    return 0;
}

// Starts the engine in the mode on first use; false when it cannot run.
bool startEngine(SpeechSynthesizer::Output output)
{
    Engine& e = engine();
    if (!e.started) {
        e.started = true;
        e.output = output;
        const espeak_AUDIO_OUTPUT mode = output == SpeechSynthesizer::Output::Device ? AUDIO_OUTPUT_PLAYBACK
                                                                                     : AUDIO_OUTPUT_RETRIEVAL;
        e.usable = espeak_Initialize(mode, 200, nullptr, 0) > 0;
        if (e.usable)
            espeak_SetSynthCallback(synthCallback);
    }
    return e.usable;
}

}  // namespace

SpeechSynthesizer::SpeechSynthesizer(const QString& voice, Output output)
    : mVoice(voice)
    , mOutput(output)
{
}

QList<SpeechSynthesizer::Voice> SpeechSynthesizer::availableVoices()
{
    // Read once: the engine's thread reads the same list while it speaks.
    static const QList<Voice> voices = [] {
        Engine& e = engine();
        std::lock_guard guard(e.lock);
        // Listing needs only the data folder, not a started engine.
        if (!e.started)
            espeak_ng_InitializePath(nullptr);
        QList<Voice> listed;
        for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice != nullptr && *voice != nullptr; ++voice) {
            // "gmw/en-GB-scotland": the language code after the family is what voices are set by.
            const QString identifier = QString::fromUtf8((*voice)->identifier).section(QLatin1Char('/'), -1);
            QString name = QString::fromUtf8((*voice)->name);
            listed << Voice{identifier, name.replace(QLatin1Char('_'), QLatin1Char(' '))};
        }
        return listed;
    }();
    return voices;
}

SpeechSynthesizer::~SpeechSynthesizer()
{
    stopSpeaking();
    if (mSpeech != nullptr)
        mSpeech->stopped = true;
}

bool SpeechSynthesizer::startSpeakingString(const QString& text)
{
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    if (!startEngine(mOutput))
        return false;
    if (e.current != nullptr) {
        espeak_Cancel();
        e.current->speaking = false;
        e.current->stopped = true;
    }
    if (!mVoice.isEmpty() && espeak_SetVoiceByName(mVoice.toUtf8().constData()) != EE_OK)
        return false;
    if (mVoice.isEmpty())
        espeak_SetVoiceByName("en");
    mSpeech = std::make_shared<Speech>();
    mSpeech->words = mWordCallback;
    mSpeech->speaking = true;
    e.current = mSpeech;
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, mSpeech.get());
    if (result != EE_OK) {
        mSpeech->speaking = false;
        return false;
    }
    return true;
}

void SpeechSynthesizer::stopSpeaking()
{
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    if (mSpeech == nullptr || e.current != mSpeech)
        return;
    espeak_Cancel();
    mSpeech->speaking = false;
    mSpeech->stopped = true;
}

bool SpeechSynthesizer::isSpeaking() const
{
    if (mSpeech == nullptr)
        return false;
    if (mSpeech->speaking)
        return true;
    // Played speech sounds on after its last sample was made.
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    return mOutput == Output::Device && e.current == mSpeech && espeak_IsPlaying() != 0;
}

qint64 SpeechSynthesizer::samplesMade() const
{
    return mSpeech != nullptr ? mSpeech->samples.load() : 0;
}

}  // namespace platform
