/*
 * Drives the program from launch to quit: the splash and the start screen, opening files at
 * startup, and leaving with or without edited lessons. Startup is a chain of delayed calls on the
 * application delegate, hideSplashScreen and then showSplashSelectionScreen, so the tests look at
 * the pending calls or wait for their effects. Most settings checked here live in shared managers,
 * which are not tied to one harness. The harness stands for one run of the program, and its launch
 * has to come before the delegate is put to work.
 */
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "media/QLTextToSpeechController.h"
#include "platform/Delayed.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Screen.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLSplashScreenController.h"
#include "shell/QLSplashScreenView.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLStartScreenButtons.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <optional>
#include <QFileInfo>

namespace {

using testsupport::AppHarness;

// Whether the target has a call of that name to come (after that delay, when one is given).
bool comes(const QObject& target, QStringView key, std::optional<double> seconds = {})
{
    // Only the calls waiting on this one target are looked at, so one of the same name on another
    // object does not count.
    const std::vector<platform::PendingCall> calls = platform::pendingCalls(&target);
    return std::any_of(calls.begin(), calls.end(), [&](const platform::PendingCall& call) {
        // Without a delay any call of that name matches. With one, the values are compared
        // exactly, which works because the tests pass the delegate's own constants.
        return call.key == key && (!seconds || call.seconds == *seconds);
    });
}

// Walks through the startup chain in order. Each wait ends when the next step is queued or done,
// so the checks between them see the state in the middle of a step.
TEST(Launch, TheSplashShowsAtOnceThenFadesAndTheStartScreenFollows)
{
    AppHarness app;
    app.launchToStartScreen();
    QLSplashScreenView* splash = app.delegate().splashImageView();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(app.delegate().mainWindowController(), nullptr);
    EXPECT_TRUE(app.delegate().mainWindowController()->window()->isVisible());
    EXPECT_EQ(splash->size(), QSize(627, 361));
    EXPECT_FALSE(splash->image().isNull());
    EXPECT_DOUBLE_EQ(splash->alphaValue(), 1.0);
    EXPECT_TRUE(app.lessons().isEmpty());

    // The splash stays its time, then fades a while before the start screen comes.
    EXPECT_TRUE(comes(app.delegate(), u"hideSplashScreen", QLApplicationDelegate::kSplashSeconds));
    ASSERT_TRUE(waitFor([&] {
        // Finding the second call queued shows that hiding has begun. During this delay there is
        // still no start screen, which the next check relies on.
        return comes(app.delegate(), u"showSplashSelectionScreen", QLApplicationDelegate::kStartScreenDelaySeconds);
    }));
    EXPECT_EQ(app.delegate().splashScreenController(), nullptr);
    ASSERT_TRUE(waitFor([&] { return app.delegate().splashScreenController() != nullptr; }));
    EXPECT_EQ(app.delegate().splashImageView(), nullptr);
    QLSplashScreenController* start = app.delegate().splashScreenController();
    EXPECT_EQ(app.delegate().mainWindowController()->content(), start->view());
    EXPECT_TRUE(start->view()->isVisible());
    EXPECT_EQ(start->delegate(), &app.delegate());
    // The angle changes over time after the view is shown, so its end value is waited for.
    ASSERT_TRUE(waitFor([&] { return start->angle() == 124; }));
    // Nothing is left to come that could open a lesson by itself.
    ASSERT_TRUE(waitFor([&] { return platform::pendingCalls(&app.delegate()).empty() && platform::pendingCalls(start).empty(); }));
    EXPECT_TRUE(app.lessons().isEmpty());

    // From here on a lesson can only come from the click, since the pending calls have run out and
    // the list was empty.
    start->newButton()->click();
    ASSERT_TRUE(app.waitForLessons(1));
    EXPECT_EQ(app.delegate().splashScreenController(), nullptr);
    EXPECT_EQ(app.delegate().mainWindowController(), nullptr);
    QLUDocument* lesson = app.lessons().first();
    EXPECT_TRUE(lesson->documentWindow()->isVisible());
    EXPECT_EQ(lesson->pagesInDocument(), 1);
    ASSERT_NE(lesson->lessonWindow().canvasView(), nullptr);
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());
    EXPECT_TRUE(lesson->lessonWindow().canvasView()->isVisible());
}

TEST(Launch, TheSplashFrameSitsFiftyPointsBelowTheCentre)
{
    // For this screen x is (1440 - 627) / 2 = 406.5 and y is (877 - 25 - 361) / 2 - 50 = 195.5.
    // The function depends only on the rectangle it is given, so no application is launched.
    const QRectF visible(0, 0, 1440, 877);
    const QRectF frame = QLApplicationDelegate::splashFrameForVisibleFrame(visible);
    EXPECT_DOUBLE_EQ(frame.x(), (1440 - 627) * 0.5);
    EXPECT_DOUBLE_EQ(frame.y(), (877 - 25 - 361) * 0.5 - 50);
    EXPECT_EQ(frame.size(), QSizeF(627, 361));
    // A screen smaller than the image places it at a negative origin.
    EXPECT_LT(QLApplicationDelegate::splashFrameForVisibleFrame(QRectF(0, 0, 600, 300)).x(), 0);
}

TEST(Launch, TheSplashIsPlacedByItsFrameFromTheContentsBottom)
{
    AppHarness app;
    app.launch();
    QLSplashScreenView* splash = app.delegate().splashImageView();
    ASSERT_NE(splash, nullptr);
    const QRectF visible = platform::Screen::main().visibleFrame();
    const QRectF frame = QLApplicationDelegate::splashFrameForVisibleFrame(visible);
    const double height = visible.height() - 25;
    // The frame counts y upwards from the bottom and Qt counts it downwards from the top, so the
    // splash's top is the content height less the frame's upper edge. With a visible height of 877
    // that is 852 - 556.5 = 295.5, before rounding to whole pixels.
    EXPECT_EQ(splash->geometry().topLeft(), QPointF(frame.x(), height - frame.bottom()).toPoint());
    // Lets the startup run on to its first lesson before the harness goes away.
    ASSERT_TRUE(app.waitForLessons(1));
}

TEST(Launch, TheFontWindowSizeIsMeasuredAfterTheSplashShows)
{
    AppHarness app;
    app.launch();
    // The size is filled in by a later step of the launch, so a width above zero is the sign that
    // it has been measured.
    ASSERT_TRUE(waitFor([] { return QLGeneralSettingsManager::sharedManager().fontWindowSize().width() > 0; }));
    EXPECT_EQ(QLGeneralSettingsManager::sharedManager().fontWindowSize(),
              QLApplicationDelegate::calculateFontWindowWidth());
    // Only the width is measured; the height stays 0.
    EXPECT_EQ(QLGeneralSettingsManager::sharedManager().fontWindowSize().height(), 0);
    ASSERT_TRUE(app.waitForLessons(1));
}

TEST(Launch, TextIsReadAloudInTheVoiceOfTheMultimediaSettings)
{
    AppHarness app;
    app.launchToStartScreen();
    QLTextToSpeechController& speech = QLTextToSpeechController::sharedController();
    // A silent synthesizer keeps the test from making sound, yet still receives the voice the
    // controller passes on.
    speech.setSynthesizerMaker([](const QString& voice) {
        return std::make_unique<platform::SpeechSynthesizer>(voice, platform::SpeechSynthesizer::Output::Silent);
    });
    for (const QString& voice : {QStringLiteral("de"), QString()}) {
        // The voice is set before speaking starts, and the second round shows that a changed
        // setting reaches the synthesizer too.
        QLMultimediaSettingsManager::sharedManager().setVoiceNameIdentifier(voice);
        speech.setStringData(QStringLiteral("a"));
        speech.startSpeaking();
        ASSERT_NE(speech.speechSynthesizer(), nullptr);
        EXPECT_EQ(speech.speechSynthesizer()->voice(), voice);
        speech.stopSpeaking();
    }
    // The controller is shared by the whole process, so a maker that gives audible output is put
    // back for whatever speaks next.
    speech.setSynthesizerMaker([](const QString& voice) { return std::make_unique<platform::SpeechSynthesizer>(voice); });
}

TEST(Launch, CommandLineFilesOpenBeforeTheStartStepAndNoNewLessonFollows)
{
    testsupport::TempDir folder;
    const QString file = QString::fromStdString((folder / "Lesson.qlbk").string());
    {
        // The writer runs in a scope of its own, so the first program is gone before the second
        // one starts.
        AppHarness writer;
        writer.launch();
        ASSERT_TRUE(writer.waitForLessons(1));
        ASSERT_TRUE(writer.lessons().first()->files().saveDocumentAtPath(file));
    }
    AppHarness app;
    app.launch();
    // Called straight after launch, while the splash's steps are still to come. The lesson is
    // there when the call returns, so its checks need no wait.
    app.delegate().applicationOpenFiles({file});
    EXPECT_EQ(app.delegate().mainWindowController(), nullptr);
    ASSERT_EQ(app.lessons().size(), 1);
    EXPECT_EQ(app.lessons().first()->filePath(), file);
    // The splash's steps end without a start screen, so no new lesson follows.
    ASSERT_TRUE(waitFor([&] {
        // Hiding the splash can queue the start screen, so both calls must be absent at the same
        // moment before the chain counts as ended.
        return !comes(app.delegate(), u"hideSplashScreen") && !comes(app.delegate(), u"showSplashSelectionScreen");
    }));
    EXPECT_EQ(app.delegate().splashScreenController(), nullptr);
    EXPECT_EQ(app.lessons().size(), 1);
}

TEST(Launch, AMissingCommandLineFileLeavesTheStartStepToCome)
{
    AppHarness app;
    app.launchToStartScreen();
    // A file that cannot be opened must not use up the startup: the splash's window stays and the
    // start screen still follows.
    app.delegate().applicationOpenFiles({QStringLiteral("/nowhere/missing.qlbk")});
    EXPECT_TRUE(app.lessons().isEmpty());
    EXPECT_NE(app.delegate().mainWindowController(), nullptr);
    ASSERT_TRUE(waitFor([&app] { return app.delegate().splashScreenController() != nullptr; }));
    EXPECT_TRUE(app.lessons().isEmpty());
}

TEST(Launch, QuitSavesTheSettingsAndRemovesEveryLessonsTemporaryFolder)
{
    AppHarness app;
    app.launch();
    ASSERT_TRUE(app.waitForLessons(1));
    QLUDocument::newDocument();
    QStringList folders;
    // The folders are noted before quitting, because the lessons can no longer be asked
    // afterwards.
    for (QLUDocument* lesson : app.lessons())
        folders << lesson->documentFactory()->pathForCurrentDocument();
    QLGeneralSettingsManager::sharedManager().setFontName(QStringLiteral("Helvetica"));
    EXPECT_TRUE(app.quit());
    EXPECT_TRUE(app.lessons().isEmpty());
    for (const QString& folder : folders)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    // The font name was set only in the manager, so finding it in the defaults shows that quitting
    // wrote it out.
    EXPECT_EQ(app.defaults().stringValue(QStringLiteral("Default font name")), QStringLiteral("Helvetica"));
}

TEST(Launch, TheCloseBoxOfTheLastLessonQuits)
{
    AppHarness app;
    app.launch();
    ASSERT_TRUE(app.waitForLessons(1));
    QLUDocument* lesson = app.lessons().first();
    const QString folder = lesson->documentFactory()->pathForCurrentDocument();
    QLGeneralSettingsManager::sharedManager().setFontName(QStringLiteral("Helvetica"));
    // The close box is played by calling its notification directly; nothing in this test calls
    // quit.
    lesson->lessonWindow().mainWindowController()->windowCloseNotification(nullptr);
    ASSERT_TRUE(waitFor([&app] { return app.lessons().isEmpty(); }));
    EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    // The stored font name tells a real quit from a mere closing of the window, since nothing here
    // saves the settings explicitly.
    EXPECT_EQ(app.defaults().stringValue(QStringLiteral("Default font name")), QStringLiteral("Helvetica"));
}

TEST(Launch, AnEditedLessonStopsTheQuit)
{
    AppHarness app;
    app.launch();
    ASSERT_TRUE(app.waitForLessons(1));
    app.lessons().first()->updateChangeCount(platform::Document::kChangeDone);
    // The edited mark alone must be enough to refuse the quit and keep the lesson open.
    EXPECT_FALSE(app.quit());
    EXPECT_EQ(app.lessons().size(), 1);
}

TEST(Launch, TwoEditedLessonsAskOnceAndDiscardQuits)
{
    AppHarness app;
    app.launch();
    ASSERT_TRUE(app.waitForLessons(1));
    QLUDocument::newDocument();
    for (QLUDocument* lesson : app.lessons())
        lesson->updateChangeCount(platform::Document::kChangeDone);
    // Answer 2 calls the quit off and answer 1 discards the changes. The alert count adds up over
    // both tries, so 1 and then 2 means one question per quit, not one per lesson.
    app.answerSaveAlertWith(2);
    EXPECT_FALSE(app.quit());
    EXPECT_EQ(app.saveAlertsShown(), 1);
    app.answerSaveAlertWith(1);
    EXPECT_TRUE(app.quit());
    EXPECT_EQ(app.saveAlertsShown(), 2);
    EXPECT_TRUE(app.lessons().isEmpty());
}

}  // namespace
