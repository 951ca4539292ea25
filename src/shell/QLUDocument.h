#pragma once

#include "canvas/QLLessonServices.h"
#include "factory/QLDocumentSettings.h"
#include "platform/NotificationCenter.h"
#include "shell/QLLessonActions.h"
#include "shell/QLLessonAttributes.h"
#include "shell/QLLessonFiles.h"
#include "shell/QLLessonHandwriting.h"
#include "shell/QLLessonHubMenu.h"
#include "shell/QLLessonMediaServices.h"
#include "shell/QLLessonSettings.h"
#include "shell/QLLessonToolState.h"
#include "shell/QLLessonToolbars.h"
#include "shell/QLLessonViewModes.h"
#include "shell/QLLessonWindow.h"
#include "shell/QLSavingDocument.h"

#include <QObject>

#include <memory>

class QLDocumentFactory;
class QLDocumentRenderer;
class QLStateMachine;

namespace platform {
class UndoManager;
}

// One open lesson: its page list and factory, its undo manager for page operations, its
// page settings and tool state, and the drawing and text attributes of new objects
// (QLLessonAttributes); its window, file roads, toolbars, view modes and services are parts
// it owns. The platform's document controller owns it.
class QLUDocument : public QObject, public QLSavingDocument, public QLLessonAttributes, public QLLessonServices {
    Q_OBJECT
public:
    QLUDocument();
    ~QLUDocument() override;

    // A new lesson in a window of its own, kept by the shared document controller.
    static QLUDocument* newDocument();
    // The lesson of the file in a window of its own; null, after the alert that tells why,
    // when the file does not read (the open lessons and windows stay as they were).
    static QLUDocument* openDocumentWithContentsOfFile(const QString& path);

    QLDocumentRenderer* canvasRenderer() const { return mCanvasRenderer.get(); }
    // A different renderer replaces the current one and posts kQLActiveLayerChanged with
    // the new one as sender; the same one does nothing.
    void setCanvasRenderer(std::shared_ptr<QLDocumentRenderer> renderer);
    // A different ID first removes the old ID's temporary folder.
    void setDocumentID(const QString& documentID);
    QLDocumentFactory* documentFactory() const { return mDocumentFactory.get(); }
    platform::UndoManager* docUndoManager() const { return mDocUndoManager.get(); }
    qsizetype pagesInDocument() const;

    // The parts.
    QLLessonWindow& lessonWindow() { return *mWindow; }
    const QLLessonWindow& lessonWindow() const { return *mWindow; }
    QLLessonFiles& files() { return *mFiles; }
    QLLessonSettings& settings() { return *mSettings; }
    QLLessonHubMenu& hubMenu() { return *mHubMenu; }
    // The toolbars', controls' and hot keys' side of the lesson.
    QLLessonToolbars& toolbars() { return *mToolbars; }
    // The bank adapters, the custom bank and pictures put on the page.
    QLLessonMediaServices& media() { return *mMedia; }
    // What the objects' actions and the effects and actions dialogs reach.
    QLLessonActions& actions() { return *mActions; }
    // View modes: the state machine here, the commands in QLLessonViewModes.
    QLStateMachine* stateMachine() const { return mStateMachine.get(); }
    QLLessonViewModes& viewModes() { return *mViewModes; }
    QLLessonHandwriting& handwriting() { return *mHandwriting; }
    // The tool state that the states, toolbars and pages read and set.
    QLLessonToolState& toolState() { return mToolState; }

    // platform::Document
    QWidget* documentWindow() const override { return mWindow->window(); }
    void updateChangeCount(int change) override;
    void close() override;
    // QLSavingDocument: asks to save an edited lesson; false keeps it.
    bool saveAndExitDocument() override;
    void closeMainWindow() override { mWindow->hide(); }

    // QLCanvasDocument
    int currentDocumentMode() const override { return mToolState.documentMode; }
    // A new mode deselects the active page; every call posts the mode change.
    void setCurrentDocumentMode(int mode) override;
    bool lockAspectRatio() const override { return mToolState.lockAspectRatio; }
    bool isDrawingState() const override { return mToolState.isDrawingState; }
    quint32 activeTool() const override { return mToolState.activeTool; }
    void setActiveTool(quint32 tool) override { mToolState.activeTool = tool; }
    bool isFreehandDrawing() const override { return mToolState.freehandDrawing; }
    void setIsFreehandDrawing(bool drawing) override { mToolState.freehandDrawing = drawing; }
    // The toggle of the last press of a drawing or text tool.
    bool state() const override { return mToolState.toolToggle; }
    bool shouldSelectShape() const override;
    int currentToolbarIdentifier() const override;
    QLDrawingView* activeCanvasView() const override { return mWindow->activeCanvasView(); }
    double canvasZoomScale() const override { return mWindow->canvasZoomScale(); }
    bool isSplitScreen() const override;
    void switchToActiveCanvasPage(QLDrawingView* view) override;
    // In the edit mode, the page keys move between pages.
    void handleKeyEvent(const QKeyEvent& event) override;
    // The print settings every lesson shares.
    const QPrinter* printInfo() const override;
    // The pages' questions about actions and the selection put in the media bank, answered
    // by the actions and media parts.
    void actionErrorMessage(int actionType, int result) override { mActions->actionErrorMessage(actionType, result); }
    QList<QVariantMap> getBehaviors() const override { return QLLessonActions::getBehaviors(); }
    void applyActionToSelectedObjectsWithType(int type) override { mActions->applyActionToSelectedObjectsWithType(type); }
    bool isApplyActionsToGroupedObjects(bool grouping) override { return mActions->isApplyActionsToGroupedObjects(grouping); }
    void addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>& objects) override
    {
        mMedia->addSelectedObjectsToMediaBank(objects);
    }

    // QLFactoryDocument
    QString documentID() const override { return mDocumentID; }
    QString filePath() const override { return platform::Document::filePath(); }
    QLDocumentSettings& documentSettings() override { return mDocumentSettings; }
    bool isDocumentBackgroundSet() const override { return mIsDocumentBackgroundSet; }
    void setIsDocumentBackgroundSet(bool set) override { mIsDocumentBackgroundSet = set; }
    QVariantMap mediaInfoWithUUID(const QString& mediaId) const override { return mMedia->mediaInfoWithUUID(mediaId); }

    // QLLessonServices (QLUDocumentContent.cpp): what placing outside content on a page asks.
    QString resourceFolderPath() const override;
    QString documentFolderPath() const override;
    // Pictures and bank items: the media part's.
    void insertImageWithData(const QByteArray& data) override { mMedia->insertImageWithData(data); }
    QVariantMap mediaInfoForDraggedItem(const QString& identifier) override
    {
        return mMedia->mediaInfoForDraggedItem(identifier);
    }
    bool isStoryBoardState() const override;
    void reloadSidePanelItemForActivePage() override;

protected:
    void documentStateDidChange() override { mWindow->updateTitle(); }

private:
    // The file roads swap the lesson's ID and page settings while a file reads.
    friend class QLLessonFiles;

    QString mDocumentID;
    std::shared_ptr<QLDocumentRenderer> mCanvasRenderer;
    QLLessonToolState mToolState;
    std::unique_ptr<platform::UndoManager> mDocUndoManager;
    std::unique_ptr<QLDocumentFactory> mDocumentFactory;
    std::unique_ptr<QLLessonWindow> mWindow;
    bool mIsDocumentBackgroundSet = false;
    QLDocumentSettings mDocumentSettings;
    std::unique_ptr<QLLessonFiles> mFiles;
    std::unique_ptr<QLStateMachine> mStateMachine;
    std::unique_ptr<QLLessonHandwriting> mHandwriting;
    std::unique_ptr<QLLessonHubMenu> mHubMenu;
    std::unique_ptr<QLLessonToolbars> mToolbars;
    std::unique_ptr<QLLessonViewModes> mViewModes;
    std::unique_ptr<QLLessonMediaServices> mMedia;
    std::unique_ptr<QLLessonActions> mActions;
    std::unique_ptr<QLLessonSettings> mSettings;
};
