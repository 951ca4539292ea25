#pragma once

#include "platform/NotificationCenter.h"
#include "platform/gui/FilePanel.h"
#include "toolbars/QLDotView.h"
#include "toolbars/QLMediaStripToolbarController.h"
#include "toolbars/QLMultimediaContentReceiver.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLOpenPanelAccessoryViewController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QList>
#include <QPointer>
#include <QRectF>

#include <memory>

class QLDeleteAlertViewController;

// The sliding toolbar of the media banks: the strip of the lesson's media search, filtered
// by keywords, a bank list, a category list and one check box per resource type, with the
// page dots of the strip and a status line. From the strip an item goes onto the page, is
// retitled, tagged or deleted; "My files" puts a file from disk onto the page.
class QLMultimediaToolbarController : public QLMediaStripToolbarController,
                                      public QLMultimediaContentReceiver,
                                      public QLOpenPanelAccessoryViewDelegate,
                                      public platform::FilePanelDelegate {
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
    QWidget* controlsHolderView() { return view() != nullptr ? mControlsHolderView : nullptr; }

    // Off while the lesson shows its storyboard: they enable "My files".
    bool buttonState() const { return mButtonState; }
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
    // tagging dialog.
    void addContentToMultimedia(const QStringList& paths) override;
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
    // The types of the visible boxes that are on.
    QStringList checkedTypes() const;

    QPointer<QWidget> mControlsHolderView;
    QPointer<QWidget> mResourceTypesHolderView;
    QList<QLCheckButton*> mTypeBoxes;
    // Each box's type position in the adopter's type list; -1 for a hidden box.
    QList<int> mTypeTags;
    QPointer<QLToolbarButton> mMinimizeViewButton;
    QPointer<QLResizableButton> mMyFilesButton;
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
};
