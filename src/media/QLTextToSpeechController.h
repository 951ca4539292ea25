#pragma once

#include "drawables/QLTextToolServices.h"
#include "platform/gui/SpeechSynthesizer.h"

#include <functional>
#include <memory>

// Speaks text aloud in the voice chosen in the multimedia settings; one for the process.
// Text boxes read their text or a word through it, and compare its text box with
// themselves to learn whether the speech going on is theirs.
class QLTextToSpeechController : public QLTextSpeechService {
public:
    using SynthesizerMaker = std::function<std::unique_ptr<platform::SpeechSynthesizer>(const QString& voice)>;

    // Made on first use and never freed; registered as the text boxes' speech service.
    static QLTextToSpeechController& sharedController();

    QString stringData() const { return mStringData; }
    void setStringData(const QString& text) override { mStringData = text; }
    const QLTextShape* textShape() const override { return mCurrentShape; }
    void setTextShape(const QLTextShape* shape) override { mCurrentShape = shape; }
    platform::SpeechSynthesizer* speechSynthesizer() const { return mSpeechSynthesizer.get(); }

    // A new synthesizer in the chosen voice speaks the string; returns at once.
    void startSpeaking() override;
    // Stops and drops the synthesizer while it speaks; nothing otherwise.
    void stopSpeaking() override;
    bool isSpeaking() const override;

    // What makes synthesizers, and where the voice comes from (empty: the default voice).
    void setSynthesizerMaker(SynthesizerMaker maker) { mMakeSynthesizer = std::move(maker); }
    void setVoiceSource(std::function<QString()> voice) { mVoice = std::move(voice); }

private:
    QLTextToSpeechController();

    QString mStringData;
    std::unique_ptr<platform::SpeechSynthesizer> mSpeechSynthesizer;
    const QLTextShape* mCurrentShape = nullptr;
    SynthesizerMaker mMakeSynthesizer;
    std::function<QString()> mVoice;
};
