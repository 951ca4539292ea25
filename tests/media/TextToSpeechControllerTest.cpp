/*
 * Drives the shared speech controller with a silent fake synthesizer that logs each text it is
 * asked to say. The fixture hands the controller a maker for that fake and a fixed voice; a test
 * then sets the text, starts speech and reads the log and the controller's state. The controller
 * is one shared object, so state left in it by one test would reach the next.
 */
#include "media/QLTextToSpeechController.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Speaks until told to stop.
class FakeSynthesizer : public platform::SpeechSynthesizer {
public:
    explicit FakeSynthesizer(QStringList& log, const QString& voice)
        : SpeechSynthesizer(voice, Output::Silent)
        , mLog(log)
    {
    }
    bool startSpeakingString(const QString& text) override
    {
        mLog.append(voice() + QLatin1Char(':') + text);
        mSpeaking = true;
        return true;
    }
    void stopSpeaking() override { mSpeaking = false; }
    bool isSpeaking() const override { return mSpeaking; }
    void finish() { mSpeaking = false; }

private:
    QStringList& mLog;
    bool mSpeaking = false;
};

class TextToSpeech : public testing::Test {
protected:
    void SetUp() override
    {
        // Set again for each test, since the maker writes to this fixture's own log and last
        // pointer.
        controller.setSynthesizerMaker([this](const QString& voice) {
            auto made = std::make_unique<FakeSynthesizer>(log, voice);
            // The controller gets ownership, so this pointer is good only while it keeps the
            // synthesizer.
            last = made.get();
            return made;
        });
        controller.setVoiceSource([] { return QStringLiteral("en-gb"); });
    }
    void TearDown() override
    {
        controller.stopSpeaking();
        controller.setTextShape(nullptr);
    }

    QLTextToSpeechController& controller = QLTextToSpeechController::sharedController();
    QStringList log;
    FakeSynthesizer* last = nullptr;
};

TEST_F(TextToSpeech, IsTheRegisteredSpeechServiceAndIdleBeforeAnySpeech)
{
    EXPECT_EQ(QLTextSpeechService::shared(), &controller);
    EXPECT_FALSE(controller.isSpeaking());
}

TEST_F(TextToSpeech, SpeaksInTheChosenVoiceAndStopsDroppingTheSynthesizer)
{
    controller.setStringData(QStringLiteral("hello"));
    controller.startSpeaking();
    EXPECT_EQ(log, QStringList{QStringLiteral("en-gb:hello")});
    EXPECT_TRUE(controller.isSpeaking());
    controller.stopSpeaking();
    EXPECT_FALSE(controller.isSpeaking());
    EXPECT_EQ(controller.speechSynthesizer(), nullptr);
}

TEST_F(TextToSpeech, StoppingWhileIdleKeepsTheLastSynthesizer)
{
    controller.setStringData(QStringLiteral("done"));
    controller.startSpeaking();
    // Speech ends here without a word to the controller, so the stop below meets an idle
    // synthesizer.
    last->finish();
    controller.stopSpeaking();
    EXPECT_NE(controller.speechSynthesizer(), nullptr);
    EXPECT_FALSE(controller.isSpeaking());
}

}  // namespace
