/*
 * Records closures in groups and replays whole groups to undo or redo them. Registered steps go
 * into the innermost open group; when the outermost one closes, it is pushed onto the undo stack,
 * or onto the redo stack while an undo runs. Undo and redo share one routine, which opens a group
 * before running the actions, so that what they register becomes the opposite step. Begin and end
 * calls must balance.
 */
#include "platform/UndoManager.h"

#include "platform/Precondition.h"
#include "platform/UndoEventTurn.h"

#include <algorithm>
#include <utility>

namespace platform {

UndoManager::UndoManager()
    : mEventTurn(std::make_unique<UndoEventTurn>(*this))
{
}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(const void* target, Action action)
{
    QL_PRECONDITION(action);
    if (!isUndoRegistrationEnabled())
        return;
    // While undoing or redoing a group is already open, so no automatic one starts here.
    if (mOpenGroups.empty()) {
        beginUndoGrouping();
        mAutoGroupOpen = true;
        mEventTurn->groupOpened();
    }
    if (!mUndoing && !mRedoing)
        mRedoStack.clear();
    mOpenGroups.back().steps.push_back({target, std::move(action)});
}

void UndoManager::beginUndoGrouping()
{
    mOpenGroups.emplace_back();
}

void UndoManager::endUndoGrouping()
{
    QL_PRECONDITION(!mOpenGroups.empty());
    Group closed = std::move(mOpenGroups.back());
    mOpenGroups.pop_back();
    if (mOpenGroups.empty()) {
        if (std::exchange(mAutoGroupOpen, false))
            mEventTurn->groupClosed();
        closeOuterGroup(std::move(closed));
        return;
    }
    Group& parent = mOpenGroups.back();
    // Nested steps join the parent in order: [a] closing over [b, c] becomes [a, b, c], which undo
    // runs as c, b, a.
    std::move(closed.steps.begin(), closed.steps.end(), std::back_inserter(parent.steps));
}

void UndoManager::closeEventGroup()
{
    // Does nothing while an explicit group is open inside the automatic one, as that would close
    // the wrong group.
    if (mAutoGroupOpen && mOpenGroups.size() == 1)
        endUndoGrouping();
}

void UndoManager::closeOuterGroup(Group group)
{
    if (group.steps.empty())
        return;
    // Steps recorded during a redo go to the undo stack, like ordinary ones.
    Stack& stack = mUndoing ? mRedoStack : mUndoStack;
    stack.push_back(std::move(group));
    trim(stack);
}

void UndoManager::trim(Stack& stack) const
{
    // The front holds the oldest step: with a limit of 3, a stack of 5 loses its first two.
    while (mLevels > 0 && static_cast<int>(stack.size()) > mLevels)
        stack.pop_front();
}

void UndoManager::setLevelsOfUndo(int levels)
{
    QL_PRECONDITION(levels >= 0);
    mLevels = levels;
    trim(mUndoStack);
    trim(mRedoStack);
}

void UndoManager::setActionName(const QString& name)
{
    // The name belongs to the outermost group, since nested groups pass on only their steps.
    if (!mOpenGroups.empty())
        mOpenGroups.front().name = name;
    else if (!mUndoStack.empty())
        mUndoStack.back().name = name;
}

QString UndoManager::undoActionName() const
{
    if (!mOpenGroups.empty() && !mUndoing && !mRedoing && !mOpenGroups.front().steps.empty())
        return mOpenGroups.front().name;
    return mUndoStack.empty() ? QString() : mUndoStack.back().name;
}

QString UndoManager::redoActionName() const
{
    return mRedoStack.empty() ? QString() : mRedoStack.back().name;
}

bool UndoManager::canUndo() const
{
    if (!mUndoStack.empty())
        return true;
    // Matches undo(), which first closes a single open group and then undoes it. During an undo or
    // redo the open group is the opposite step still being recorded, so it does not count.
    return mOpenGroups.size() == 1 && !mUndoing && !mRedoing && !mOpenGroups.front().steps.empty();
}

bool UndoManager::canRedo() const
{
    return !mRedoStack.empty();
}

void UndoManager::undo()
{
    QL_PRECONDITION(mOpenGroups.size() <= 1 && !mUndoing && !mRedoing);
    if (mOpenGroups.size() == 1)
        endUndoGrouping();
    undoNestedGroup();
}

void UndoManager::undoNestedGroup()
{
    QL_PRECONDITION(mOpenGroups.empty() && !mUndoing && !mRedoing);
    runTopGroup(mUndoStack, true);
}

void UndoManager::redo()
{
    QL_PRECONDITION(mOpenGroups.size() <= 1 && !mUndoing && !mRedoing);
    // If that group holds steps, registering them has already cleared the redo stack, and nothing
    // is redone.
    if (mOpenGroups.size() == 1)
        endUndoGrouping();
    runTopGroup(mRedoStack, false);
}

void UndoManager::runTopGroup(Stack& from, bool undoing)
{
    if (from.empty())
        return;
    // Taken off the stack before it runs, because its actions may register steps or clear the
    // stacks.
    Group group = std::move(from.back());
    from.pop_back();

    // Closes the recorded group onto the other stack and clears the flag, even when an
    // action throws.
    struct Running {
        UndoManager& manager;
        bool& flag;
        ~Running()
        {
            // Must come before the flag is cleared: closeOuterGroup() reads mUndoing to choose the
            // stack.
            while (!manager.mOpenGroups.empty())
                manager.endUndoGrouping();
            flag = false;
        }
    } running{*this, undoing ? mUndoing : mRedoing};

    running.flag = true;
    beginUndoGrouping();
    // The opposite step inherits the name, unless an action sets another.
    mOpenGroups.front().name = group.name;
    for (auto step = group.steps.rbegin(); step != group.steps.rend(); ++step)
        step->action();
}

void UndoManager::disableUndoRegistration()
{
    // Calls nest: after two disables, registration resumes at the second enable.
    ++mDisableCount;
}

void UndoManager::enableUndoRegistration()
{
    QL_PRECONDITION(mDisableCount > 0);
    --mDisableCount;
}

void UndoManager::removeAllActions()
{
    mUndoStack.clear();
    mRedoStack.clear();
    // Open groups are emptied but stay open, so that the endUndoGrouping() calls still to come
    // find their group.
    for (Group& group : mOpenGroups)
        group.steps.clear();
    mDisableCount = 0;
}

void UndoManager::removeAllActionsWithTarget(const void* target)
{
    auto removeFrom = [target](Group& group) {
        // The target serves only as an identity to compare; it is not dereferenced here.
        std::erase_if(group.steps, [target](const Step& step) { return step.target == target; });
    };
    auto clean = [&](Stack& stack) {
        for (Group& group : stack)
            removeFrom(group);
        // A group left without steps is removed, or canUndo() would offer a step that does
        // nothing.
        std::erase_if(stack, [](const Group& group) { return group.steps.empty(); });
    };
    clean(mUndoStack);
    clean(mRedoStack);
    // Groups emptied here stay open and are dropped by closeOuterGroup() when they close.
    for (Group& group : mOpenGroups)
        removeFrom(group);
}

}  // namespace platform
