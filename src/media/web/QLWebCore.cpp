#include "media/web/QLWebCore.h"

#include "media/web/QLInteractiveElementUIUpdateManager.h"
#include "platform/Delayed.h"
#include "platform/web/WebCore.h"

namespace {
const QString kInkReturnKey = QStringLiteral("inkReturn");
const QString kLingerKey = QStringLiteral("linger");
}  // namespace

QLWebCore& QLWebCore::sharedQLWebCore()
{
    static QLWebCore* core = new QLWebCore;
    return *core;
}

platform::WebCore& QLWebCore::webCore()
{
    if (mClientCount == 0) {
        mWebCore = &platform::WebCore::shared();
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
        mWebCoreUpdateTimer->deleteLater();
    }
    startTimer(inkInputActive ? kInkTickMs : kTickMs);
}

void QLWebCore::drawingMouseDownBegan()
{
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
