#pragma once

#include "canvas/QLCanvasDrawingTick.h"
#include "media/QLWebCoreInkTimer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace platform {
class WebCore;
}

// The web engine shared by every web and Flash widget: counts the views that use it and
// drives the widgets' page images with a repeating tick, slower while the teacher writes.
class QLWebCore : public QObject, public QLWebCoreInkTimer, public QLCanvasDrawingTick {
public:
    static QLWebCore& sharedQLWebCore();
    // The Flash player's files: the resources folder's "player", else the build tree's; "" without.
    static QString playerFolder();

    // Registers one client (the first starts the tick) and answers the engine.
    platform::WebCore& webCore();
    // Unregisters one; after the last the tick runs on for 2.0 s.
    void releaseWebCore();
    // One tick: every registered widget refreshes its image (not while a script is awaited).
    void updateWebcore();
    void upadteTimerWithInkState(bool inkInputActive) override;
    // The engine's tick rate follows ink on every system this program runs on.
    bool isLeopard() const { return true; }

    void drawingMouseDownBegan() override;
    void drawingMouseDownHandled() override;

    // The current tick, null when none (one running out its last 2.0 s is not current).
    QTimer* updateTimer() const { return mWebCoreUpdateTimer; }
    unsigned clientCount() const { return mClientCount; }
    bool hasCore() const { return mWebCore != nullptr; }

    static constexpr int kTickMs = 100;
    static constexpr int kInkTickMs = 1000;
    static constexpr double kLingerSeconds = 2.0;
    static constexpr double kInkReturnSeconds = 1.0;

private:
    QLWebCore() = default;
    void startTimer(int intervalMs);

    platform::WebCore* mWebCore = nullptr;
    QPointer<QTimer> mWebCoreUpdateTimer;
    unsigned mClientCount = 0;
};
