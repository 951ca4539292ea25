/*
 * Carries the application from launch to quit: it connects the subsystems, shows the splash
 * picture and then the start screen, gives way to lesson windows and has the lessons saved before
 * the end. The constructor adds the commands and shares the preference store;
 * applicationWillFinishLaunching() does the rest and starts the timers that lead from the splash
 * to the start screen. A null mMainWindowController is the shared sign that a lesson window has
 * taken over. At the quit, applicationShouldTerminate() asks and applicationWillTerminate() cleans
 * up, in that order.
 */
#include "shell/QLApplicationDelegate.h"

#include "canvas/QLCanvasClasses.h"
#include "canvas/QLElementOwnerLayer.h"
#include "effects/QLEffectsBehaviorConversion.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLFactoryDocument.h"
#include "factory/QLSavedSelectionFile.h"
#include "fileformat/gui/QLMediaThumbnailMaker.h"
#include "media/QLMediaViewControllers.h"
#include "media/QLMovieFileProbe.h"
#include "media/QLTextToSpeechController.h"
#include "model/QLDeletionQueue.h"
#include "platform/ArchiveRegistry.h"
#include "platform/Delayed.h"
#include "platform/DistributedCenter.h"
#include "platform/QuitSignals.h"
#include "platform/ThreadBody.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "platform/gui/FontFamilies.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Screen.h"
#include "shell/QLApplication.h"
#include "shell/InkServer.h"
#include "shell/QLApplicationMenu.h"
#include "shell/QLHotKeyCommands.h"
#include "shell/QLPreferences.h"
#include "shell/QLScreenCaptureBridge.h"
#include "shell/QLSavingDocument.h"
#include "shell/QLSharedPanelWindows.h"
#include "shell/QLSoftwareUpdateController.h"
#include "shell/QLSplashScreenView.h"
#include "shell/QLUDocument.h"
#include "teaching/QLSpellCheckController.h"
#include "teaching/QLTeachingObjects.h"
#include "teaching/QLTextParserProvider.h"
#include "teaching/thumbnails/QLNativeWidgetThumbnails.h"
#include "toolbars/QLAcceleratorPanelMaker.h"
#include "toolbars/QLGeneralAlertPresenter.h"
#include "toolbars/QLTaggingDialogPresenter.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"
#include "toolbars/QLSettingsViewController.h"
#include "toolbars/QLSpellCheckDialogs.h"
#include "toolbars/QLTokenFactory.h"
#include "uicontrols/QLControlsDocument.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLStartScreenButtons.h"
#include "uicontrols/QLToolbarButton.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QPropertyAnimation>
#include <QSessionManager>

#include <cmath>

namespace {

using platform::DocumentController;

// The classes that pasted and copied objects may be of.
const platform::ArchiveRegistry& objectRegistry()
{
    // Built at the first call and constant from then on. Being static, it outlives every use of
    // the pointer given to QLElementOwnerLayer at launch.
    static const platform::ArchiveRegistry registry = [] {
        platform::ArchiveRegistry classes;
        addCanvasClasses(classes);
        registerTeachingSubsystem(classes);
        // Also lets lessons read and write their objects' effects and actions.
        registerEffectsSubsystem(classes);
        return classes;
    }();
    return registry;
}

const QString kFontSample = QStringLiteral("AaBbCcDdEeFfGg");
constexpr double kFontSampleSize = 12.0;
// Room beside the sample for the list's own parts.
constexpr float kFontWindowAllowance = 300.0f;
constexpr float kFontWindowMargin = 50.0f;
// Just above 0: the picture can no longer be seen, though its alpha does not reach zero.
const double kFadedAlpha = 0.000001;

QLUDocument* currentLesson()
{
    return dynamic_cast<QLUDocument*>(DocumentController::sharedDocumentController().currentDocument());
}

// Set by the constructor; the destructor clears it only while it still points to the delegate that
// is going, so that a newer delegate is not forgotten.
QLApplicationDelegate* gDelegate = nullptr;

}  // namespace

QLApplicationDelegate::QLApplicationDelegate(platform::UserDefaults& defaults) : mDefaults(defaults)
{
    gDelegate = this;
    addCommands();
    // The delegate is itself the shared preference store, which is why the destructor withdraws it
    // again.
    QLPreferenceStore::setShared(this);
    mCaptureBridge = std::make_unique<QLScreenCaptureBridge>(platform::DistributedCenter::defaultCenter());
}

QLApplicationDelegate::~QLApplicationDelegate()
{
    // The measuring thread posts through a member of this object, so it has to be over before the
    // members are destroyed.
    if (mFontMeasuring.joinable())
        mFontMeasuring.join();
    if (gDelegate == this)
        gDelegate = nullptr;
    if (QLPreferenceStore::shared() == this)
        QLPreferenceStore::setShared(nullptr);
}

QLApplicationDelegate* QLApplicationDelegate::sharedApplicationDelegate()
{
    return gDelegate;
}

// The order counts: the default settings are loaded before the preferences are read, and the
// registrations and providers are in place before the first window appears, since a lesson can be
// opened from there on. Font measuring starts first and runs beside all this.
void QLApplicationDelegate::applicationWillFinishLaunching()
{
    startFontMeasuring();
    QLDocumentFactory::removeFoldersOfEndedProcesses();
    loadDefaultSettings();
    readPreference();
    QLTokenFactory::registerWithCanvas();
    QLElementOwnerLayer::setObjectRegistry(&objectRegistry());
    // Text boxes read aloud through it, in the voice of the multimedia settings.
    QLTextToSpeechController::sharedController().setVoiceSource(
        [] { return QLMultimediaSettingsManager::sharedManager().voiceNameIdentifier(); });
    // Lessons write text boxes through the text tools' parser.
    QLTextParserProvider::registerWithFactory();
    // Dropped movies are checked by it; the canvas's alerts show as general alerts.
    QLMovieFileProbe::registerWithCanvas();
    QLMediaViewControllers::registerWithCanvas();
    QLSavedSelectionFile::registerWithCanvas();
    // Saved selections get their preview pictures from it.
    QLMediaThumbnailMaker::registerWithFileFormat();
    QLGeneralAlertPresenter::registerWithCanvas();
    QLTaggingDialogPresenter::registerWithMedia();
    // The spelling tool checks through the teaching tools, in the toolbars' dialogs.
    QLSpellCheckController::registerWithCanvas();
    QLSpellCheckDialogs::registerWithTeaching();
    loadNativeWidgetThumbnails();
    // The text toolbar's teaching panels open in the shared panel windows.
    QLSharedPanelWindows::registerWithCanvas();
    // The canvas knows its lesson only as a QLCanvasDocument. The cast finds the lesson behind it,
    // and a document of another class yields no toolbars.
    QLAcceleratorPanelMaker::registerWithCanvas([](QLCanvasDocument* lesson) -> QLToolbarDocument* {
        auto* document = dynamic_cast<QLUDocument*>(lesson);
        return document != nullptr ? &document->toolbars() : nullptr;
    });
    // The three providers look up the current lesson at each call, so none holds on to a closed
    // one; without a lesson they give null. A lesson is itself a QLFactoryDocument, while its
    // toolbars and actions are separate objects reached through it.
    QLFactoryDocument::setCurrentDocumentProvider([]() -> QLFactoryDocument* { return currentLesson(); });
    QLControlsDocument::setCurrentDocumentProvider([]() -> QLControlsDocument* {
        QLUDocument* lesson = currentLesson();
        return lesson != nullptr ? &lesson->toolbars() : nullptr;
    });
    QLActionDocument::setCurrentDocumentProvider([]() -> QLActionDocument* {
        QLUDocument* lesson = currentLesson();
        return lesson != nullptr ? &lesson->actions() : nullptr;
    });
    showSplashScreen();
    // Takes one use of the handwriting switch for the launch. The flag set next tells
    // applicationOpenFiles() that this use has still to be given back.
    InkServer::sharedInkServer().startInkServer();
    setIsInkInitiated(true);

    const auto terminate = [] {
        if (QLApplication* application = QLApplication::sharedApplication())
            application->terminate();
    };
    platform::onQuitSignal(terminate);
    // A lesson that went while the start screen shows (a file that did not open) leaves it up.
    DocumentController::sharedDocumentController().setLastDocumentClosedHandler([this, terminate] {
        if (mMainWindowController == nullptr)
            terminate();
    });
    // The session needs its answer before the handler returns, so the lessons are asked right
    // here; when one of them stops the quit, the end of the session is cancelled as well.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
        QLApplication* application = QLApplication::sharedApplication();
        if (application != nullptr && !application->terminate())
            manager.cancel();
    });
    mHotKeyObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kApplicationReceivedHotkey, nullptr,
        [this](const platform::Notification& notification) { didReceivedHotKeyNotification(notification); });
}

void QLApplicationDelegate::loadDefaultSettings()
{
    QLPreferences::loadDefaultSettings(mDefaults);
}

void QLApplicationDelegate::readPreference()
{
    mRecentDocumentsList = QLPreferences::readPreference(mDefaults);
}

void QLApplicationDelegate::savePreference()
{
    QLPreferences::savePreference(mDefaults);
}

// The widest font sample plus the room beside it, in whole pixels; the height stays 0. A sample
// 96.4 wide gives floor(96.4 + 300 + 50) = 446, and the largest such value wins. Without font
// families the width is 0. It runs on the measuring thread and so uses no members of the delegate.
QSizeF QLApplicationDelegate::calculateFontWindowWidth()
{
    int widest = 0;
    for (const QString& family : platform::fontFamilies()) {
        QFont font(family);
        font.setPixelSize(int(kFontSampleSize));
        const float width = float(QFontMetricsF(font).horizontalAdvance(kFontSample));
        widest = std::max(widest, int(std::floor(width + kFontWindowAllowance + kFontWindowMargin)));
    }
    return QSizeF(widest, 0);
}

void QLApplicationDelegate::startFontMeasuring()
{
    // Measured off the main thread, stored on it: nothing waits for the size.
    mFontMeasuring = platform::startCaught("Font window measuring", [this] {
        const QSizeF size = calculateFontWindowWidth();
        // The size is copied into the posted function, as the thread's own variable may be gone
        // when the main thread gets to it.
        mMeasuredFontWindow.post([size] { QLGeneralSettingsManager::sharedManager().setFontWindowSize(size); });
    });
}

QRectF QLApplicationDelegate::splashFrameForVisibleFrame(const QRectF& visibleFrame)
{
    const double height = visibleFrame.height() - QLMainWindowController::kTitleBarHeight;
    return QRectF((visibleFrame.width() - kSplashWidth) * 0.5, (height - kSplashHeight) * 0.5 - 50, kSplashWidth,
                  kSplashHeight);
}

void QLApplicationDelegate::showSplashScreen()
{
    // An application window that already exists is reused and keeps the menu bar it has.
    if (mMainWindowController == nullptr) {
        mMainWindowController = std::make_unique<QLMainWindowController>();
        addMenuBarTo(*mMainWindowController);
    }
    const QRectF visible = platform::Screen::main().visibleFrame();
    const double height = visible.height() - QLMainWindowController::kTitleBarHeight;
    auto* content = new QWidget;
    content->resize(int(visible.width()), int(height));
    auto* splash = new QLSplashScreenView(content);
    // The frame is given from the content's bottom edge.
    const QRectF frame = splashFrameForVisibleFrame(visible);
    // Turns the distance from the bottom into Qt's distance from the top. With the numbers of
    // splashFrameForVisibleFrame(), the frame's bottom() is 150 + 600 = 750, and 1000 - 750 = 250.
    splash->setGeometry(QRectF(frame.x(), height - frame.bottom(), frame.width(), frame.height()).toRect());
    splash->setImage(QImage(QStringLiteral(":/Quillora/loading_screen_shell.svg")));
    // Kept for the next steps: hideSplashScreen() fades the picture, and
    // showSplashSelectionScreen() deletes the content.
    mSplashImageView = splash;
    mSplashContent = content;
    mMainWindowController->setContent(content);
    QWidget* window = mMainWindowController->window();
    window->show();
    window->raise();
    window->activateWindow();
    platform::performAfter(this, QStringLiteral("hideSplashScreen"), kSplashSeconds, [this] { hideSplashScreen(); });
}

void QLApplicationDelegate::hideSplashScreen()
{
    if (mSplashImageView != nullptr) {
        // The picture is also the animation's parent, so a fade still running ends with it. No
        // start value is set: the fade begins at the current alphaValue, which must remain a Qt
        // property of the view.
        auto* fade = new QPropertyAnimation(mSplashImageView, "alphaValue", mSplashImageView);
        fade->setDuration(int(kFadeSeconds * 1000));
        fade->setEndValue(kFadedAlpha);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // Once a lesson window has replaced the application window there is nothing to follow.
    platform::performAfter(this, QStringLiteral("showSplashSelectionScreen"), kStartScreenDelaySeconds,
                           [this] { showSplashSelectionScreen(); });
}

void QLApplicationDelegate::showSplashSelectionScreen()
{
    // Forgotten before the window is checked, so that no pointer to the picture stays behind on
    // either way out.
    mSplashImageView = nullptr;
    // Once a lesson window has replaced the application window there is nothing to show.
    if (mMainWindowController == nullptr)
        return;
    if (mSplashScreenController == nullptr)
        mSplashScreenController = std::make_unique<QLSplashScreenController>(mDefaults);
    QWidget* startScreen = mSplashScreenController->view();
    startScreen->resize(platform::Screen::main().visibleFrame().size().toSize());
    mMainWindowController->setContent(startScreen);
    // Deleted only after the start screen has taken its place, so that the window is not left with
    // a deleted widget as its content.
    delete mSplashContent;
    mSplashScreenController->startAnimation();
    mSplashScreenController->setDelegate(this);
    QLMainViewController* frame = mMainWindowController->mainViewController();
    // The Tab key goes from the title bar into the start screen. The button it leaves from depends
    // on the language: closeButton() for Arabic, miniMizebutton() otherwise.
    QWidget* first = platform::isArabicPreferredLanguage() ? static_cast<QWidget*>(frame->closeButton())
                                                           : static_cast<QWidget*>(frame->miniMizebutton());
    QWidget::setTabOrder(first, mSplashScreenController->newButton());
}

void QLApplicationDelegate::initiateSoftwareUpdate()
{
    // The controller is kept after its check, and its presence bars a second check in the same
    // run.
    if (mSoftwareUpdateController != nullptr)
        return;
    mSoftwareUpdateController = std::make_unique<QLSoftwareUpdateController>(mDefaults);
    mSoftwareUpdateController->checkForUpdates();
}

void QLApplicationDelegate::showMainWindow()
{
    // The lesson is made while the application window still stands. Should it close again at once,
    // the last-document handler finds that window and does not quit.
    QLUDocument::newDocument();
    if (mSplashScreenController != nullptr)
        mSplashScreenController->stopAllAnimations();
    dropApplicationWindow();
    platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
    centre.post(kHideAcceleratorWindow);
    centre.post(kQLOrderOutWindow, this);
}

void QLApplicationDelegate::applicationOpenFiles(const QStringList& paths)
{
    // The launch's use of the handwriting switch is given back once. The flag is cleared before
    // the delay begins, so files opened in the meantime do not add a second stop and upset the
    // count.
    if (isInkInitiated()) {
        setIsInkInitiated(false);
        platform::performAfter(this, kStopInkServerKey, kStopInkServerDelay,
                               [] { InkServer::sharedInkServer().stopInkServer(); });
    }
    openLessonFiles(paths);
}

// Both may be in the middle of handling a click of the start screen: they go once it is done.
void QLApplicationDelegate::dropApplicationWindow()
{
    if (mMainWindowController != nullptr) {
        mMainWindowController->window()->hide();
        // release() makes the pointer null at once, which windowInUse() and the last-document
        // handler go by, while the object itself lives until the event loop carries out the
        // deferred deletion.
        mMainWindowController.release()->deleteLater();
    }
    if (mSplashScreenController != nullptr)
        mSplashScreenController.release()->deleteLater();
}

void QLApplicationDelegate::didReceivedHotKeyNotification(const platform::Notification& notification)
{
    const QVariant code = notification.userInfo.value(kNotificationObjectKey);
    auto* lesson = dynamic_cast<QLUDocument*>(DocumentController::sharedDocumentController().currentDocument());
    // A hot key without a current lesson, as on the start screen, or without a code in the
    // notification is dropped.
    if (lesson != nullptr && code.isValid())
        QLHotKeyCommands::sendHotKey(lesson->toolbars(), code.toInt());
}

bool QLApplicationDelegate::applicationShouldTerminate()
{
    // The lessons are gathered first and asked together, once none of them is busy. Waiting blocks
    // until an event comes instead of spinning, but it does handle events: commands can run
    // meanwhile, and another terminate() among them is turned away by QLApplication's flag.
    QList<QLSavingDocument*> lessons;
    for (platform::Document* document : DocumentController::sharedDocumentController().documents()) {
        // A recording being converted for a lesson is waited for: it reaches the bank and
        // the page before the lesson can go.
        if (auto* lesson = dynamic_cast<QLUDocument*>(document))
            while (!lesson->toolbars().canCloseDocument())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A cast of its own, so that saving documents which are not a QLUDocument are asked too.
        if (auto* lesson = dynamic_cast<QLSavingDocument*>(document))
            lessons.append(lesson);
    }
    return QLQuitRoad(mSaveAlert).run(lessons);
}

// Runs only after consent, when nothing can stop the quit any more. The preferences are written
// first, while the documents are still there.
void QLApplicationDelegate::applicationWillTerminate()
{
    savePreference();
    QLUtility::DeleteCustomMedia();
    // Each lesson's factory removes the lesson's temporary folder as it goes.
    DocumentController::sharedDocumentController().removeAllDocuments();
    // Goes by who switched the service on, not by the count: a use that was never given back does
    // not keep it on, and a switch the user had on before the launch is left alone.
    InkServer::sharedInkServer().exitInkServer();
}
