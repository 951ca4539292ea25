/*
 * Counts the clients of one shared web engine and runs the timer whose ticks refresh the
 * registered widgets' images. The first webCore call starts the timer, and each call needs a
 * matching releaseWebCore. Drawing swaps in a slower timer while the mouse is down, and the usual
 * rate returns a little after it is handled.
 */
#include "media/web/QLWebCore.h"

#include "media/web/QLInteractiveElementUIUpdateManager.h"
#include "platform/Delayed.h"
#include "platform/StandardFolders.h"
#include "platform/web/WebCore.h"

#include <QFileInfo>

namespace {
const QString kInkReturnKey = QStringLiteral("inkReturn");
const QString kLingerKey = QStringLiteral("linger");
}  // namespace

QString QLWebCore::playerFolder()
{
    const QString installed = platform::resourcesFolder() + QStringLiteral("/player");
    if (QFileInfo::exists(installed + QStringLiteral("/ruffle.js")))
        return installed;
#ifdef QL_BUILT_PLAYER_DIR
    if (QFileInfo::exists(QStringLiteral(QL_BUILT_PLAYER_DIR "/ruffle.js")))
        return QStringLiteral(QL_BUILT_PLAYER_DIR);
#endif
    return {};
}

QLWebCore& QLWebCore::sharedQLWebCore()
{
    // The object is allocated once and never deleted, so references to it stay valid until the
    // process ends.
    static QLWebCore* core = new QLWebCore;
    return *core;
}

platform::WebCore& QLWebCore::webCore()
{
    if (mClientCount == 0) {
        mWebCore = &platform::WebCore::shared();
        mWebCore->setPlayerFolder(playerFolder());
        startTimer(kTickMs);
    }
    ++mClientCount;
    return *mWebCore;
}

void QLWebCore::releaseWebCore()
{
    if (mClientCount == 0)
        return;
    if (--mClientCount > 0)
        return;
    // The old timer leaves the member at once but ticks on until the delay ends. A client that
    // arrives meanwhile gets a timer of its own, and the delayed stop touches only the captured
    // one.
    if (QTimer* lingering = mWebCoreUpdateTimer) {
        platform::performAfter(lingering, kLingerKey, kLingerSeconds, [lingering] {
            lingering->stop();
            lingering->deleteLater();
        });
        mWebCoreUpdateTimer = nullptr;
    }
}

void QLWebCore::updateWebcore()
{
    // Qt WebEngine works on its own: the tick only refreshes the widgets' images.
    if (platform::WebCore::isWaiting())
        return;
    QLInteractiveElementUIUpdateManager::sharedQLInteractiveElementUIUpdateManager().upateAllUIUpaters();
}

void QLWebCore::upadteTimerWithInkState(bool inkInputActive)
{
    if (!isLeopard() || mWebCore == nullptr)
        return;
    if (mWebCoreUpdateTimer) {
        mWebCoreUpdateTimer->stop();
        // Deferred deletion matters because this may run inside the timer's own timeout, through
        // an updater it called.
        mWebCoreUpdateTimer->deleteLater();
    }
    startTimer(inkInputActive ? kInkTickMs : kTickMs);
}

void QLWebCore::drawingMouseDownBegan()
{
    // Without this, a stroke begun within a second of the last one would be switched back to the
    // fast tick midway.
    platform::cancelDelayed(this, kInkReturnKey);
    upadteTimerWithInkState(true);
}

void QLWebCore::drawingMouseDownHandled()
{
    platform::performAfter(this, kInkReturnKey, kInkReturnSeconds, [this] { upadteTimerWithInkState(false); });
}

void QLWebCore::startTimer(int intervalMs)
{
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, &QLWebCore::updateWebcore);
    timer->start();
    mWebCoreUpdateTimer = timer;
}
