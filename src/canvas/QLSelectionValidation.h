#pragma once

class QLElementDrawingLayer;
namespace platform {
struct MenuItem;
}

// Whether the selection commands of a layer may be chosen: the answers the menus, the
// toolbars and the context panel ask before they enable a command. Changes nothing.
class QLSelectionValidation {
public:
    explicit QLSelectionValidation(const QLElementDrawingLayer& layer) : mLayer(layer) {}

    // The layer's own rule for the command; a command it has no rule for goes by the single
    // selection (enabled when that object does not know the command).
    bool enablesMenuItem(const platform::MenuItem& item) const;

    bool isLockAndCloneButtonEnabled() const;
    bool isLockButtonEnabled() const;
    bool isUnLockButtonEnabled() const;
    bool shouldEnableOrderingOfElements() const;
    bool shouldEnableGroupingOfElements() const;
    bool canUnGroupElements() const;

    // Whether delete, cut and the reflection controls apply to the selection.
    // Something visible with lock state 0 is selected (a temporary group's members count).
    bool hasAtleastOneLockedElement() const;
    bool canDeleteSelectedElements() const;
    // While a text editor has the focus in the window of the page's view: its own answer.
    bool canCutSelectedElements() const;
    // 0 with nothing selected or with a maths widget among the selection (a temporary
    // group's members looked into), else 1.
    int reflectionControlStatus() const;

private:
    const QLElementDrawingLayer& mLayer;
};
