/*
 * Speaks the stored string through a synthesizer made anew at each start. The text must be set
 * before startSpeaking, and the voice is asked for each time, so a changed choice applies from the
 * next start.
 */
#include "media/QLTextToSpeechController.h"

QLTextToSpeechController::QLTextToSpeechController()
    : mMakeSynthesizer([](const QString& voice) { return std::make_unique<platform::SpeechSynthesizer>(voice); })
{
}

QLTextToSpeechController& QLTextToSpeechController::sharedController()
{
    static QLTextToSpeechController* controller = [] {
        auto* made = new QLTextToSpeechController();
        QLTextSpeechService::setShared(made);
        return made;
    }();
    return *controller;
}

void QLTextToSpeechController::startSpeaking()
{
    const QString voice = mVoice ? mVoice() : QString();
    // Replaces and destroys any earlier synthesizer; a maker that returns null leaves nothing to
    // speak.
    mSpeechSynthesizer = mMakeSynthesizer(voice);
    if (mSpeechSynthesizer != nullptr)
        mSpeechSynthesizer->startSpeakingString(mStringData);
}

void QLTextToSpeechController::stopSpeaking()
{
    if (!isSpeaking())
        return;
    mSpeechSynthesizer->stopSpeaking();
    mSpeechSynthesizer.reset();
}

bool QLTextToSpeechController::isSpeaking() const
{
    return mSpeechSynthesizer != nullptr && mSpeechSynthesizer->isSpeaking();
}
