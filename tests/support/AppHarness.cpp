/*
 * Hosts the application delegate inside the test process and drives it from launch to quit.
 * Construction gives it a new defaults file, resets the shared settings managers, empties the
 * media bank and routes alerts and modal windows to the harness. The launch methods build on each
 * other, from the bare start screen up to an active lesson window, and rely on the event loop
 * running while they wait. Delegate, responder and documents sit in process-wide singletons, so
 * harnesses must follow one another and not overlap; destruction clears these again.
 */
#include "support/AppHarness.h"

#include "media/QLMediaService.h"
#include "model/QLMediaBank.h"
#include "platform/Delayed.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLSplashScreenController.h"
#include "uicontrols/QLStartScreenButtons.h"
#include "shell/QLUDocument.h"
#include "support/TestEnvironment.h"
#include "support/WaitFor.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace testsupport {

namespace {

// The random file name keeps settings from passing from one harness to the next.
QString freshDefaultsFile()
{
    const QString folder = QString::fromStdString(testHome()) + QStringLiteral("/defaults");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".ini");
}

}  // namespace

QLMediaBank* ownMediaBank()
{
    return QLMediaService::sharedMediaService().createUserDefinedMediaBanks()->ElementAtIndex(0);
}

std::unique_ptr<QLList<QLSearchIndexNode*>> ownMediaBankItems()
{
    QLMediaService& service = QLMediaService::sharedMediaService();
    QLList<std::string> types;
    // The loop takes each value from kMediaTypeDocuments up to but not including kMediaTypeNone,
    // so a type added outside that range would be left out of the search.
    for (int type = kMediaTypeDocuments; type < kMediaTypeNone; ++type)
        types.AddElement(QLUtility::GetResourceTypeString(eWidgetMediaType(type)));
    QLMediaBank* own = ownMediaBank();
    // Without a bank the result is an empty list and not null, so emptyOwnMediaBank can loop over
    // it unchecked and never passes a null bank on.
    if (own == nullptr)
        return std::make_unique<QLList<QLSearchIndexNode*>>();
    return service.createSearchListWithParameters(kResourceTypeMedia, own, {}, {}, types);
}

void emptyOwnMediaBank()
{
    const auto items = ownMediaBankItems();
    for (QLSearchIndexNode* item : *items) {
        // deleteMedia needs this output argument; its value is not used here.
        bool typeRemoved = false;
        QLMediaService::sharedMediaService().deleteMedia(ownMediaBank(), item, typeRemoved);
    }
}

// The delegate is built from a reference to the defaults, so mDefaults must stay declared before
// mDelegate in the class.
AppHarness::AppHarness()
    : mDefaults(std::make_unique<platform::UserDefaults>(freshDefaultsFile())),
      mDelegate(std::make_unique<QLApplicationDelegate>(*mDefaults))
{
    QLGeneralSettingsManager::sharedManager().reset();
    QLMultimediaSettingsManager::sharedManager().reset();
    emptyOwnMediaBank();
    QLApplication::sharedApplication()->setDelegate(mDelegate.get());
    mDelegate->setSaveAlert([this](int) {
        ++mSaveAlertsShown;
        return mSaveAlertAnswer;
    });
    platform::setModalResponder(this);
}

AppHarness::~AppHarness()
{
    // The watch goes first because its timeout handler reads mDelegate, which is destroyed below.
    mStartScreenWatch.reset();
    platform::setModalResponder(nullptr);
    platform::DocumentController::sharedDocumentController().removeAllDocuments();
    QLApplication::sharedApplication()->setDelegate(nullptr);
    mDelegate.reset();
    // A quit leaves Qt quitting, so that every later event loop (a pen's tracking loop too) ends at once;
    // the application's own loop clears that for the tests that follow.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // The zero timer is queued before the loop starts and ends it at once; without it exec would
    // not return.
    QCoreApplication::exec();
}

// New is not yet pressed when this returns: the timer looks for the start screen every 20 ms, and
// only while the caller lets the event loop run.
void AppHarness::launch()
{
    launchToStartScreen();
    mStartScreenWatch = std::make_unique<QTimer>();
    QObject::connect(mStartScreenWatch.get(), &QTimer::timeout, [this] {
        if (QLSplashScreenController* start = mDelegate->splashScreenController()) {
            // Stopping before the click keeps New from being pressed again if the click itself
            // runs an event loop.
            mStartScreenWatch->stop();
            start->newButton()->click();
        }
    });
    mStartScreenWatch->start(20);
}

void AppHarness::launchToStartScreen()
{
    mDelegate->applicationWillFinishLaunching();
}

// The count must match exactly: waiting for 1 while 2 lessons stay open ends in a time-out.
bool AppHarness::waitForLessons(int count, int timeoutMs) const
{
    return waitFor([this, count] { return lessons().size() == count; }, timeoutMs);
}

bool AppHarness::launchToFirstLesson()
{
    launch();
    // The splash's pauses are checked where the launch itself is: here they need not pass.
    platform::performNow(mDelegate.get(), QStringLiteral("hideSplashScreen"));
    // The selection screen is brought forward after the splash is hidden; the watch set up by
    // launch then finds it and presses New, which the wait below depends on.
    platform::performNow(mDelegate.get(), QStringLiteral("showSplashSelectionScreen"));
    return waitForLessons(1);
}

QLUDocument* AppHarness::launchToActiveLesson()
{
    if (!launchToFirstLesson())
        return nullptr;
    // The list cannot be empty here, since launchToFirstLesson returned true only on seeing
    // exactly one lesson.
    QLUDocument* lesson = lessons().first();
    QWidget* window = lesson->documentWindow();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? lesson : nullptr;
}

QList<QLUDocument*> AppHarness::lessons() const
{
    QList<QLUDocument*> found;
    for (platform::Document* document : platform::DocumentController::sharedDocumentController().documents()) {
        // Documents of other kinds in the shared controller are skipped, so they do not count in
        // waitForLessons.
        if (auto* lesson = dynamic_cast<QLUDocument*>(document))
            found.append(lesson);
    }
    return found;
}

bool AppHarness::quit()
{
    return QLApplication::sharedApplication()->terminate();
}

void AppHarness::modalRunDidStart(QWidget* window)
{
    // With no answer function set, the window's run is stopped at once so that an unexpected
    // dialog cannot block the test.
    if (mModalAnswer)
        mModalAnswer(window);
    else
        platform::stopModal(window);
}

}  // namespace testsupport
