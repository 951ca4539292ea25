#pragma once

#include <QImage>

class QLElementAction;
class QLElementDrawingLayer;
class QLElementEffect;

// The effects and actions of a layer's selection (a temporary group's members): applied,
// removed and read by the effects and actions toolbar and its dialogs.
class QLSelectionEffects {
public:
    explicit QLSelectionEffects(QLElementDrawingLayer& layer) : mLayer(layer) {}

    // Copies of the effect go to the objects that take one; null removes their effects.
    void applyEffectToSelectedObjects(const QLElementEffect* effect);
    void applyEffectToSelectedObjects(const QLElementEffect& effect) { applyEffectToSelectedObjects(&effect); }
    // Copies of the action go to the objects that take one; null removes the actions, an
    // action that hid an object bringing it back first.
    void applyBehaviorToSelectedObjects(const QLElementAction* action);
    // The first object's effect (action) when all share it; null otherwise.
    QLElementEffect* getEffectOfSelectedObjects() const;
    QLElementAction* getActionOfSelectedObjects() const;
    // A selected object, or a member of a selected group, has an effect or an action.
    bool isObjectsHasEffect() const;
    bool selectionContainsObjectsWithBehavior() const;
    // The picture of the topmost selected object that takes effects; null when none.
    QImage getPreviewImageForEffect() const;

private:
    QLElementDrawingLayer& mLayer;
};
