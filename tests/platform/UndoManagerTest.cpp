/*
 * Exercises undo grouping, redo, limits, disabling and removal, mostly through a small counter
 * that registers its own inverse on each change. Some tests run changes inside a real event loop
 * to show that each event becomes one step by itself; the others run without a loop and close the
 * event group by hand. Undoing runs the registered inverses, and what those register in turn
 * becomes the redo step. The counter's value and the number of steps left then show which changes
 * were grouped together.
 */
#include "platform/Precondition.h"
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <vector>

using platform::UndoManager;

namespace {

// A value whose changes register their own inverse, as model code does.
struct Counter {
    UndoManager& undo;
    int value = 0;

    // Going from 0 to 1 registers set(0). When undo runs that, set(0) registers set(1), which is
    // how redo gets its content without any code of its own.
    void set(int newValue)
    {
        const int old = value;
        // The closure holds the counter by address and the old value by copy, so the counter must
        // stay alive and in place as long as the step can run.
        undo.registerUndo(this, [this, old] { set(old); });
        value = newValue;
    }
};

// Handles the events one loop turn after another, as the event loop hands them out.
void runEvents(const std::vector<std::function<void()>>& events)
{
    // Blocks until all events have run, so the lambdas below can refer to the locals and to the
    // caller's vector by reference.
    QEventLoop loop;
    std::function<void(size_t)> handle = [&](size_t next) {
        if (next == events.size()) {
            loop.quit();
            return;
        }
        events[next]();
        // The next event is scheduled only after this one has returned. Calling handle directly
        // would run all of them inside one loop turn, and so in one undo step.
        QTimer::singleShot(0, &loop, [&handle, next] { handle(next + 1); });
    };
    QTimer::singleShot(0, &loop, [&handle] { handle(0); });
    loop.exec();
}

// Empties the undo stack while counting, so afterwards the counter is back at its first value.
int undoSteps(UndoManager& undo)
{
    int steps = 0;
    for (; undo.canUndo(); ++steps)
        undo.undo();
    return steps;
}

}  // namespace

TEST(UndoManager, EachEventOfTheLoopIsOneStepWithoutBeingClosed)
{
    struct Case {
        const char* name;
        // A factory rather than a finished list, because every case gets a new manager and counter
        // for its events to refer to.
        std::function<std::vector<std::function<void()>>(Counter&, UndoManager&)> events;
        int steps;
    };
    const std::vector<Case> cases = {
        {"two events", [](Counter& c, UndoManager&) -> std::vector<std::function<void()>> {
             return {[&c] { c.set(1); }, [&c] { c.set(2); }};
         }, 2},
        {"two changes in one event", [](Counter& c, UndoManager&) -> std::vector<std::function<void()>> {
             return {[&c] {
                 c.set(1);
                 c.set(2);
             }};
         }, 1},
        {"an event that changes nothing between two", [](Counter& c, UndoManager&) -> std::vector<std::function<void()>> {
             // The middle event registers nothing and must not add a third step.
             return {[&c] { c.set(1); }, [] {}, [&c] { c.set(2); }};
         }, 2},
        {"an event running a nested loop between its changes",
         [](Counter& c, UndoManager&) -> std::vector<std::function<void()>> {
             return {[&c] {
                 c.set(1);
                 QEventLoop nested;
                 // Ends the nested loop in its first turn. That turn belongs to the outer event,
                 // so the changes before and after it stay in one step.
                 QTimer::singleShot(0, &nested, [&] { nested.quit(); });
                 nested.exec();
                 c.set(2);
             }};
         }, 1},
        {"an explicit group across three events", [](Counter& c, UndoManager& undo) -> std::vector<std::function<void()>> {
             return {[&] {
                         // The group stays open when this event ends, and the end of a loop turn
                         // must not close it. It takes in the changes of all three events.
                         undo.beginUndoGrouping();
                         c.set(1);
                     },
                     [&c] { c.set(2); }, [&] {
                         c.set(3);
                         undo.endUndoGrouping();
                     }};
         }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UndoManager undo;
        Counter counter{undo};
        runEvents(test.events(counter, undo));
        // No code here closed the event groups; the loop turns did.
        EXPECT_EQ(undo.groupingLevel(), 0);
        EXPECT_EQ(undoSteps(undo), test.steps);
        EXPECT_EQ(counter.value, 0);
    }
}

TEST(UndoManager, EventGroupUndoesEverythingRegisteredForOneEvent)
{
    UndoManager undo;
    Counter counter{undo};
    counter.set(1);
    counter.set(2);
    // No loop is running, so the group opened by the first change stays open until this call.
    // Changes 1 and 2 therefore form one step.
    undo.closeEventGroup();
    counter.set(3);
    undo.closeEventGroup();

    // Takes 3 back to 2. The second undo runs set(1) and then set(0), so it passes over 1 in one
    // go.
    undo.undo();
    EXPECT_EQ(counter.value, 2);
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
}

TEST(UndoManager, NestedGroupsFormOneStepUndoneInReverse)
{
    UndoManager undo;
    std::vector<int> order;
    undo.beginUndoGrouping();
    undo.registerUndo(nullptr, [&] { order.push_back(1); });
    // The inner group becomes part of the outer one when it ends, so its entry keeps its place
    // between 1 and 3 and cannot be undone alone.
    undo.beginUndoGrouping();
    EXPECT_EQ(undo.groupingLevel(), 2);
    undo.registerUndo(nullptr, [&] { order.push_back(2); });
    undo.endUndoGrouping();
    undo.registerUndo(nullptr, [&] { order.push_back(3); });
    undo.endUndoGrouping();
    EXPECT_EQ(undo.groupingLevel(), 0);

    undo.undo();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(undo.canUndo());
}

TEST(UndoManager, UndoClosesOpenEventGroupFirst)
{
    UndoManager undo;
    Counter counter{undo};
    counter.set(5);
    EXPECT_TRUE(undo.canUndo());
    // The group of the change is still open here; undo() closes it and then undoes it, which
    // leaves the level at 0.
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(undo.groupingLevel(), 0);
}

TEST(UndoManager, RedoIsBuiltFromWhatUndoRegisters)
{
    UndoManager undo;
    Counter counter{undo};
    counter.set(1);
    // The name is given while the step's group is still open. It then travels with the step to the
    // redo stack and back.
    undo.setActionName("Move");
    undo.closeEventGroup();
    EXPECT_EQ(undo.undoActionName(), "Move");

    undo.undo();
    EXPECT_EQ(counter.value, 0);
    ASSERT_TRUE(undo.canRedo());
    EXPECT_EQ(undo.redoActionName(), "Move");

    undo.redo();
    EXPECT_EQ(counter.value, 1);
    EXPECT_TRUE(undo.canUndo());
    EXPECT_EQ(undo.undoActionName(), "Move");

    undo.undo();
    undo.redo();
    EXPECT_EQ(counter.value, 1);
}

TEST(UndoManager, NewRegistrationClearsRedo)
{
    UndoManager undo;
    Counter counter{undo};
    counter.set(1);
    undo.undo();
    ASSERT_TRUE(undo.canRedo());
    counter.set(7);
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, FlagsAreSetOnlyWhileRunning)
{
    UndoManager undo;
    bool sawUndoing = false, sawRedoing = false;
    undo.registerUndo(nullptr, [&] {
        sawUndoing = undo.isUndoing() && !undo.isRedoing();
        // Registered while undoing, so it lands on the redo stack and runs in the redo() below.
        undo.registerUndo(nullptr, [&] { sawRedoing = undo.isRedoing() && !undo.isUndoing(); });
    });
    undo.undo();
    undo.redo();
    EXPECT_TRUE(sawUndoing);
    EXPECT_TRUE(sawRedoing);
    EXPECT_FALSE(undo.isUndoing() || undo.isRedoing());
}

TEST(UndoManager, LevelLimitDropsOldestSteps)
{
    UndoManager undo;
    Counter counter{undo};
    undo.setLevelsOfUndo(2);
    // Makes four steps, of which only 4 to 3 and 3 to 2 are kept. Two undos therefore stop at 2,
    // not at 0.
    for (int value = 1; value <= 4; ++value) {
        counter.set(value);
        undo.closeEventGroup();
    }
    undo.undo();
    undo.undo();
    EXPECT_EQ(counter.value, 2);
    EXPECT_FALSE(undo.canUndo());

    // The lower limit applies to the redo stack as well: of the two steps waiting there one
    // remains, so a single redo uses them up.
    undo.setLevelsOfUndo(1);
    EXPECT_TRUE(undo.canRedo());
    undo.redo();
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, DisabledRegistrationRecordsNothing)
{
    UndoManager undo;
    Counter counter{undo};
    // Disabling nests. After two calls the first enable is not enough, so the change to 2 is not
    // recorded either, and a third enable has no partner and throws.
    undo.disableUndoRegistration();
    undo.disableUndoRegistration();
    counter.set(1);
    undo.enableUndoRegistration();
    EXPECT_FALSE(undo.isUndoRegistrationEnabled());
    counter.set(2);
    undo.enableUndoRegistration();
    EXPECT_TRUE(undo.isUndoRegistrationEnabled());
    EXPECT_FALSE(undo.canUndo());
    EXPECT_THROW(undo.enableUndoRegistration(), platform::PreconditionFailure);
}

TEST(UndoManager, RemoveAllActionsWithTargetKeepsOthers)
{
    UndoManager undo;
    Counter a{undo}, b{undo};
    a.set(1);
    b.set(1);
    undo.closeEventGroup();
    a.set(2);
    undo.closeEventGroup();

    // The second step held only a's change and disappears. The first keeps b's change, so the next
    // undo resets b and leaves a at 2.
    undo.removeAllActionsWithTarget(&a);
    ASSERT_TRUE(undo.canUndo());
    undo.undo();
    EXPECT_EQ(a.value, 2);
    EXPECT_EQ(b.value, 0);
    EXPECT_FALSE(undo.canUndo());
}

TEST(UndoManager, RemoveAllActionsClearsBothStacks)
{
    UndoManager undo;
    Counter counter{undo};
    counter.set(1);
    undo.closeEventGroup();
    counter.set(2);
    // Undoes 2 to 1, which leaves one step on each stack for the removal to clear.
    undo.undo();
    undo.disableUndoRegistration();
    // Also resets the disabled state, so registration is on again without a matching enable.
    undo.removeAllActions();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
    EXPECT_TRUE(undo.isUndoRegistrationEnabled());
}

TEST(UndoManager, EmptyGroupsAreNotSteps)
{
    UndoManager undo;
    Counter counter{undo};
    counter.set(1);
    undo.closeEventGroup();
    // Were this empty group kept as a step, the undo below would use it up and leave the counter
    // at 1.
    undo.beginUndoGrouping();
    undo.endUndoGrouping();
    undo.closeEventGroup();
    undo.undo();
    EXPECT_EQ(counter.value, 0);
}

TEST(UndoManager, UnbalancedGroupingIsAProgrammingError)
{
    UndoManager undo;
    EXPECT_THROW(undo.endUndoGrouping(), platform::PreconditionFailure);
    undo.beginUndoGrouping();
    undo.beginUndoGrouping();
    // Two explicit groups are still open, and both calls throw instead of undoing an unfinished
    // step.
    EXPECT_THROW(undo.undo(), platform::PreconditionFailure);
    EXPECT_THROW(undo.undoNestedGroup(), platform::PreconditionFailure);
}
