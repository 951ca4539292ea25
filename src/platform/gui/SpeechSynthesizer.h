#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// Speaks text in a voice, asynchronously, and tells the words as they are spoken. One
// synthesizer speaks at a time in a process: starting one stops any other. Main thread.
class SpeechSynthesizer {
public:
    // Where the speech goes: the sound device, or nowhere (its samples are only counted).
    enum class Output { Device, Silent };
    // The character range of a word of the string being spoken.
    using WordCallback = std::function<void(int location, int length)>;
    // An installed voice: the identifier the constructor takes, and the name shown.
    struct Voice {
        QString identifier;
        QString name;
    };

    // An empty voice is the engine's default.
    explicit SpeechSynthesizer(const QString& voice = QString(), Output output = Output::Device);
    SpeechSynthesizer(const SpeechSynthesizer&) = delete;
    SpeechSynthesizer& operator=(const SpeechSynthesizer&) = delete;
    // Stops speaking.
    virtual ~SpeechSynthesizer();

    // The engine's voices, in its order; empty when it has no data.
    static QList<Voice> availableVoices();

    QString voice() const { return mVoice; }
    // False when the engine could not start it.
    virtual bool startSpeakingString(const QString& text);
    virtual void stopSpeaking();
    virtual bool isSpeaking() const;
    // Called on the main thread.
    void setWordCallback(WordCallback callback) { mWordCallback = std::move(callback); }
    // Samples made by the last speech (for Silent output).
    qint64 samplesMade() const;

    // What one speech reports, shared with the engine's thread.
    struct Speech;

private:
    QString mVoice;
    Output mOutput;
    WordCallback mWordCallback;
    std::shared_ptr<Speech> mSpeech;
};

}  // namespace platform
