#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class UndoEventTurn;

// Undo manager with closures.
//
// Every registration belongs to a group; undo and redo work on whole top-level groups.
// A registration made while no group is open opens an automatic group, so that everything
// registered while one event is handled is undone as one step, whatever the event came
// from (mouse, keyboard, a toolbar). The group closes once that event has been handled:
// at the next turn of the event loop that ran when it opened, or when the next input event
// from the user reaches that loop, whichever comes first; a nested loop (a modal run, a
// mouse tracking loop) keeps it open. closeEventGroup(), an explicit endUndoGrouping() and
// undo()/redo() close it at once. Callers that register several actions for one command
// across events wrap them in beginUndoGrouping()/endUndoGrouping().
//
// What is registered while undoing becomes the redo step; what is registered while redoing
// becomes the undo step. A registration made while neither undoing nor redoing clears the
// redo steps. Groups that close with no actions are dropped. Main thread only.
class UndoManager {
public:
    using Action = std::function<void()>;

    UndoManager();
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    void registerUndo(const void* target, Action action);

    void beginUndoGrouping();
    void endUndoGrouping();
    int groupingLevel() const { return static_cast<int>(mOpenGroups.size()); }
    // Closes the automatic group opened by a registration outside any group.
    void closeEventGroup();

    // 0 means unlimited; beyond the limit the oldest steps are dropped.
    void setLevelsOfUndo(int levels);
    int levelsOfUndo() const { return mLevels; }

    // Names the step being recorded, or else the latest undo step.
    void setActionName(const QString& name);
    QString undoActionName() const;
    QString redoActionName() const;

    bool canUndo() const;
    bool canRedo() const;
    // Close a group left open at level 1, then undo (redo) the latest step.
    void undo();
    void redo();
    // Undoes the latest step; no group may be open.
    void undoNestedGroup();

    void disableUndoRegistration();
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return mDisableCount == 0; }

    // Clears both stacks and what open groups hold, and enables registration again.
    void removeAllActions();
    void removeAllActionsWithTarget(const void* target);

    bool isUndoing() const { return mUndoing; }
    bool isRedoing() const { return mRedoing; }

private:
    friend class UndoEventTurn;

    struct Step {
        const void* target;
        Action action;
    };
    struct Group {
        QString name;
        std::vector<Step> steps;
    };
    using Stack = std::deque<Group>;

    void closeOuterGroup(Group group);
    void runTopGroup(Stack& from, bool undoing);
    void trim(Stack& stack) const;

    Stack mUndoStack;
    Stack mRedoStack;
    std::vector<Group> mOpenGroups;
    bool mAutoGroupOpen = false;
    std::unique_ptr<UndoEventTurn> mEventTurn;
    int mLevels = 0;
    int mDisableCount = 0;
    bool mUndoing = false;
    bool mRedoing = false;
};

}  // namespace platform
