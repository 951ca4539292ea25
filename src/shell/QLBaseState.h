#pragma once

#include "platform/NotificationCenter.h"
#include "shell/QLCanvasEditingLayer.h"

class QAbstractButton;
class QLCanvasDrawing;
class QLCanvasView;
class QLStateMachine;
class QLUDocument;
class QObject;

// One view mode of a lesson. The document hands every toolbar request to the current
// mode's state; the answers here are neutral (NO, nothing), and a mode overrides what it
// supports. The state follows the active layer of its own lesson's active page.
class QLBaseState {
public:
    explicit QLBaseState(QLStateMachine& machine);
    virtual ~QLBaseState();
    QLBaseState(const QLBaseState&) = delete;
    QLBaseState& operator=(const QLBaseState&) = delete;

    QLStateMachine& stateMachine() const { return mStateMachine; }
    QLUDocument& document() const;

    // The page-number badge of the current-page control is redrawn at the next validation.
    bool needsImageUpdate() const { return mNeedsImageUpdate; }
    void setNeedsImageUpdate(bool needsUpdate) { mNeedsImageUpdate = needsUpdate; }

    // Null while the active page has no element layer.
    QLEditingLayer* activeLayer() const { return mActiveLayer; }
    void setActiveLayer(QLEditingLayer* layer) { mActiveLayer = layer; }
    // The page's active layer becomes the state's; a null page clears it.
    void takeActiveLayerOf(const QLCanvasDrawing* page);

    virtual void resignCurrentState() {}
    virtual void becomeActiveState() {}
    // Only a mode whose views stay up while another mode is current answers YES.
    virtual bool isActive() const { return false; }

    virtual bool validateTextToolbarWithTag(int) { return false; }
    virtual bool validateGeneralPropertiesToolbarWithTag(int) { return false; }
    virtual bool validateMainToolbarItemWithTag(int) { return false; }
    virtual void performGPToolbarActionForTag(int) {}
    virtual void performDrawingToolbarActionForTag(int) {}
    virtual void performMainToolbarActionForTag(int) {}
    // Page controls: buttons tagged 63, 64 and 65.
    virtual void performPageAction(QAbstractButton*) {}
    virtual bool validatePageControl(QAbstractButton*) { return false; }
    virtual bool isToolbarWithTagActive(int) { return false; }
    // The controller that performs page operations in this mode; null here.
    virtual QObject* currentStateController() const { return nullptr; }
    // Every mode that can be current overrides it; here the call is logged as invalid and
    // does nothing.
    virtual void didSelectTextTool(QAbstractButton* sender, int tag);
    virtual void showNextPage(QAbstractButton*) {}
    virtual void showPreviousPage(QAbstractButton*) {}
    virtual void switchToActiveCanvasPage(QLCanvasView*) {}

    static constexpr const char* kInvalidCallMessage = "Invalid call";

private:
    void updateActiveLayer(const platform::Notification& note);

    QLStateMachine& mStateMachine;
    bool mNeedsImageUpdate = false;
    QLEditingLayer* mActiveLayer = nullptr;
    QLCanvasEditingLayer mPageLayer;
    platform::ObserverToken mActiveLayerObserver;
};
