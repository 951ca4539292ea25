/*
 * Runs the speech engine with silent output and follows it through its word callback and speaking
 * state. Progress depends on the Qt event loop, so the tests pump events themselves while they
 * wait. The voice list is checked by speaking in one of its entries.
 */
#include "platform/gui/SpeechSynthesizer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

// Handles events in turns of up to 20 ms until the condition holds or 20 seconds pass. The
// condition is tested once more at the end, so one met during the last turn still counts.
bool waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(20000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(SpeechSynthesizer, SpeaksAStringWordByWordAndStops)
{
    platform::SpeechSynthesizer speech(QString(), platform::SpeechSynthesizer::Output::Silent);
    QList<QPair<int, int>> words;
    speech.setWordCallback([&](int location, int length) { words.append({location, length}); });
    EXPECT_FALSE(speech.isSpeaking());
    ASSERT_TRUE(speech.startSpeakingString(QStringLiteral("hello brave world")));
    // Waits for the end of speech and for all three words together, so the checks below see the
    // full list.
    ASSERT_TRUE(waitUntil([&] { return !speech.isSpeaking() && words.size() == 3; }));
    EXPECT_GT(speech.samplesMade(), 1000);
    // Locations count characters from the start of the string: "hello " and "brave " are six each,
    // giving 0, 6 and 12.
    EXPECT_EQ(words.value(0).first, 0);
    EXPECT_EQ(words.value(1).first, 6);
    EXPECT_EQ(words.value(2).first, 12);

    // Fifty groups of four letters become "word ", making 250 characters, a text long enough to be
    // cut short.
    ASSERT_TRUE(speech.startSpeakingString(QString(200, QLatin1Char('a')).replace(QStringLiteral("aaaa"), QStringLiteral("word "))));
    speech.stopSpeaking();
    // Stopping takes effect at once, without any events being handled in between.
    EXPECT_FALSE(speech.isSpeaking());
}

TEST(SpeechSynthesizer, AnUnknownVoiceSpeaksNothing)
{
    platform::SpeechSynthesizer speech(QStringLiteral("no-such-voice-xx"), platform::SpeechSynthesizer::Output::Silent);
    EXPECT_FALSE(speech.startSpeakingString(QStringLiteral("hello")));
    EXPECT_FALSE(speech.isSpeaking());
}

TEST(SpeechSynthesizer, ListsNamedVoicesThatItSpeaksIn)
{
    const QList<platform::SpeechSynthesizer::Voice> voices = platform::SpeechSynthesizer::availableVoices();
    const auto english = std::find_if(voices.begin(), voices.end(), [](const platform::SpeechSynthesizer::Voice& voice) {
        return voice.identifier == QLatin1String("en");
    });
    // ASSERT is needed here because the iterator is dereferenced next.
    ASSERT_NE(english, voices.end());
    EXPECT_FALSE(english->name.isEmpty());
    EXPECT_FALSE(english->name.contains(QLatin1Char('_')));
    // The last voice listed is one the engine can be set to.
    platform::SpeechSynthesizer speech(voices.constLast().identifier, platform::SpeechSynthesizer::Output::Silent);
    EXPECT_TRUE(speech.startSpeakingString(QStringLiteral("1")));
    speech.stopSpeaking();
}

}  // namespace
