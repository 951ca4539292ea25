/*
 * Checks the timer that drives the web engine and the manager that refreshes interactive elements.
 * Clients are counted by webCore and releaseWebCore: the first starts the tick, and after the last
 * has left the old timer runs on for a while before it goes. Ink and drawing mouse-downs switch
 * the tick to a slower interval and back. The core is shared by the tests, so each must give back
 * its clients; the manager tests use a local manager and stub controllers instead.
 */
#include "canvas/QLElementViewController.h"
#include "media/web/QLInteractiveElementUIUpdateManager.h"
#include "media/web/QLWebCore.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test holds no client when it ends; the singleton's lingering tick is let run out.
class WebCoreTick : public ::testing::Test {
protected:
    QLWebCore& core = QLWebCore::sharedQLWebCore();
    void TearDown() override
    {
        // Releases whatever is left, so a test that stops early at a failed ASSERT does not leave
        // clients to the next.
        while (core.clientCount() > 0)
            core.releaseWebCore();
    }
};

TEST_F(WebCoreTick, FirstClientStartsTheFastTickAndASecondNone)
{
    ASSERT_EQ(core.clientCount(), 0u);
    core.webCore();
    // A QPointer turns null when the timer is deleted, so the test can follow its life without
    // owning it.
    QPointer<QTimer> tick = core.updateTimer();
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->interval(), QLWebCore::kTickMs);
    EXPECT_TRUE(tick->isActive());
    core.webCore();
    EXPECT_EQ(core.updateTimer(), tick.data());
    EXPECT_EQ(core.clientCount(), 2u);
}

TEST_F(WebCoreTick, TheLastClientLeavingLetsTheTickRunOutAndANewClientStartsAnother)
{
    core.webCore();
    QPointer<QTimer> lingering = core.updateTimer();
    core.releaseWebCore();
    // The core lets go of the timer at once, though the timer itself is still alive and active.
    EXPECT_EQ(core.updateTimer(), nullptr);
    ASSERT_TRUE(lingering);
    EXPECT_TRUE(lingering->isActive());
    // A further timeout proves that the lingering timer really fires and is not just marked
    // active.
    QSignalSpy ticks(lingering.data(), &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(1000));

    core.webCore();
    QPointer<QTimer> fresh = core.updateTimer();
    ASSERT_TRUE(fresh);
    // Both timers are alive here, so different addresses mean a new timer and not the old one
    // taken up again.
    EXPECT_NE(fresh.data(), lingering.data());
    EXPECT_EQ(fresh->interval(), QLWebCore::kTickMs);
    EXPECT_TRUE(lingering && lingering->isActive());
    // The old timer ends by being deleted, and that must not take the fresh one with it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lingering.isNull(); }, 5000));
    EXPECT_TRUE(fresh && fresh->isActive());
}

TEST_F(WebCoreTick, InkSlowsTheTickOnlyOnceThereIsAnEngine)
{
    // An earlier test in the same process may already have made the engine, so this half runs only
    // when there is none yet.
    if (!core.hasCore()) {
        core.upadteTimerWithInkState(true);
        EXPECT_EQ(core.updateTimer(), nullptr);
        EXPECT_FALSE(core.hasCore());
    }
    core.webCore();
    core.upadteTimerWithInkState(true);
    ASSERT_TRUE(core.updateTimer());
    EXPECT_EQ(core.updateTimer()->interval(), QLWebCore::kInkTickMs);
    core.upadteTimerWithInkState(false);
    ASSERT_TRUE(core.updateTimer());
    EXPECT_EQ(core.updateTimer()->interval(), QLWebCore::kTickMs);
}

TEST_F(WebCoreTick, DrawingMouseDownsHalfASecondApartKeepTheSlowTickUntilASecondAfterTheLast)
{
    core.webCore();
    QLCanvasDrawingTick& tick = core;
    tick.drawingMouseDownBegan();
    tick.drawingMouseDownHandled();
    EXPECT_EQ(core.updateTimer()->interval(), QLWebCore::kInkTickMs);

    // Stays invalid until the second mouse-down starts it, which is how the wait below knows that
    // it has happened.
    QElapsedTimer sinceLast;
    // The first mouse-down would bring the fast tick back at about 1000 ms. This one at 500 ms
    // moves that to about 1500; had the first return survived, sinceLast would read only about 500
    // at the end.
    QTimer::singleShot(500, [&] {
        tick.drawingMouseDownBegan();
        tick.drawingMouseDownHandled();
        sinceLast.start();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sinceLast.isValid(); }, 5000));
    EXPECT_EQ(core.updateTimer()->interval(), QLWebCore::kInkTickMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.updateTimer()->interval() == QLWebCore::kTickMs; }, 5000));
    // The first return was dropped: the fast tick came back only after the last one's second
    // (timers may fire a little early, never half a second).
    EXPECT_GE(sinceLast.elapsed(), 900);
}

// A live view's controller; UpdatingController refreshes itself on the tick.
struct PlainController : QLElementViewController {
    void addToView(QWidget*) override {}
    QWidget* view() const override { return nullptr; }
    QWidget* postEventView() const override { return nullptr; }
    void update() override {}
    void remove() override {}
    void setActivate(bool) override {}
    bool isMouseHitOnBG() const override { return false; }
    void setIsMouseHitOnBG(bool) override {}
    bool handlesRotation() const override { return false; }
    bool needFlipedPoints() const override { return false; }
    int elementIndex() const override { return 0; }
};

struct UpdatingController : PlainController, QLInteractiveElementUIUpdateManagerProtocol {
    int updates = 0;
    // Lets a test change the manager's list from inside the refresh.
    std::function<void()> onUpdate;
    void updateUI() override
    {
        ++updates;
        if (onUpdate)
            onUpdate();
    }
};

TEST(InteractiveElementUIUpdateManager, ListsOnlyControllersThatRefreshAndRemovesEveryEntryAtOnce)
{
    QLInteractiveElementUIUpdateManager manager;
    auto plain = std::make_shared<PlainController>();
    auto updating = std::make_shared<UpdatingController>();
    // It lacks the update protocol, so it is left out without an error.
    manager.addUIUpdater(plain);
    EXPECT_EQ(manager.count(), 0);
    manager.addUIUpdater(updating);
    // Entries are not merged: added twice, the controller is refreshed twice in one walk, and a
    // single removal takes both entries out.
    manager.addUIUpdater(updating);
    manager.upateAllUIUpaters();
    EXPECT_EQ(updating->updates, 2);
    manager.removeUIUpdater(updating.get());
    EXPECT_EQ(manager.count(), 0);
}

TEST(InteractiveElementUIUpdateManager, ControllersMayLeaveDuringTheWalk)
{
    QLInteractiveElementUIUpdateManager manager;
    auto first = std::make_shared<UpdatingController>();
    auto second = std::make_shared<UpdatingController>();
    // Watches the second controller's life without prolonging it.
    std::weak_ptr<UpdatingController> secondGone = second;
    // Runs in the middle of the walk: the list loses the current entry and the next one, gains a
    // new one, and the test gives up its own hold on the second controller.
    first->onUpdate = [&] {
        manager.removeUIUpdater(first.get());
        manager.removeUIUpdater(second.get());
        manager.addUIUpdater(std::make_shared<UpdatingController>());
        second.reset();
    };
    manager.addUIUpdater(first);
    manager.addUIUpdater(second);
    manager.upateAllUIUpaters();
    EXPECT_EQ(first->updates, 1);
    // Once the walk is over, neither the list nor the walk may still keep the removed controller
    // alive.
    EXPECT_TRUE(secondGone.expired());
    // What remains is the controller added during the walk.
    EXPECT_EQ(manager.count(), 1);
}

}  // namespace
