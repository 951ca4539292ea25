#pragma once

#include "uicontrols/QLViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

class QLabel;
class QLButton;
class QLDialogGeneralSettingsViewController;
class QLDocumentSettingsViewController;
class QLMultimediaSettingsViewController;
class QLPageSettingsViewController;
class QLSettingsController;
class QLSettingsDocument;
class QLTabViewController;

// The settings window's content: its tabs (general and multimedia always; page and
// document for a lesson), the version, and OK, Cancel and About. OK applies the dirty tabs
// and closes the window unless one of them failed to validate; Cancel applies nothing.
class QLSettingsViewController : public QLViewController {
    Q_OBJECT
public:
    // With a lesson, the page and document tabs edit that lesson, which outlives this.
    explicit QLSettingsViewController(QLSettingsDocument* lesson, QObject* parent = nullptr);
    ~QLSettingsViewController() override;

    QWidget* view() override;

    QLTabViewController* tabViewController() const { return mTabViewController.get(); }
    QLDialogGeneralSettingsViewController* generalSettingsViewController() const { return mGeneral.get(); }
    QLPageSettingsViewController* pageSettingsViewController() const { return mPage.get(); }
    QLDocumentSettingsViewController* documentSettingsViewController() const { return mDocument.get(); }
    QLMultimediaSettingsViewController* multimediaSettingsViewController() const { return mMultimedia.get(); }
    // The tabs in the order they were added (mirrored for a right-to-left language).
    QList<QLSettingsController*> tabsInOrder() const { return mTabOrder; }

    void showGeneralSettings();
    void showPageSettings();
    void showDocumentSettings();
    void showMultimediaSettings();

    // True when the window closed: every dirty tab validated.
    bool clickedOk(QWidget* sender);
    void clickedCancel(QWidget* sender);
    // The About box on top of the settings window, which stays open.
    void clickedAbout();

    QLButton* okButton() { view(); return mOkButton; }
    QLButton* cancelButton() { view(); return mCancelButton; }
    QLButton* aboutButton() { view(); return mAboutButton; }

private:
    void addTabs();

    std::unique_ptr<QLTabViewController> mTabViewController;
    std::unique_ptr<QLDialogGeneralSettingsViewController> mGeneral;
    std::unique_ptr<QLPageSettingsViewController> mPage;
    std::unique_ptr<QLDocumentSettingsViewController> mDocument;
    std::unique_ptr<QLMultimediaSettingsViewController> mMultimedia;
    QList<QLSettingsController*> mTabOrder;
    QPointer<QWidget> mView;
    QLabel* mVersionNumber = nullptr;
    QLButton* mOkButton = nullptr;
    QLButton* mCancelButton = nullptr;
    QLButton* mAboutButton = nullptr;
};
