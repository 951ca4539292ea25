#pragma once

#include "effects/QLActionDocument.h"

#include <QList>
#include <QVariantMap>

#include <memory>

class QLDialogController;
class QLUDocument;

// What the objects' click actions and the effects and actions dialogs reach of a lesson:
// its pages and file, the selection they are put on, the tools and the view mode they
// change, and the lesson's controllers of actions and effects.
class QLLessonActions : public QLActionDocument {
public:
    explicit QLLessonActions(QLUDocument& lesson);
    ~QLLessonActions() override;

    QLDocumentRenderer* actionRenderer() const override;
    QString actionFilePath() const override;
    void didSwitchToLinkedPage() override;
    bool openLinkedLesson(const QString& path) override;
    QLDrawingView* activeCanvasView() const override;
    void setActionForSelectedObjects(const QLBehavior* action) override;
    void setEffectsForSelectedObjects(const QLElementEffect* effect) override;
    QLBehaviorController* actionsController() const override { return mActionsController.get(); }
    QLEffectsController* effectsController() const override { return mEffectsController.get(); }
    int currentDocumentMode() const override;
    // The dialog of the action kind for the selection, in the lesson's action window.
    void applyActionToSelectedObjectsWithType(int type) override;
    void setCurrentDocumentMode(int mode) override;
    void performMainToolbarActionForTag(int tag) override;
    void sendPenToolActionWithPenType(int penTag) override;
    void setTextAsActiveTool() override;
    void performDrawingToolbarActionForTag(int tag) override;
    void selectTextToolOfState(int tag) override;
    void sendTextToolButtonAction(int tag) override;
    void updateCanvasCursor() override;

    // A failed run tells why; the context menu's action kinds and the question before
    // objects with actions are grouped or ungrouped.
    void actionErrorMessage(int actionType, int result);
    static QList<QVariantMap> getBehaviors();
    bool isApplyActionsToGroupedObjects(bool grouping);

private:
    QLUDocument& mLesson;
    // The action dialogs' window, then their controller, which shows its dialog in it.
    std::unique_ptr<QLDialogController> mActionsDialogController;
    std::unique_ptr<QLBehaviorController> mActionsController;
    std::unique_ptr<QLEffectsController> mEffectsController;
};
