#pragma once

#include "canvas/QLLessonServices.h"
#include "factory/QLDocumentSettings.h"
#include "platform/NotificationCenter.h"
#include "shell/QLDocumentFilePanels.h"
#include "shell/QLLessonHandwriting.h"
#include "shell/QLLessonHubMenu.h"
#include "shell/QLLessonMediaServices.h"
#include "shell/QLLessonSettings.h"
#include "shell/QLLessonToolbars.h"
#include "shell/QLLessonViewModes.h"
#include "shell/QLLessonActions.h"
#include "shell/QLLessonAttributes.h"
#include "shell/QLOpenFailure.h"
#include "shell/QLSavingDocument.h"
#include "uicontrols/QLMainWindowController.h"

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QLBehaviorController;
class QLCanvasDrawing;
class QLEffectsController;
class QLCanvasHolderView;
class QLCanvasView;
class QLDialogController;
class QLDrawableElement;
class QLDocumentFactory;
class QLFileJobs;
class QLDocumentRenderer;
class QLElementDrawingLayer;
class QLInsertSource;
class QLMediaServiceAdopter;
class QLProgressBarViewController;
class QLSettingsViewController;
class QLStateMachine;
class QLToolbarButton;
class QLToolbarController;

namespace platform {
class UndoManager;
}

// One open lesson: its page list and factory, the main window with the two canvas views
// that show its pages, its undo manager for page operations, and the drawing and text
// attributes of new objects (QLLessonAttributes). The platform's document controller owns it.
class QLUDocument : public QObject,
                    public QLSavingDocument,
                    public QLLessonAttributes,
                    public QLLessonServices,
                    public QLMainWindowDelegate {
    Q_OBJECT
public:
    static constexpr int kUndoLevels = 32;
    static constexpr double kHideProgressBarDelay = 0.5;
    static inline const QString kHideProgressBarKey = QStringLiteral("hideProgressBar");
    // Told when a lesson file cannot be read or written.
    static constexpr const char* kOpenFailedMessageKey = "ERROR_OCCURRED_IN_QUILLORA_ALERT";

    QLUDocument();
    ~QLUDocument() override;

    // A new lesson in a window of its own, kept by the shared document controller.
    static QLUDocument* newDocument();
    // The lesson of the file in a window of its own; null, after the alert that tells why,
    // when the file does not read (the open lessons and windows stay as they were).
    static QLUDocument* openDocumentWithContentsOfFile(const QString& path);

    // Reads the file, to be shown when the windows are made; false, with the reason, when
    // it does not read.
    bool readFromFile(const QString& path, std::optional<QLOpenFailure>& failure);
    // Builds the main window and fills the canvas: a new page, or the file's pages.
    void makeWindowControllers();
    // Replaces the lesson by one empty untitled page.
    void createNewDocument();

    QLDocumentRenderer* canvasRenderer() const { return mCanvasRenderer.get(); }
    // A different renderer replaces the current one and posts kQLActiveLayerChanged with
    // the new one as sender; the same one does nothing.
    void setCanvasRenderer(std::shared_ptr<QLDocumentRenderer> renderer);
    // A different ID first removes the old ID's temporary folder.
    void setDocumentID(const QString& documentID);
    QLDocumentFactory* documentFactory() const { return mDocumentFactory.get(); }
    platform::UndoManager* docUndoManager() const { return mDocUndoManager.get(); }
    QLMainWindowController* mainWindowController() const { return mMainWindowController.get(); }
    QLCanvasView* canvasView() const { return mCanvasView; }
    QLCanvasView* canvasViewRight() const { return mCanvasViewRight; }
    QLCanvasHolderView* canvasHolderView() const { return mCanvasViewParentView; }
    // The lesson window's toolbars; null before the window is made.
    QLToolbarController* toolbarController() const { return mToolbarController.get(); }
    QLCanvasView* inactiveCanvasView() const;
    bool isNewDocument() const { return mIsNewDocument; }
    bool canCloseDocument() const { return mCanCloseDocument; }
    void setCanCloseDocument(bool canClose) { mCanCloseDocument = canClose; }
    qsizetype pagesInDocument() const;
    double canvasZoomScale() const;

    // Exports, none of which saves the lesson. The active page as a JPEG picture (quality
    // 40) after the teacher confirmed, and every page as a PDF page of its own size, each
    // through a temporary file; printing through the print panel, from the settings of the
    // last print that ran to its end, landscape for a landscape active page. True when
    // written or printed.
    bool saveActivePageAsJPEG(const QString& path);
    bool writeActivePageAsJPEG(const QString& path);
    bool saveAllPagesAsPDF(const QString& path);
    bool printShowingPrintPanel(bool showPanel);

    // The settings window and its tabs' side of the lesson (QLLessonSettings).
    QLLessonSettings& settings() { return *mSettings; }
    QLSettingsViewController* settingsViewController() { return mSettings->settingsViewController(); }
    void displaySettingsView() { mSettings->displaySettingsView(); }

    void showProgressBar();
    void hideProgressBar();
    bool isProgressBarShown() const;

    // Opening: the panels and the roads that replace or extend the lesson's pages.
    QLDocumentFilePanels& filePanels() { return *mFilePanels; }
    // Opening, saving, export and printing run as its jobs.
    QLFileJobs& fileJobs() { return *mFileJobs; }
    void openDocument();
    void activites();
    void insert();
    void openRecentDocumnetWithDocName(const QString& path);
    // The New command ("newDocument:"): this lesson becomes a new untitled one.
    void newDocumentCommand();
    void revertDocumentToSaved();
    void openDocumentWithPath(const QString& path);
    void openDocuments(const QStringList& paths);
    // Loads the file into this lesson; false (after the alert naming the file and the
    // reason, with the lesson as it was) when it does not read.
    bool openDocumentAtPath(const QString& path);
    // The pages of the files after the active page, at most up to the page limit; then the
    // current view mode is refreshed (an open side panel rebuilt), also for no file.
    void insertPagesOfFiles(const QStringList& paths);

    // The question asked before an edited lesson is replaced or closed.
    enum class SaveQuestion { GoOn, Cancelled, NotSaved };
    SaveQuestion askToSaveChanges();

    // Saving: the lesson, template or IWB file by the path's extension; a jpg or pdf path
    // exports the active page or all pages and leaves the lesson edited and bound.
    bool saveDocumentAtPath(const QString& path);
    void saveDocument();
    void saveDocumentAs();
    // The Save As road with the file type of the extension chosen in the panel: an
    // export of the page (jpg), of every page (pdf) or of the lesson as IWB (iwb).
    void exportDocumentAs(const QString& extension);
    // Select All of the menu bar: every object of the active page; possible while the
    // page shows objects and no drawing tool is at work.
    void selectAllObjects();
    bool canSelectAllObjects() const;
    void exitQuillora();

    // The main menu panel's commands and view-mode guards.
    QLLessonHubMenu& hubMenu() { return *mHubMenu; }

    // platform::Document
    QWidget* documentWindow() const override;
    void updateChangeCount(int change) override;
    // The window's title: the lesson's name with the desktop's edited mark.
    static QString windowTitleFor(const QString& displayName);
    void close() override;
    // QLSavingDocument: asks to save an edited lesson; false keeps it.
    bool saveAndExitDocument() override;
    void closeMainWindow() override;

    // QLCanvasDocument
    int currentDocumentMode() const override { return mCurrentMode; }
    bool lockAspectRatio() const override { return mLockAspectRatio; }
    bool isDrawingState() const override { return mIsDrawingState; }
    quint32 activeTool() const override { return mActiveTool; }
    bool isFreehandDrawing() const override { return mFreehandDrawing; }
    void setIsFreehandDrawing(bool drawing) override { mFreehandDrawing = drawing; }
    QLDrawingView* activeCanvasView() const override;
    // The print settings every lesson shares.
    const QPrinter* printInfo() const override;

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

    // The toolbars', controls' and hot keys' side of the lesson (QLLessonToolbars), and what
    // it reaches here.
    QLLessonToolbars& toolbars() { return *mToolbars; }
    const QLLessonToolbars& toolbars() const { return *mToolbars; }
    // Cancels the pending order-out of floating windows after the window became key.
    void cancelDelayedWindowOrderOut();
    void setActiveTool(quint32 tool) override { mActiveTool = tool; }
    void setIsDrawingState(bool drawing) { mIsDrawingState = drawing; }
    // A new mode deselects the active page; every call posts the mode change.
    void setCurrentDocumentMode(int mode) override;
    void setLockAspectRatio(bool lock) { mLockAspectRatio = lock; }
    void setIsSidePanelFR(bool isFirstResponder) { mIsSidePanelFR = isFirstResponder; }
    bool isSidePanelFR() const { return mIsSidePanelFR; }
    QAbstractButton* sidePanelButton() const { return mSidePanelButton; }
    // The bank adapters, the custom bank and pictures put on the page.
    QLLessonMediaServices& media() { return *mMedia; }
    int currentToolbarIdentifier() const override;
    // The layer of the active canvas view's page that holds the selection; null when none.
    QLElementDrawingLayer* activeElementLayer() const;

    // What the objects' actions and the effects and actions dialogs reach (QLLessonActions),
    // and the pages' questions about actions, answered by it.
    QLLessonActions& actions() { return *mActions; }
    void actionErrorMessage(int actionType, int result) override { mActions->actionErrorMessage(actionType, result); }
    QList<QVariantMap> getBehaviors() const override { return QLLessonActions::getBehaviors(); }
    void applyActionToSelectedObjectsWithType(int type) override { mActions->applyActionToSelectedObjectsWithType(type); }
    bool isApplyActionsToGroupedObjects(bool grouping) override { return mActions->isApplyActionsToGroupedObjects(grouping); }

    // QLMainWindowDelegate
    bool windowShouldClose(QLMainWindowController*) override { return mCanCloseDocument; }
    void mainWindowDidClosedNotification(QLMainWindowController* controller) override;
    void mainWindowModeChangeNotification(int mode) override { mViewModes->setInFullScreenMode(mode == 0); }

    // View modes: the state machine here, the commands in QLLessonViewModes.
    QLStateMachine* stateMachine() const { return mStateMachine.get(); }
    QLLessonViewModes& viewModes() { return *mViewModes; }
    bool isInFullScreenMode() const { return mViewModes->isInFullScreenMode(); }
    // The area that holds the canvas views, beside the side-panel button.
    QWidget* canvasScrollView() const { return mCanvasScrollView; }
    bool isSplitScreen() const override;

    void switchToActiveCanvasPage(QLDrawingView* view) override;
    // In the edit mode, the page keys move between pages.
    void handleKeyEvent(const QKeyEvent& event) override;
    // Tool decisions.
    bool shouldSelectShape() const override;
    // Ends the typing on the active page, so the text reaches its object.
    void resignFromTextShape();
    // The toggle of the last press of a drawing or text tool: NO after a second press.
    bool state() const override { return mState; }
    void setState(bool state) { mState = state; }
    int zoomCount() const { return mZoomCount; }
    void setZoomCount(int count) { mZoomCount = count; }

    // Handwriting (QLLessonHandwriting).
    QLLessonHandwriting& handwriting() { return *mHandwriting; }
    void addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>& objects) override
    {
        mMedia->addSelectedObjectsToMediaBank(objects);
    }

protected:
    void documentStateDidChange() override;

private:
    // The lesson's views, moved into its main window.
    QWidget* makeDocumentView();
    void showQuilloraMainWindow(QWidget* documentView);
    void takeInitialAttributesFromSettings();
    void resetCanvasViews();
    // The page in the main canvas view, with the document, a new undo manager and, when
    // asked, the select tool.
    void attachPage(QLCanvasDrawing* page, bool withSelectTool);
    void zoomCanvasViewsToFit();
    void delayedWindowOrderOut();
    // The toolbars around the lesson's area (side-panel button and canvas) in the window's
    // document view.
    void makeToolbarController(QWidget* documentView, QWidget* lessonArea);
    // The lesson-wide page settings of a new lesson: the general settings' page size and
    // orientation, white, no image, stretch 1, the centre.
    void resetDocumentSettings();
    // The save of the save question, closing and quitting: to the lesson's file, or one a
    // save panel gives (an untitled lesson, a template); false when nothing was saved.
    bool saveToOwnOrChosenFile();
    // The permission alert when the path's folder is not writable; false then.
    bool isSaveLocationWritable(const QString& path) const;
    void showRenderer(std::shared_ptr<QLDocumentRenderer> renderer);
    // The file's pages in a fresh work folder, the lesson shown untouched until they have
    // read; null, with the lesson as it was and the reason, when the file does not read.
    std::unique_ptr<QLDocumentRenderer> readLessonFile(const QString& path, std::optional<QLOpenFailure>& failure);
    // The read pages replace the lesson's, bound to the file.
    void showReadLesson(std::unique_ptr<QLDocumentRenderer> renderer, const QString& path);
    // The pages changed under the view modes (open, new, insert): the side panel's state
    // becomes current again with its column rebuilt and the active page selected.
    void reloadSidePanelState();
    // After open and new: the side panel's state when its column is open, else the edit state.
    void showReplacedPages();

    bool mFreehandDrawing = false;
    bool mCanCloseDocument = true;
    quint32 mActiveTool = 50;
    QString mDocumentID;
    int mCurrentMode = 0;
    std::shared_ptr<QLDocumentRenderer> mCanvasRenderer;
    QLCanvasView* mCanvasView = nullptr;
    QLCanvasView* mCanvasViewRight = nullptr;
    QLCanvasHolderView* mCanvasViewParentView = nullptr;
    bool mIsDrawingState = false;
    bool mIsNewDocument = true;
    bool mLockAspectRatio = false;
    QString mFileNameToOpen;
    std::unique_ptr<QLDocumentRenderer> mRendererToShow;
    std::unique_ptr<platform::UndoManager> mDocUndoManager;
    std::unique_ptr<QLDocumentFactory> mDocumentFactory;
    std::unique_ptr<QLMainWindowController> mMainWindowController;
    std::unique_ptr<QLProgressBarViewController> mProgressBarController;
    std::unique_ptr<QLToolbarController> mToolbarController;
    bool mIsSidePanelFR = false;
    bool mIsDocumentBackgroundSet = false;
    QLDocumentSettings mDocumentSettings;
    platform::ObserverToken mWindowBecameKey;
    std::unique_ptr<QLDocumentFilePanels> mFilePanels;
    std::unique_ptr<QLFileJobs> mFileJobs;
    // The work folders that inserted pages were read into, kept while their pages live.
    std::vector<std::unique_ptr<QLInsertSource>> mInsertSources;
    std::unique_ptr<QLStateMachine> mStateMachine;
    QWidget* mCanvasScrollView = nullptr;
    QAbstractButton* mSidePanelButton = nullptr;
    int mZoomCount = 0;
    bool mState = true;
    std::unique_ptr<QLLessonHandwriting> mHandwriting;
    std::unique_ptr<QLLessonHubMenu> mHubMenu;
    std::unique_ptr<QLLessonToolbars> mToolbars;
    std::unique_ptr<QLLessonViewModes> mViewModes;
    std::unique_ptr<QLLessonMediaServices> mMedia;
    std::unique_ptr<QLLessonActions> mActions;
    std::unique_ptr<QLLessonSettings> mSettings;
};
