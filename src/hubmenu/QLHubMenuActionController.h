#pragma once

#include "hubmenu/QLHubMenuActions.h"

#include <QObject>
#include <QPointer>

// The panel's delegate: hands every command on to the lesson document. Print asks for the
// print panel, revert to saved reverts the document. Without a document nothing happens.
class QLHubMenuActionController : public QLHubMenuActions {
public:
    QObject* delegate() const { return mDelegate; }
    // The document; it takes the commands when it implements QLHubMenuActions.
    void setDelegate(QObject* document) { mDelegate = document; }

    void openRecentDocumnetWithDocName(const QString& path) override;
    void viewSidePanelMode(QObject* sender) override;
    void viewFullScreenMode(QObject* sender) override;
    void viewStoryboardMode(QObject* sender) override;
    void viewSplitMode(QObject* sender) override;
    void viewEditMode(QObject* sender) override;
    void print(QObject* sender) override;
    void revertToSaved(QObject* sender) override;
    void displaySettingsView(QObject* sender) override;
    void exitQuillora(QObject* sender) override;
    void launchHelp(QObject* sender) override;
    void activites(QObject* sender) override;
    void insert(QObject* sender) override;
    void saveDocumentAs(QObject* sender) override;
    void saveDocument(QObject* sender) override;
    void openDocument(QObject* sender) override;
    void newDocument(QObject* sender) override;
    bool printShowingPrintPanel(bool showPanel) override;
    void revertDocumentToSaved(QObject* sender) override;
    void viewGlassMode(QObject* sender) override;
    void viewSpotlightMode(QObject* sender) override;

private:
    QLHubMenuActions* document() const;
    void forward(void (QLHubMenuActions::*command)(QObject*), QObject* sender) const;

    QPointer<QObject> mDelegate;
};
