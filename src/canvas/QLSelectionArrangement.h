#pragma once

#include "canvas/QLElementOwnerLayer.h"

#include <QString>

class QLElementDrawingLayer;
class QLShapeGroup;

// The arranging commands on a layer's selection: moves and nudges, stacking order, grouping,
// lock states, hiding, reflection and joining paths. The layer performs them by their
// command names ("bringToFront:", "groupObjects:", "flipHorizontally:" ...) through it.
class QLSelectionArrangement {
public:
    using OrderOperation = void (QLElementOwnerLayer::*)(const QLDrawableRef&);

    explicit QLSelectionArrangement(QLElementDrawingLayer& layer) : mLayer(layer) {}

    // The commands, added to the layer.
    void addCommands();

    // Whether it moved; locked and clone objects block the whole move.
    bool moveSelectedObjectsBy(double dx, double dy);
    // Moves by the page's nudge offset along (dx, dy) in {-1, 0, 1}.
    void nudge(int dx, int dy, const QString& name);
    // Each selected object through the operation, the list walked backwards when reverse.
    void changeOrderWithOperation(OrderOperation operation, bool reverse, const QString& name);
    // The single selection through the operation.
    void changeOrderOfSingleSelection(OrderOperation operation, const QString& name);
    // A selected temporary group made permanent.
    void groupObjects();
    void groupObjectsTemporarly();
    void unGroupObject();
    void unGroupElement(QLShapeGroup& group);
    void setLockStateOfSelection(int lockState, const QString& name);
    void hideObject();
    void showObject();
    void revealHiddenObjects();
    // Mirrored copies beside the selected objects: 0 horizontally, 1 vertically.
    void flipWithType(int type);
    // Tag 200 makes the joints colinear.
    void joinPaths(int tag);

private:
    void setGroupTemporary(const QLDrawableRef& group, bool temporary);

    QLElementDrawingLayer& mLayer;
};
