#pragma once

#include "media/QLRecorderViewController.h"
#include "media/QLScannerService.h"
#include "platform/NotificationCenter.h"
#include "platform/ThreadBody.h"
#include "platform/gui/FilePanel.h"
#include "toolbars/QLDotView.h"
#include "toolbars/QLMediaStripToolbarController.h"
#include "toolbars/QLMultimediaContentReceiver.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLOpenPanelAccessoryViewController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QList>
#include <QPointer>
#include <QRectF>

#include <atomic>
#include <memory>
#include <mutex>

class QLDeleteAlertViewController;
class QLProgressBarViewController;
class QMenuBar;

// The sliding toolbar of the media banks: the strip of the lesson's media search, filtered
// by keywords, a bank list, a category list and one check box per resource type, with the
// page dots of the strip and a status line. From the strip an item goes onto the page, is
// retitled, tagged or deleted; "My files" puts a file from disk onto the page.
class QLMultimediaToolbarController : public QLMediaStripToolbarController,
                                      public QLMultimediaContentReceiver,
                                      public QLOpenPanelAccessoryViewDelegate,
                                      public QLScanObserver,
                                      public platform::FilePanelDelegate,
                                      public QLRecorderDelegate,
                                      public QLDialogWindowClosedCallBacks {
    Q_OBJECT
public:
    static constexpr int kHeight = 200;
    // Above this many results the dots are hidden.
    static constexpr int kMostDottedResults = 70;
    // The resource types that have a box, in the boxes' order.
    static const QStringList& boxedTypes();

    explicit QLMultimediaToolbarController(QLToolbarDocument* document);
    ~QLMultimediaToolbarController() override;

    // QLSecondaryToolbar
    int toolbarIdentifier() const override { return 5; }
    // Focuses the keyword field unless a text field has the focus.
    void didBecomeActive() override;
    QWidget* setNextKeyViews() override;

    QLPopUpButton* mediaBankPopup() { return view() != nullptr ? mMediaBankPopup : nullptr; }
    // The resource-type boxes, in order.
    QList<QLCheckButton*> typeBoxes() { return view() != nullptr ? mTypeBoxes : QList<QLCheckButton*>(); }
    QLDotView* dotView() { return view() != nullptr ? mDotView : nullptr; }
    QLResizableButton* myFilesButton() { return view() != nullptr ? mMyFilesButton : nullptr; }
    QLResizableButton* importButton() { return view() != nullptr ? mImportButton : nullptr; }
    QLResizableButton* scannerButton() { return view() != nullptr ? mScannerButton : nullptr; }
    QLResizableButton* videoButton() { return view() != nullptr ? mVideoButton : nullptr; }
    QLResizableButton* audioButton() { return view() != nullptr ? mAudioButton : nullptr; }
    QWidget* controlsHolderView() { return view() != nullptr ? mControlsHolderView : nullptr; }

    // Off while the lesson shows its storyboard: they enable "My files".
    bool buttonState() const { return mButtonState; }
    // Off from the start of a scan until it has brought its pictures or ended.
    bool captureStatus() const { return mCaptureStatus; }

    // The main toolbar's frame (bottom-left coordinates of the lesson's content view).
    void setMainToolbarRect(const QRectF& rect);
    void setCloseToolbarImage();
    // Hidden above 70 results, else a dot a page of seven centred on the main toolbar; a
    // non-empty rectangle replaces the main toolbar's.
    void setDotViewInRect(const QRectF& rect);

    void loadResourceTypesView();
    void loadSearchCatagoriesView() override;
    void mediaBankChanged();
    void searchCatagoryChanged();
    void resourceTypeChanged();
    void performSearch() override;
    // The media banks changed: their remembered lists are forgotten and everything searched.
    void refreshResourceType();
    void myFilesButtonAction();
    // The files chosen in the open panel; empty when cancelled.
    QStringList runCustomOpenPanel();

    // QLMultimediaAnimationDelegateProtocol
    void viewDidScrollToIndex(int index) override;
    void mediaDeletedAtIndex(int index) override;
    void tagMediaAtIndex(int index) override;
    void updateMediaFileAtIndex(int index, const QString& title) override;
    // QLMultimediaContentReceiver: each file goes into the teacher's own bank, with the
    // tagging dialog, from a worker thread; then the strip goes back to its start.
    void addContentToMultimedia(const QStringList& paths) override;

    // The import road. The chosen files go into the teacher's own bank from a worker
    // thread under the progress bar, then "MEDIA_IMPORTED_SUCCESS".
    void importButtonAction();
    // The road after the panel.
    void importFiles(const QStringList& files);
    // The worker threads' bodies.
    void importMultimedia(const QStringList& paths);
    void addContentToMultimediaWithFiles(const QStringList& paths);
    // Into the bank and onto the page, under the progress bar hidden 0.1 s after the last.
    void importAndAddMultimediatToCanvas(const QStringList& paths);
    // One file into the bank and, when it went in, onto the page.
    void addFile(const QString& path);
    void addFileToMediaBank(const QString& path) { addFile(path); }
    // A bank item onto the page at the zero point.
    void addMediaToCanvas(const QVariantMap& mediaInfo);
    // The progress bar over the lesson's window, its menus off meanwhile.
    void showProgressBar();
    void hideProgressBar();
    bool isProgressBarShown() const;
    // Enables or disables every item of a menu or menu bar, its submenus walked.
    static void enableMenu(QWidget* menu, bool status);
    void showImportCompletionDialog();

    // The scan road: the scanner service finds the scanners, the teacher picks one and scans;
    // the pictures go into the bank and onto the page.
    void scannerButtonAction();
    // QLScanObserver: the pictures of a scan started before.
    void didCompleteScanWithImages(const QStringList& paths) override;
    void showScanCompleteDialog();
    // Made at the first scan.
    QLScannerService* scannerService() const { return mScannerService.get(); }
    void setScannerService(std::unique_ptr<QLScannerService> service) { mScannerService = std::move(service); }
    // The strip position of the last file added; -1 for none.
    int indexToScroll() const { return mIndexToScroll; }
    // The recording road: "VIDEO_DISABLED" / "AUDIO_DISABLED" when the settings switch the
    // device off, else the recording dialog over a new recorder, run modally.
    void videoButtonAction();
    void audioButtonAction();
    // The recording dialog's close box: stops a recording (which then imports), or closes.
    void dialogWindowDidClosedNotification(QLDialogFrameController* controller) override;
    // QLRecorderDelegate: without error the recording is converted and added on a worker.
    void didCaptureVideoToFile(const QString& path, const std::optional<QLCaptureError>& error) override;
    void didCaptureAudioToFile(const QString& path, const std::optional<QLCaptureError>& error) override;
    // Converts the recording, adds the Ogg file to the bank and the page on the main
    // thread, removes both files; the recording stays, with "CAPTURE_ERROR", when the
    // conversion fails.
    void importRecordingInThread(const QString& path, int oggType);
    QLDialogController* videoDialogController() const { return mVideoDialogController.get(); }
    QLDialogController* audioDialogController() const { return mAudioDialogController.get(); }
    // The recorder of the recording under way; null between recordings.
    QLRecorderViewController* recordingViewController() const { return mRecorder.get(); }
    // Whether a worker thread of the toolbar is still at work.
    bool isImporting() const { return mWorkers.isBusy(); }
    // QLOpenPanelAccessoryViewDelegate
    void fileTypesChanged(QComboBox* popup) override;
    // platform::FilePanelDelegate
    bool panelShouldEnableURL(QFileDialog* panel, const QUrl& url) override;

private:
    QWidget* loadView() override;
    QWidget* makeControlsPanel(QWidget* parent);
    void searchAfresh() override;
    void placeDotView();
    QVariantMap currentParameters() const;
    // A choice other than the current parameter's marks its input and searches.
    void searchNewChoice(const QLPopUpButton* list, const QString& key, bool& changeMark);
    void updateCaptureFlags();
    void setCaptureStatus(bool status);
    // The extensions of the files the bank takes, "jpeg" among them.
    QStringList supportedExtensions() const;
    // The scanned files the bank can take.
    QStringList supportedScans(const QStringList& paths) const;
    // The readable files of the road of a supported media kind (of any kind when asked);
    // the others are kept to be named.
    QStringList acceptedFiles(const QStringList& paths, bool anyKind = false);
    // Adds one file; true when the bank took it.
    bool addToBank(const QString& path, QVariantMap* mediaInfo);
    // Counts a file added, or keeps the name of one refused.
    void noteImport(const QString& refusedName);
    // The files refused since the last alert, named in one alert.
    void showRefusedFiles();
    QMenuBar* documentMenuBar() const;
    void startRecordingRoad(QLRecorderViewController::Kind kind);
    QLDialogController* visibleRecordingDialog() const;
    void closeRecordingDialog(QLDialogController* dialog);
    void dropRecorder();
    void recordingArrived(const QString& path, const std::optional<QLCaptureError>& error, int oggType);
    // The types of the visible boxes that are on.
    QStringList checkedTypes() const;

    QPointer<QWidget> mControlsHolderView;
    QPointer<QWidget> mResourceTypesHolderView;
    QList<QLCheckButton*> mTypeBoxes;
    // Each box's type position in the adopter's type list; -1 for a hidden box.
    QList<int> mTypeTags;
    QPointer<QLToolbarButton> mMinimizeViewButton;
    QPointer<QLResizableButton> mMyFilesButton;
    QPointer<QLResizableButton> mImportButton;
    QPointer<QLResizableButton> mScannerButton;
    QPointer<QLResizableButton> mVideoButton;
    QPointer<QLResizableButton> mAudioButton;
    QPointer<QLDotView> mDotView;
    QPointer<QLPopUpButton> mMediaBankPopup;
    bool mMediaBankTypeChanged = true;
    bool mButtonState = true;
    bool mCaptureStatus = true;
    QRectF mToolbarRect;
    QLOpenPanelAccessoryViewController mOpenPanelAccessoryViewController;
    std::unique_ptr<QLDeleteAlertViewController> mDeleteAlertViewController;
    platform::ObserverToken mTypesObserver;
    platform::ObserverToken mRefreshObserver;
    platform::ObserverToken mStateObserver;

    // The import road: the strip position of the last file added (-1 for none), the
    // method run each time the progress bar is hidden, and what the roads added and
    // refused since their last alert (under the lock: roads may overlap).
    std::unique_ptr<QLProgressBarViewController> mProgressBarController;
    std::atomic<int> mIndexToScroll = -1;
    void (QLMultimediaToolbarController::*mEndUpdateSelector)() = nullptr;
    std::mutex mImportReportLock;
    int mAddedFiles = 0;
    QStringList mRefusedFiles;
    // The scan road: its service and whether the last scan brought only files the bank refuses.
    std::unique_ptr<QLScannerService> mScannerService;
    bool mScanImportError = false;
    std::unique_ptr<QLDialogController> mVideoDialogController;
    std::unique_ptr<QLDialogController> mAudioDialogController;
    std::unique_ptr<QLRecorderViewController> mRecorder;
    // Last: the workers end before anything they use goes.
    platform::WorkerThreads mWorkers;
};
