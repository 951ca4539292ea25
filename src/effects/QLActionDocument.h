#pragma once

#include <QString>

#include <functional>

class QLBehavior;
class QLBehaviorController;
class QLEffectsController;
class QLDocumentRenderer;
class QLDrawingView;
class QLElementEffect;

// What running an action, and choosing actions and effects, asks of the lesson. The application shell's document
// implements it and registers where the current one is found.
class QLActionDocument {
public:
    virtual ~QLActionDocument() = default;

    // The lesson's pages; null when it shows no pages yet.
    virtual QLDocumentRenderer* actionRenderer() const = 0;
    // The lesson's file; empty before the first save.
    virtual QString actionFilePath() const = 0;
    // After the active page changed: the page's own tool state becomes the lesson's, the
    // current view mode is entered again and the side panel selects the page.
    virtual void didSwitchToLinkedPage() = 0;
    // Opens the lesson file in a lesson window of its own; false when it does not read.
    virtual bool openLinkedLesson(const QString& path) = 0;

    // The canvas view in use; null while none shows.
    virtual QLDrawingView* activeCanvasView() const = 0;
    // Puts a copy of the action on every selected object of the active page; null removes
    // their actions.
    virtual void setActionForSelectedObjects(const QLBehavior* action) = 0;
    // Gives every selected object of the active page that takes effects its own copy of the
    // effect; null removes their effects.
    virtual void setEffectsForSelectedObjects(const QLElementEffect* effect) = 0;
    // The lesson's controllers of actions and effects, its mode (1 play) and the road into
    // an action kind's dialog for the selection.
    virtual QLBehaviorController* actionsController() const = 0;
    virtual QLEffectsController* effectsController() const = 0;
    virtual int currentDocumentMode() const = 0;
    virtual void applyActionToSelectedObjectsWithType(int type) = 0;

    // Tools, by the toolbars' tags.
    virtual void setCurrentDocumentMode(int mode) = 0;
    virtual void performMainToolbarActionForTag(int tag) = 0;
    virtual void sendPenToolActionWithPenType(int penTag) = 0;
    virtual void setTextAsActiveTool() = 0;
    virtual void performDrawingToolbarActionForTag(int tag) = 0;
    // Through the current view-mode state.
    virtual void selectTextToolOfState(int tag) = 0;
    // Through the document.
    virtual void sendTextToolButtonAction(int tag) = 0;
    // The canvas view in use shows the active tool's cursor.
    virtual void updateCanvasCursor() = 0;

    using Provider = std::function<QLActionDocument*()>;
    // Registered once by the application; an empty provider removes it.
    static void setCurrentDocumentProvider(Provider provider);
    // The front lesson, or nullptr.
    static QLActionDocument* currentDocument();
};
