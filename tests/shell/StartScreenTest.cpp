/*
 * Tests the start screen: the swing that moves its buttons along a ring, the page of recent files,
 * the commands sent to the delegate, and the reflected image. The StartScreen fixture pins the
 * view and ring to known sizes, so button positions can be compared with a formula computed
 * separately here. Most of its tests step the swing by calling the controller directly, while one
 * runs the real animation through a hand-driven frame clock. The controller reports to a recording
 * delegate, whose lists show what was told and by which button. Two further tests run the screen
 * inside the application, where choosing a document also closes it.
 */
#include "DelegateFixture.h"

#include "hubmenu/QLRecentDocumentsList.h"
#include "platform/gui/Modal.h"
#include "shell/QLReflectedImage.h"
#include "shell/QLSplashScreenController.h"
#include "toolbars/QLWebsiteAddress.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLStartScreenButtons.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAnimationDriver>
#include <QDesktopServices>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>

#include <cmath>

namespace {

// Records what the start screen tells, in order, with the senders' titles.
class RecordingStartDelegate : public QLSplashScreenDelegate {
public:
    // The sender arrives as a void pointer and is cast straight to QAbstractButton, so commands
    // recorded here must pass a button or null. A null sender adds an empty string, which keeps
    // told and senders the same length. Capturing command by value is enough, as it points to a
    // string literal.
    RecordingStartDelegate()
    {
        for (const char* command : {"showMainWindow", "openDocument:", "openActivitiesFromDirectory:",
                                    "displayQuilloraSettings:", "openRecentDocument:", "splashScreenAnimationCompleted"}) {
            addCommand(QString::fromLatin1(command), [this, command](const void* sender) {
                told << QString::fromLatin1(command);
                senders << (sender != nullptr ? static_cast<const QAbstractButton*>(sender)->toolTip() : QString());
            });
        }
    }
    bool isInkInitiated() const override { return ink; }
    void setIsInkInitiated(bool initiated) override { ink = initiated; }
    QLMainWindowController* mainWindowController() const override { return window.get(); }

    QStringList told;
    QStringList senders;
    bool ink = false;
    std::unique_ptr<QLMainWindowController> window = std::make_unique<QLMainWindowController>();
};

// Drives Qt's animations by hand, one frame of 1/60 s at each step.
class FrameDriver : public QAnimationDriver {
public:
    // Installing replaces Qt's own animation clock for as long as this object lives, so it should
    // be created before the animation starts and in the scope of the test.
    FrameDriver() { install(); }
    ~FrameDriver() override { uninstall(); }
    // Multiplying before dividing keeps the rounding from adding up: frame 60 gives exactly 1000
    // ms, while 60 steps of a rounded 16 ms would give 960.
    qint64 elapsed() const override { return mFrames * 1000 / 60; }
    void step()
    {
        // Pending events run first, so work queued by the previous frame is done before the clock
        // moves. The count rises before advance(), so the animations see the new time.
        QCoreApplication::processEvents();
        ++mFrames;
        advance();
    }
    int frames() const { return int(mFrames); }

private:
    qint64 mFrames = 0;
};

class StartScreen : public LessonTestFixture {
protected:
    void SetUp() override
    {
        LessonTestFixture::SetUp();
        mDefaults = std::make_unique<platform::UserDefaults>(path("start.ini"));
        mController = std::make_unique<QLSplashScreenController>(*mDefaults);
        mController->setDelegate(&mDelegate);
        QWidget* view = mController->view();
        // The size is set again after setContent, because the window may resize what it takes in
        // and the position helpers count on a height of 800. The ring is placed last, so that a
        // layout caused by the resizing does not move it again.
        view->resize(1200, 800);
        mDelegate.window->setContent(view);
        view->resize(1200, 800);
        // A fixed ring: 320 wide, so the radius is 256.
        mController->outerRingView()->setGeometry(240, 180, 320, 320);
    }

    // The ring point by the formula, in the view's bottom-left coordinates.
    static QPoint expectedPoint(int angle)
    {
        // The centre is (400, 460), counted from the bottom left. The 3.14 and the cutting to int
        // are part of the expected result: at 90 degrees the point is (655, 459), whereas an exact
        // pi would give about (656, 460). Angle 0 points straight down and growing angles turn
        // towards the right.
        const double cx = 240 + 160;
        const double cy = (800 - 180 - 320) + 160;
        const double theta = angle * 3.14 / 180;
        return QPoint(int(cx + 256 * std::sin(theta)), int(cy - 256 * std::cos(theta)));
    }

    static QPoint bottomLeftOrigin(const QWidget* widget)
    {
        // Qt counts y downwards from the top, so the lower edge is turned round. The ring itself,
        // at y 180 with height 320, has its lower edge at 800 - 180 - 320 = 300.
        return QPoint(widget->x(), 800 - widget->y() - widget->height());
    }

    // Takes the angle the placement used, not the one the controller holds afterwards, which is
    // already 4 degrees lower. The six buttons lie 15 degrees apart, from angle - 80 to angle - 5,
    // each with its own small offset in pixels.
    void checkMainButtonsAt(int angle)
    {
        SCOPED_TRACE("angle " + std::to_string(angle));
        EXPECT_EQ(bottomLeftOrigin(mController->quilloraWebsiteButton()), expectedPoint(angle - 80) + QPoint(15, 5));
        EXPECT_EQ(bottomLeftOrigin(mController->myQuilloraButton()), expectedPoint(angle - 65) + QPoint(10, 8));
        EXPECT_EQ(bottomLeftOrigin(mController->activitiesButton()), expectedPoint(angle - 50) + QPoint(10, 3));
        EXPECT_EQ(bottomLeftOrigin(mController->recentDocsButton()), expectedPoint(angle - 35) + QPoint(0, -7));
        EXPECT_EQ(bottomLeftOrigin(mController->openButton()), expectedPoint(angle - 20) + QPoint(0, -17));
        EXPECT_EQ(bottomLeftOrigin(mController->newButton()), expectedPoint(angle - 5) + QPoint(0, -20));
    }

    void finishSwing()
    {
        // The loop brings the angle down to its last value, and the extra call after it triggers
        // the finishing step. Without that call the completion message would still be outstanding.
        while (mController->angle() > QLSplashScreenController::kLastSwingAngle)
            mController->animateTheButtonsBasedOnProgress(0);
        mController->animateTheButtonsBasedOnProgress(0);
    }

    // Members are destroyed in reverse order, so the controller goes before the defaults and the
    // delegate it was given.
    RecordingStartDelegate mDelegate;
    std::unique_ptr<platform::UserDefaults> mDefaults;
    std::unique_ptr<QLSplashScreenController> mController;
};

TEST_F(StartScreen, TheSwingPlacesTheButtonsFourteenTimesOnTheRingThenStopsAt124)
{
    // The first placement (180) came with the layout.
    EXPECT_EQ(mController->angle(), 176);
    // Counts the placement already made by the layout. From 176 down to 124 in steps of 4 there
    // are 13 more, which makes 14.
    int placements = 1;
    while (mController->angle() > QLSplashScreenController::kLastSwingAngle) {
        // Read before the call, since the call places the buttons at this angle and then lowers
        // it.
        const int angle = mController->angle();
        mController->animateTheButtonsBasedOnProgress(0.5);
        checkMainButtonsAt(angle);
        ++placements;
    }
    EXPECT_EQ(placements, 14);
    EXPECT_EQ(mController->angle(), 124);
    const QPoint before = mController->newButton()->pos();
    EXPECT_TRUE(mDelegate.told.isEmpty());
    // At the last angle a further call moves nothing and only reports the end of the swing.
    mController->animateTheButtonsBasedOnProgress(0.5);
    EXPECT_EQ(mController->angle(), 124);
    EXPECT_EQ(mController->newButton()->pos(), before);
    EXPECT_EQ(mDelegate.told, QStringList{"splashScreenAnimationCompleted"});
    // The last point computed is stored.
    mController->getCircumferencePoints(90);
    EXPECT_EQ(QPoint(mController->xAxis(), mController->yAxis()), expectedPoint(90));
}

TEST_F(StartScreen, TheSwingStepsOncePerFrameAndEndsLongBeforeItsDuration)
{
    // The duration of ten minutes is only an upper limit; the swing ends when the angle has been
    // stepped down.
    EXPECT_EQ(mController->buttonsAnimation()->duration(), 600 * 1000);
    // Set beforehand so that the false at the end can be traced to the finishing step.
    mDelegate.ink = true;
    FrameDriver driver;
    mController->startAnimation();
    EXPECT_EQ(mController->buttonsAnimation()->state(), QAbstractAnimation::Running);
    // One step a frame: 13 frames, about 0.22 s at 60 a second, of a duration of minutes.
    while (mController->buttonsAnimation()->state() == QAbstractAnimation::Running && driver.frames() < 600)
        driver.step();
    ASSERT_EQ(mController->buttonsAnimation()->state(), QAbstractAnimation::Stopped);
    // Reaching 124 from 176 takes 13 steps. The two spare frames leave room for how the start and
    // the finishing call fall on frames. The limit of 600 in the loop merely keeps a swing that
    // never stops from hanging the test.
    EXPECT_GE(driver.frames(), 13);
    EXPECT_LE(driver.frames(), 15);
    EXPECT_EQ(mController->angle(), 124);
    // The last placement used 128; the angle was lowered to 124 only after it.
    checkMainButtonsAt(128);
    EXPECT_EQ(mDelegate.told, QStringList{"splashScreenAnimationCompleted"});
    EXPECT_FALSE(mDelegate.ink);
}

TEST_F(StartScreen, TheRecentPageShowsTheNewestFilesOnTheRing)
{
    // The setting lists the oldest file first, while the page shows the newest at button 1.
    mDefaults->setValue(kRecentDocumentsList, QStringList{"/l/old.qlbk", "/l/mid.iwb", "/l/new.qlbt"});
    finishSwing();
    // Drops the completion message of the swing, so the one awaited further down must come from
    // the change of page.
    mDelegate.told.clear();
    for (int index = 1; index <= 5; ++index) {
        EXPECT_TRUE(mController->recentDocButton(index)->isHidden());
        EXPECT_FALSE(mController->recentDocButton(index)->isEnabled());
    }
    mController->recentDocsButton()->click();
    EXPECT_EQ(mController->fadeOutAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(mController->fadeOutAnimation()->totalDuration(), 500);
    // The pressed button moves to 4 degrees below the current angle, here 124 - 4 = 120.
    EXPECT_EQ(bottomLeftOrigin(mController->recentDocsButton()), expectedPoint(120));
    EXPECT_EQ(bottomLeftOrigin(mController->backToMainMenuButton()), expectedPoint(45) + QPoint(0, -10));
    const QStringList titles = {"new.qlbt", "mid.iwb", "old.qlbk", "", ""};
    // The tooltip carries the full path while the label shows just the file name. The path is what
    // identifies the file when a button is sent to the delegate.
    const QStringList tips = {"/l/new.qlbt", "/l/mid.iwb", "/l/old.qlbk", "", ""};
    // Button n sits at 124 - 15 * n, so the first is at 109 and the fifth at 49.
    const int angles[] = {109, 94, 79, 64, 49};
    for (int index = 1; index <= 5; ++index) {
        QLSplashScreenButton* button = mController->recentDocButton(index);
        EXPECT_FALSE(button->isHidden());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->text(), titles.at(index - 1));
        EXPECT_EQ(button->toolTip(), tips.at(index - 1));
        EXPECT_EQ(bottomLeftOrigin(button), expectedPoint(angles[index - 1]));
    }
    // The main buttons stay visible while they fade and are hidden later, hence the wait. The
    // recent button remains, as it belongs to both pages.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mController->newButton()->isHidden(); }));
    EXPECT_TRUE(mController->quilloraWebsiteButton()->isHidden());
    EXPECT_FALSE(mController->recentDocsButton()->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mDelegate.told.contains("splashScreenAnimationCompleted"); }, 3000));

    mController->recentDocButton(2)->click();
    EXPECT_EQ(mDelegate.told.last(), QStringLiteral("openRecentDocument:"));
    EXPECT_EQ(mDelegate.senders.last(), QStringLiteral("/l/mid.iwb"));

    QTest::mouseClick(mController->backToMainMenuButton(), Qt::LeftButton);
    EXPECT_TRUE(mController->recentDocButton(1)->isHidden());
    EXPECT_EQ(mController->fadeInAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_FALSE(mController->newButton()->isHidden());
    // Going back does not restore the place from the swing, which was the point at 128 - 35 = 93
    // with the offset (0, -7). The button gets a fixed place at 90 degrees instead.
    EXPECT_EQ(bottomLeftOrigin(mController->recentDocsButton()), expectedPoint(90) + QPoint(0, 5));
}

TEST_F(StartScreen, ASecondRecentPressOnlyRelinksTheKeyboardLoop)
{
    mDefaults->setValue(kRecentDocumentsList, QStringList{"/l/a.qlbk"});
    finishSwing();
    mController->showRecentDocuments();
    QLMainViewController* frame = mDelegate.window->mainViewController();
    EXPECT_EQ(frame->miniMizebutton()->nextInFocusChain(), mController->backToMainMenuButton());
    mDefaults->setValue(kRecentDocumentsList, QStringList{"/l/b.qlbk"});
    // Breaks the link made by the first call, so that the next check can only pass if the second
    // call sets it again.
    QWidget::setTabOrder(frame->miniMizebutton(), mController->newButton());
    mController->showRecentDocuments();
    EXPECT_EQ(frame->miniMizebutton()->nextInFocusChain(), mController->backToMainMenuButton());
    // The changed setting is not read again while the page is showing, so the first file's name
    // stays.
    EXPECT_EQ(mController->recentDocButton(1)->text(), QStringLiteral("a.qlbk"));
}

TEST_F(StartScreen, AnArabicFirstLanguageLinksTheCloseButton)
{
    // The language list lives in the standard defaults rather than in this fixture's own, so it is
    // removed right after use to keep it from reaching other tests.
    platform::UserDefaults::standard().setValue(QStringLiteral("AppleLanguages"), QStringList{"ar", "en"});
    mController->showRecentDocuments();
    platform::UserDefaults::standard().remove(QStringLiteral("AppleLanguages"));
    EXPECT_EQ(mDelegate.window->mainViewController()->closeButton()->nextInFocusChain(),
              mController->backToMainMenuButton());
}

TEST_F(StartScreen, RecentBeforeTheSwingEndedUsesTheCurrentAngle)
{
    mController->animateTheButtonsBasedOnProgress(0);
    ASSERT_EQ(mController->angle(), 172);
    mController->showRecentDocuments();
    // The page takes the angle as it stands: 172 - 4 = 168 for the recent button and 172 - 5 * 15
    // = 97 for the fifth file.
    EXPECT_EQ(bottomLeftOrigin(mController->recentDocsButton()), expectedPoint(168));
    EXPECT_EQ(bottomLeftOrigin(mController->recentDocButton(5)), expectedPoint(172 - 75));
}

TEST_F(StartScreen, AnEmptyListGivesFiveEmptyRecentButtons)
{
    // The buttons are filled even without files, with empty texts rather than leftovers.
    mController->showRecentDocuments();
    for (int index = 1; index <= 5; ++index) {
        EXPECT_TRUE(mController->recentDocButton(index)->text().isEmpty());
        EXPECT_TRUE(mController->recentDocButton(index)->toolTip().isEmpty());
    }
}

TEST_F(StartScreen, EachButtonTellsTheDelegateItsChoice)
{
    mController->newButton()->click();
    mController->openButton()->click();
    mController->activitiesButton()->click();
    mController->myQuilloraButton()->click();
    EXPECT_EQ(mDelegate.told, (QStringList{"showMainWindow", "openDocument:", "openActivitiesFromDirectory:",
                                           "displayQuilloraSettings:"}));
    // Without a delegate nothing happens.
    QLSplashScreenController other(*mDefaults);
    // The calls below pass if they return without touching the absent delegate.
    other.view();
    other.createNewDocument();
    other.stopAllAnimations();
}

// Opens web addresses in place of the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls the handler by its name, so this must stay a slot called open in a
    // class with Q_OBJECT.
    void open(const QUrl& url) { opened << url; }
};

// One flag serves two checks: whether the button is enabled and whether launching opens the
// address.
struct AddressCase {
    const char* stored;
    bool opens;
};

TEST_F(StartScreen, TheWebsiteButtonOpensOnlyAnHttpAddressOfTheSetting)
{
    // Handlers are set for the refused schemes too, so a wrongly opened address lands in the
    // recorder instead of on the desktop. They are removed at the end because the recorder is
    // local to this test.
    UrlRecorder recorder;
    for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    const std::vector<AddressCase> cases = {
        {"", false},
        {"https://quillora.example/", true},
        {"http://quillora.example/start", true},
        {"file:///etc/passwd", false},
        {"ftp://quillora.example/", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"quillora.example", false},
    };
    for (const AddressCase& row : cases) {
        SCOPED_TRACE(row.stored);
        mDefaults->setValue(kQuilloraWebsiteAddress, QString::fromLatin1(row.stored));
        // A new controller for each row is built after the setting is stored, so the state of its
        // button reflects that row's address.
        QLSplashScreenController screen(*mDefaults);
        screen.view();
        EXPECT_EQ(screen.quilloraWebsiteButton()->isEnabled(), row.opens);
        recorder.opened.clear();
        // Called directly, past the disabled button, to show that launching checks the address
        // itself. An https address without a host is refused like one without a scheme.
        screen.launchQuilloraWebSite();
        EXPECT_EQ(recorder.opened.size(), row.opens ? 1 : 0);
    }
    for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

using StartScreenInTheApplication = DelegateFixture;

TEST_F(StartScreenInTheApplication, NewMidSwingStopsTheSwingAndRunsTheFinishingStep)
{
    mDelegate->showSplashScreen();
    mDelegate->showSplashSelectionScreen();
    QLSplashScreenController* start = mDelegate->splashScreenController();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(mDelegate->mainWindowController()->content(), start->view());
    EXPECT_EQ(mDelegate->mainWindowController()->mainViewController()->miniMizebutton()->nextInFocusChain(),
              start->newButton());
    ASSERT_EQ(start->buttonsAnimation()->state(), QAbstractAnimation::Running);
    // Being above 124 proves the swing is still under way when the button is pressed.
    ASSERT_GT(start->angle(), 124);
    // The guarded pointer turns null when the animation is deleted. Just after the click the
    // animation must still exist, although the screen is already closed: it is stopped at once but
    // deleted later from the event loop, which the last wait runs.
    QPointer<QAbstractAnimation> swing = start->buttonsAnimation();
    // Set so that its reset shows the finishing step ran, even though the swing was cut short.
    mDelegate->setIsInkInitiated(true);
    start->newButton()->click();
    ASSERT_FALSE(swing.isNull());
    EXPECT_EQ(swing->state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(mDelegate->isInkInitiated());
    EXPECT_EQ(mDelegate->splashScreenController(), nullptr);
    EXPECT_EQ(mDelegate->mainWindowController(), nullptr);
    EXPECT_EQ(platform::DocumentController::sharedDocumentController().documents().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return swing.isNull(); }));
}

TEST_F(StartScreenInTheApplication, AnEmptyRecentButtonOpensNothingAndAListedOneOpensItsFile)
{
    const QString lesson = writeLesson(1, "listed.qlbk");
    // Starts from no open documents, so the counts below come from the recent buttons alone. The
    // list holds one file, which leaves button 2 empty.
    platform::DocumentController::sharedDocumentController().removeAllDocuments();
    mDelegate->addObjectsToRecentDocuments(lesson);
    mDelegate->showSplashScreen();
    mDelegate->showSplashSelectionScreen();
    QLSplashScreenController* start = mDelegate->splashScreenController();
    start->showRecentDocuments();
    start->recentDocButton(2)->click();
    EXPECT_TRUE(platform::DocumentController::sharedDocumentController().documents().empty());
    // Pressing an empty button also leaves the start screen open; it closes once a listed file has
    // been opened.
    EXPECT_NE(mDelegate->splashScreenController(), nullptr);
    start->recentDocButton(1)->click();
    ASSERT_EQ(platform::DocumentController::sharedDocumentController().documents().size(), 1);
    EXPECT_EQ(dynamic_cast<QLUDocument*>(platform::DocumentController::sharedDocumentController().documents().first())
                  ->filePath(),
              lesson);
    EXPECT_EQ(mDelegate->splashScreenController(), nullptr);
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

TEST(ReflectedImage, KeepsTheBottomFractionUnderAFadingWhiteGradient)
{
    QImage source(100, 100, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::red);
    // With a fraction of 0.5 the upper 50 of 100 rows become fully transparent, while the image
    // keeps its size. Row 49 is the last empty one.
    const QImage reflection = reflectedImage(source, 0.5);
    ASSERT_EQ(reflection.size(), source.size());
    EXPECT_EQ(qAlpha(reflection.pixel(50, 10)), 0);
    EXPECT_EQ(qAlpha(reflection.pixel(50, 49)), 0);
    // The gradient starts at the lower left at alpha 0.7 and fades towards the upper right.
    EXPECT_NEAR(qAlpha(reflection.pixel(0, 99)), 178, 4);
    // Alpha 0.7 is about 178 of 255 at the lower left, and next to nothing remains at the right
    // end of row 51. Green stays 0 because the white gradient only scales the alpha and does not
    // mix white into the red.
    EXPECT_LT(qAlpha(reflection.pixel(99, 51)), 12);
    EXPECT_GT(qRed(reflection.pixel(0, 99)), 150);
    EXPECT_EQ(qGreen(reflection.pixel(0, 99)), 0);
    EXPECT_TRUE(reflectedImage(QImage(), 0.5).isNull());
}

}  // namespace

#include "StartScreenTest.moc"
