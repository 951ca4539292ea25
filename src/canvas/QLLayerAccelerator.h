#pragma once

#include "canvas/QLAcceleratorServices.h"

#include <QImage>
#include <QPoint>

#include <memory>

class QLDrawableElement;
class QLDrawingView;
class QLElementDrawingToolLayer;
using QLDrawableRef = std::shared_ptr<QLDrawableElement>;

// The accelerator of a tool layer's selected object: its command list and a palette of
// style controls, 30 points right of and 20 below the mouse (left of it by 30 and the
// palette's width when Arabic comes first); never in play mode. Items perform the layer's
// commands by name through the layer, which also validates them.
class QLLayerAccelerator {
public:
    explicit QLLayerAccelerator(QLElementDrawingToolLayer& layer) : mLayer(layer) {}
    ~QLLayerAccelerator();
    QLLayerAccelerator(const QLLayerAccelerator&) = delete;
    QLLayerAccelerator& operator=(const QLLayerAccelerator&) = delete;

    void showForElement(QLDrawableElement* object);
    void hide();
    // The accelerator of the single selection when the mouse is over it; nothing while a pen
    // draws.
    void showForEvent(QLDrawingView* view);
    // The screen point of the last accelerator.
    QPoint contextLocation() const { return mContextLocation; }
    // Where the accelerator opens for the mouse at the screen point, with a palette that wide.
    static QPoint contextLocationForMouse(QPoint mouse, qreal paletteWidth, bool arabic);
    static QLAcceleratorPalette::Kind paletteKindForElement(const QLDrawableElement& object);
    // The command tree of the object; empty outside authoring mode.
    QLAcceleratorItems contextualMenuItemsForShape(const QLDrawableRef& object);
    // One item per action kind, the selection's own kind ticked.
    QLAcceleratorItems actions();
    // The tick when the tag is the action type, else a null image.
    static QImage setIcon(int tag, int actionType);
    void applyActionToSelectedObjects(int actionType);
    // A temporary group of text boxes only.
    static bool isTextShapeGrouped(const QLDrawableElement& object);
    // A temporary group of growing boxes only, or of bordered fixed boxes only.
    static bool isTextShapeOfSameClass(const QLDrawableElement& object);
    bool selectionIsWidgetsOnly() const;

private:
    QLAcceleratorPalette* paletteOfKind(QLAcceleratorPalette::Kind kind);

    QLElementDrawingToolLayer& mLayer;
    QPoint mContextLocation;
    std::unique_ptr<QLAcceleratorPalette> mTextAuxiallaryController;
    std::unique_ptr<QLAcceleratorPalette> mCommonAuxiallaryController;
    std::unique_ptr<QLAcceleratorPalette> mDrawingAuxiallaryController;
    // Goes before the palettes whose views its windows show.
    std::unique_ptr<QLAcceleratorList> mListController;
};
