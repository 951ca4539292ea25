/*
 * Runs a scan as one blocking call, scanImageFromDevice, while the work happens on helper threads.
 * After the setup the calling thread dispatches events in waitForAcquiredImages; a ready
 * announcement starts the transfer thread, which afterwards starts the closing thread. Whichever
 * step finishes or fails calls stopWaiting to end the wait. All threads are then joined before the
 * shared engine is let go, because they use it through mTWEngine.
 */
#include "scanrelay/QLTwainScanController.h"

#include "platform/StandardFolders.h"
#include "platform/ThreadBody.h"
#include "scanrelay/QLLogger.h"
#include "scanrelay/QLScanCodes.h"
#include "scanrelay/QLTwainErrorDescMap.h"
#include "scanrelay/QLUtility.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using namespace platform::twain;

namespace {

void setTwainString(TW_STR32 field, const char* text)
{
    // An array parameter is really a pointer, so sizeof field would give the pointer's size; the
    // type's name gives the full field length.
    setPascalString(field, sizeof(TW_STR32), text);
}

}  // namespace

QLTwainScanController::~QLTwainScanController()
{
    // Destroying a std::thread that is still joinable ends the process, and the thread bodies use
    // this object.
    joinThreads();
}

void QLTwainScanController::scanImageFromDevice(const QVariantMap& device, const QString& path)
{
    logLine(QStringLiteral("************** SetUp Start ****************"), true);
    mDestinationFolderPath = path.isEmpty() ? createTemporaryPath() : path;
    logLine(QStringLiteral("scanImageFromDeviceAtPath : %1").arg(mDestinationFolderPath), true);
    mTWEngine = &QLTWAINEngine::sharedEngine();
    mTWEngine->setDelegate(this);
    TW_UINT16 code = kSuccess;
    // Existence is tested before access, so a missing folder is reported as kScanNoPath. In both
    // cases the source manager is never contacted.
    if (!pathExists(mDestinationFolderPath))
        code = kScanNoPath;
    else if (!isPathAccessible(mDestinationFolderPath))
        code = kScanPathNotAccessible;
    else
        code = prepareForScanningFromDevice(device.value(QStringLiteral("Selected Data Source")).toString());
    if (code == kSuccess) {
        mWaitForImages = true;
        waitForAcquiredImages();
    } else {
        reportError(code);
        logLine(QStringLiteral("prepareForScanningFromDevice failed"), true);
        mWaitForImages = false;
    }
    // Must come before mTWEngine is cleared below, since a closing thread may still be calling the
    // engine.
    joinThreads();
    logLine(QStringLiteral("************** SetUp End ****************"), true);
    if (gLogger)
        gLogger->logHBar(1);
    mTWEngine->setDelegate(nullptr);
    mTWEngine = nullptr;
}

TW_UINT16 QLTwainScanController::initializeTWAIN()
{
    const TW_IDENTITY identity = applicationIdentity();
    return mTWEngine->twInitialize(&identity);
}

TW_IDENTITY QLTwainScanController::applicationIdentity()
{
    TW_IDENTITY identity{};
    identity.Id = 0;
    identity.Version.MajorNum = 1;
    identity.Version.MinorNum = 0;
    identity.Version.Language = 13;
    identity.Version.Country = 1;
    setTwainString(identity.Version.Info, "1.0 Development");
    identity.ProtocolMajor = 1;
    identity.ProtocolMinor = 9;
    identity.SupportedGroups = DG_CONTROL | DG_IMAGE;
    setTwainString(identity.Manufacturer, "Halvern");
    setTwainString(identity.ProductFamily, "Plainlink");
    setPascalString(identity.ProductName, sizeof identity.ProductName, "Quillora");
    return identity;
}

// The order is fixed: the callback is registered before enabling so that no announcement is
// missed, the source is selected before it is opened, and the transfer mechanism is agreed while
// it is open but not yet enabled. The first nonzero code ends the setup and is returned.
TW_UINT16 QLTwainScanController::prepareForScanningFromDevice(const QString& productName)
{
    if (const TW_UINT16 code = initializeTWAIN(); code != kSuccess)
        return code;
    if (const TW_UINT16 code = mTWEngine->twOpenDSM(); code != kSuccess)
        return code;
    if (const TW_UINT16 code = mTWEngine->twRegisterCallback(); code != kSuccess)
        return code;
    logLine(QStringLiteral("Register Callback is success"));
    if (const TW_UINT16 code = mTWEngine->twSelectDS(productName); code != kSuccess)
        return code;
    logLine(QStringLiteral("Selecting DS is success"));
    if (const TW_UINT16 code = mTWEngine->twOpenDS(); code != kSuccess)
        return code;
    logLine(QStringLiteral("Opening DS is success"));
    // Overwrites whatever setImageTransferMode stored; only requestFileTransfer influences the
    // choice.
    mImgXferMode = mFileTransferRequested ? FileTransfer : BufferedTransfer;
    // The source is told the mechanism the session reads with.
    const TW_UINT16 mechanism = mImgXferMode == FileTransfer ? mTWEngine->twNegotiateFileXferCapability()
                                                             : mTWEngine->twNegotiateBufferXferCapability();
    if (mechanism != kSuccess)
        return mechanism;
    // Asks for the source's own window, not modal and without a parent.
    TW_USERINTERFACE userInterface{true, false, nullptr};
    if (const TW_UINT16 code = mTWEngine->twEnableDS(&userInterface); code != kSuccess)
        return code;
    logLine(QStringLiteral("Enabling DS is success"));
    return kSuccess;
}

void QLTwainScanController::waitForAcquiredImages()
{
    // The source's window and callback run on the events dispatched here; the flag is checked
    // every 0.1 s and at once when a thread clears it.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [this, &loop] {
        if (!mWaitForImages)
            loop.quit();
    });
    check.start(100);
    // Published before exec so that a posted stop finds the loop, and cleared afterwards because
    // the loop is a local object.
    mWaitLoop = &loop;
    // Skips the loop when the flag is already down. If it drops between this test and exec, the
    // timer notices; the timer also covers setWaitForImages, which posts nothing.
    if (mWaitForImages)
        loop.exec();
    mWaitLoop = nullptr;
}

void QLTwainScanController::stopWaiting()
{
    // Cleared before the quit is posted, so the timer's check agrees with it. The posted part runs
    // on the main thread, the only one to touch mWaitLoop; if the wait is already over it finds
    // null.
    mWaitForImages = false;
    // The waker lives on the main thread; what is posted to it goes with it.
    QMetaObject::invokeMethod(
        &mWaker, [this] {
            if (mWaitLoop)
                mWaitLoop->quit();
        },
        Qt::QueuedConnection);
}

// The transfer gets its own thread so that the source's callback returns at once and the main
// thread keeps dispatching events.
void QLTwainScanController::handleDSXferReadyMessage()
{
    logLine(QStringLiteral("handleDSXferReadyMessage called"));
    startThread(&QLTwainScanController::doImageXfer);
}

void QLTwainScanController::doImageXfer()
{
    if (const TW_UINT16 code = acquireImage(); code != kSuccess) {
        // Has to precede stopWaiting: this call blocks until the main thread's event loop runs it,
        // and once the wait has ended that thread sits in joinThreads without dispatching events.
        runOnMainThread([this, code] { reportError(code); });
        logLine(QStringLiteral("doImageXfer failed"), true);
        stopWaiting();
    }
    // Reached after success and failure alike, so the source is closed either way.
    handleDSCloseRequestMessage();
}

void QLTwainScanController::handleDSCloseRequestMessage()
{
    startThread(&QLTwainScanController::closeDS);
}

// Disabling comes first because twCloseDS accepts only the state that twDisableDS leaves. Their
// results are not examined, so the delegate is told and the wait ends even if the source refuses.
// The delegate is called on the closing thread here.
void QLTwainScanController::closeDS()
{
    TW_USERINTERFACE userInterface{};
    mTWEngine->twDisableDS(&userInterface);
    mTWEngine->twCloseDS();
    if (mDelegate)
        mDelegate->postImagesToClient();
    stopWaiting();
}

void QLTwainScanController::didScanComplete(const QString& path)
{
    // Only a null path is skipped; an empty but non-null one would be appended.
    if (!path.isNull())
        mScannedImageList.append(path);
}

QString QLTwainScanController::createTemporaryPath()
{
    return platform::documentsFolder();
}

bool QLTwainScanController::pathExists(const QString& path)
{
    return QLUtility::sharedUtility().fileExistsAtPath(path);
}

bool QLTwainScanController::isPathAccessible(const QString& path)
{
    return QLUtility::sharedUtility().isPathAccessible(path);
}

// A null text leaves its key out of userInfo, so readers must allow for a missing title or
// description.
QLScanError QLTwainScanController::errorReport(TW_UINT16 code) const
{
    const QLTwainErrorDescMap texts(mDestinationFolderPath);
    QLScanError error;
    error.code = code;
    if (const QString title = texts.localizedTitleForErrorCode(code); !title.isNull())
        error.userInfo.insert(QStringLiteral("ErrorTitle"), title);
    if (const QString text = texts.localizedDescriptionForErrorCode(code); !text.isNull())
        error.userInfo.insert(QStringLiteral("ErrorDescription"), text);
    return error;
}

void QLTwainScanController::reportError(TW_UINT16 code)
{
    // A failed setup step tells more by the source's condition.
    TW_UINT16 condition = 0;
    // Only TWRC_FAILURE is refined, and only by a nonzero condition: with condition 5 the error is
    // reported as 5, while kScanNoPath stays 1002 and causes no query.
    if (code == TWRC_FAILURE && mTWEngine->twGetDSConditionCode(&condition) == TWRC_SUCCESS && condition != 0)
        code = condition;
    const QLScanError error = errorReport(code);
    // The log is where the helper's errors go; the program that started it sees only the list.
    logLine(QStringLiteral("Scan error %1: %2 %3")
                .arg(code)
                .arg(error.userInfo.value(QStringLiteral("ErrorTitle")).toString(),
                     error.userInfo.value(QStringLiteral("ErrorDescription")).toString())
                .trimmed(),
            true);
    if (mDelegate)
        mDelegate->didEncounterError(error);
}

// A blocking queued call to the current thread would wait for itself, so on the main thread, or
// without an application, the work runs directly. From other threads the main thread must be
// dispatching events, or this never returns.
void QLTwainScanController::runOnMainThread(const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        work();
    else
        QMetaObject::invokeMethod(application, work, Qt::BlockingQueuedConnection);
}

void QLTwainScanController::deliverScannedImage(const QString& path)
{
    if (!mDelegate)
        return;
    runOnMainThread([this, path] { mDelegate->didScanComplete(path); });
    logLine(QStringLiteral("Scanned image path = %1").arg(path));
}

void QLTwainScanController::startThread(void (QLTwainScanController::*body)())
{
    // Held while the thread starts and is stored, so joinThreads cannot see the list without it.
    const std::lock_guard<std::mutex> lock(mThreadsLock);
    // A step that throws ends the main thread's wait as a failed one would.
    mThreads.push_back(platform::startCaught("Scanning", [this, body] {
        if (!platform::runCaught("Scanning step", [&] { (this->*body)(); }))
            stopWaiting();
    }));
}

// A thread is moved out under the lock but joined after it is released: the transfer thread needs
// the same lock in startThread to add the closing thread, and holding it here would deadlock. That
// addition happens before the transfer thread ends, so the next round finds it. Must not run on
// one of the listed threads.
void QLTwainScanController::joinThreads()
{
    // The closing thread is started by the transfer thread: take threads until none is left.
    for (;;) {
        std::thread thread;
        {
            const std::lock_guard<std::mutex> lock(mThreadsLock);
            if (mThreads.empty())
                return;
            thread = std::move(mThreads.front());
            mThreads.erase(mThreads.begin());
        }
        thread.join();
    }
}
