#pragma once

#include "effects/QLActionsViewController.h"
#include "platform/gui/FilePanel.h"
#include "uicontrols/QLOpenPanelAccessoryViewController.h"
#include "uicontrols/QLTextField.h"

#include <QVariantMap>

class QLPopUpButton;
class QLabel;

// Kind 3: the page to go to, by its number.
class QLLinkToPageActionVC : public QLActionsViewController {
    Q_OBJECT
public:
    QLLinkToPageActionVC(QLActionDocument* document, QLDialogController* dialog);

    QLPopUpButton* pagePopUp() { view(); return mPagePopUp; }

protected:
    void loadContent(QWidget* root) override;
    void awakeFromNib() override;
    void updateViewWithCurrentAction() override;
    void updateActionProperties() override;

private:
    QLPopUpButton* mPagePopUp = nullptr;
};

// Kind 4: the web address; a text without a scheme is taken as an http address.
class QLLinkToWebsiteActionVC : public QLActionsViewController, public QLTextFeildDelegate {
    Q_OBJECT
public:
    QLLinkToWebsiteActionVC(QLActionDocument* document, QLDialogController* dialog);
    ~QLLinkToWebsiteActionVC() override;

    void textDidEndEditing() override;
    QLTextField* urlText() { view(); return mURLText; }

protected:
    void loadContent(QWidget* root) override;
    void awakeFromNib() override;
    void updateViewWithCurrentAction() override;
    void updateActionProperties() override;

private:
    QLTextField* mURLText = nullptr;
};

// Kinds 5 and 6: the lesson file or the other file to open, typed or chosen in an open
// panel; a relative path is taken beside the lesson's own file.
class QLLinkToQuillfolioExternalFileActionVC : public QLActionsViewController,
                                               public QLTextFeildDelegate,
                                               public QLOpenPanelAccessoryViewDelegate,
                                               public platform::FilePanelDelegate {
    Q_OBJECT
public:
    QLLinkToQuillfolioExternalFileActionVC(QLActionDocument* document, QLDialogController* dialog);
    ~QLLinkToQuillfolioExternalFileActionVC() override;

    // "Quillfolio" (lessons and templates) and "CFF" (IWB files), listed in that order.
    static QVariantMap supportedFileTypes();

    void textDidEndEditing() override;
    void browseButtonAction();
    bool panelShouldEnableURL(QFileDialog* panel, const QUrl& url) override;
    bool panelShouldShowFilename(QFileDialog* panel, const QString& name);
    void fileTypesChanged(QComboBox* popup) override;

    QString openFileStaticText();
    void setOpenFileStaticText(const QString& text);
    QLTextField* filePath() { view(); return mFilePath; }
    QLOpenPanelAccessoryViewController& openPanelAccessory() { return mOpenPanelAccessoryViewController; }

protected:
    void loadContent(QWidget* root) override;
    void awakeFromNib() override;
    void updateViewWithCurrentAction() override;
    void updateActionProperties() override;

private:
    bool isLessonFileMode();

    QLabel* mOpenFileStaticText = nullptr;
    QLTextField* mFilePath = nullptr;
    QLOpenPanelAccessoryViewController mOpenPanelAccessoryViewController;
    QFileDialog* mPanel = nullptr;
};
