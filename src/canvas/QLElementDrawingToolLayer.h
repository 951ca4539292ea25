#pragma once

#include "canvas/QLAcceleratorServices.h"
#include "canvas/QLElementDrawingLayer.h"

#include <QPointF>
#include <QRectF>

#include <memory>

class QLCanvasTool;
class QLLayerAccelerator;
class QLSelectionStyleSync;

// The layer every page holds: it routes the mouse to the current tool, to a knob of the
// selected object, to moving the selection, or to a marquee. The drawing tool is shared
// by all layers of all documents. It also shows the accelerator of a selected object.
class QLElementDrawingToolLayer : public QLElementDrawingLayer, public QLAcceleratorItemValidator {
public:
    // Drag modes of a press.
    // kTypeInText: the text tool pressed on a text box, which takes the typing instead.
    enum DraggingMode { kIdle = 0, kMarquee = 1, kMoveSelection = 2, kRunTool = 3, kPressKnob = 4, kTypeInText = 5 };

    QLElementDrawingToolLayer();
    ~QLElementDrawingToolLayer() override;

    std::shared_ptr<QLDrawingLayer> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // The class-wide tool; setDrawingTool() posts the will/did change notifications
    // when it changes.
    static std::shared_ptr<QLCanvasTool> drawingTool();
    void setDrawingTool(const std::shared_ptr<QLCanvasTool>& tool);
    // The tool registered under the name; with none, the layer reverts to selecting.
    void selectDrawingTool(const QString& name);

    bool automaticallyRevertsToSelectionTool() const { return mAutoSelectionTool; }
    void setAutomaticallyRevertsToSelectionTool(bool reverts) { mAutoSelectionTool = reverts; }
    bool selectionShouldHideDuringDrag() const override { return mHideDragSelection; }
    void setSelectionShouldHideDuringDrag(bool hide) override { mHideDragSelection = hide; }
    bool dragsAllObjectsInSelection() const { return mAllowMultiObjectDrag; }
    void setDragsAllObjectsInSelection(bool drags) { mAllowMultiObjectDrag = drags; }
    bool isClickedOnInteractiveShape() const { return mIsClickedOnInteractiveShape; }
    void setIsClickedOnInteractiveShape(bool clicked) { mIsClickedOnInteractiveShape = clicked; }
    int draggingMode() const override { return mDraggingMode; }
    QRectF marquee() const { return mMarquee; }

    // The mouse road.
    void mouseDown(const platform::MouseEvent& event, QLDrawingView* view) override;
    void mouseDragged(const platform::MouseEvent& event, QLDrawingView* view) override;
    void mouseUp(const platform::MouseEvent& event, QLDrawingView* view) override;
    bool shouldAutoActivateWithEvent(const platform::MouseEvent&) const override { return drawingTool() == nullptr; }
    // The drag mode a press at the point starts, with the object hit.
    int draggingModeForPoint(QPointF point, QLDrawableRef* target);
    // One mouse phase (1 down, 2 dragged, 3 up) to every object, on its body.
    void dragObjectsAsGroup(const QList<QLDrawableRef>& objects, QPointF point, const platform::MouseEvent& event, int phase);
    // The click-selection rules of Shift and Command.
    void changeSelectionWithTarget(const QLDrawableRef& target, const platform::MouseEvent& event);

    // Pointer queries. The media or widget object that takes this click natively: none after
    // a drag, with a tool other than select or play, or over a knob of the selection; a
    // selected object never, an unselected group's member when its body is hit.
    QLDrawableRef getClickedInteractiveElement(const platform::MouseEvent& event, QLDrawingView* view) const;
    // The first top-level object, bottom to top, whose id equals the text ignoring case;
    // members of groups are not searched.
    QLDrawableRef elementWithId(const QString& elementId) const;
    // The object a press at the page point would take, as the action dialogs' object picker
    // asks; null when none.
    QLDrawableRef objectForPickerPoint(QPointF point) const;
    // The object under the object picker of an action dialog while it is dragged and where
    // it is released: the screen point taken into the page through the view showing it.
    QLDrawableRef mouseDraggedEventOnPickerView(QPointF screenPoint, const QLDrawingView& view) const;
    QLDrawableRef mouseUpEventOnPickerView(QPointF screenPoint, const QLDrawingView& view) const;

    // Over an object whose hide-or-reveal action works on the object itself, the crosshair;
    // the active tool's cursor elsewhere.
    void mouseMoved(const platform::MouseEvent& event, QLDrawingView* view) override;

    // The accelerator of a selected object: its command list and a palette of style
    // controls beside the mouse. Items perform the layer's commands by name.
    QLLayerAccelerator& accelerator() const { return *mAccelerator; }
    void showContextualMenuForElement(QLDrawableElement* object) override;
    void hideContextualMenuForElement() override;
    void menuForEvent(QLDrawingView* view) override;
    bool validateItemWithTag(int tag) override;
    // What an item does when chosen: the layer performs the command by name.
    virtual void performItemCommand(const QString& command, const void* sender);

    // The lesson's current style and this page's selection kept in step.
    QLSelectionStyleSync& styleSync() const { return *mStyleSync; }

    // The marquee, one screen pixel wide, over what the layer draws.
    void drawRect(const QRectF& rect) override;
    void drawMarquee() const;
    // Black. The marquee is an outline only; its fill colour, the system's selected-text
    // background at alpha 0.2, is kept for those who ask.
    static platform::Color marqueeStrokeColour();
    static platform::Color marqueeFillColour();

protected:
    void initWithDrawing(QLCanvasDrawing* drawing) override;
    void copyInto(QLDrawingLayer& copy) const override;

private:
    friend class QLSelectionStyleSync;

    QPointF drawingPoint(const platform::MouseEvent& event, QLDrawingView* view) const;
    void chooseToolFromDocument();
    void pressSelection(QLDrawableRef target, const platform::MouseEvent& event);
    void copyPressedClones(QPointF point, const platform::MouseEvent& event);
    void dragSelection(QPointF point, const platform::MouseEvent& event);
    // The knob a shape being drawn out is dragged by, from the direction of the drag.
    int creationPartcode(QPointF point) const;
    void finishTool(QPointF point, const platform::MouseEvent& event);
    void replaceLineKindByShape(const QLDrawableRef& created);
    void finishMove(QPointF point, const platform::MouseEvent& event);
    void selectMarquee();
    void runClickAction(QPointF point);
    void setMarquee(const QRectF& rect);

    QRectF mMarquee;
    QPointF mAnchor;
    bool mAutoSelectionTool = true;
    bool mHideDragSelection = false;
    bool mAllowMultiObjectDrag = true;
    bool mUndoGroupOpen = false;
    int mDraggingMode = kIdle;
    bool mIsClickedOnInteractiveShape = false;
    bool mMouseEverMoved = false;
    bool mDisableActionWhileDragging = false;
    QList<QLDrawableRef> mSourceElements;
    std::unique_ptr<QLSelectionStyleSync> mStyleSync;
    std::unique_ptr<QLLayerAccelerator> mAccelerator;
};
