#pragma once

class QObject;
class QString;

// The commands of the main menu panel, taken by the lesson document. Each takes the
// object that sent it (the panel controller), or the path of the lesson to open.
class QLHubMenuActions {
public:
    virtual ~QLHubMenuActions() = default;

    virtual void openRecentDocumnetWithDocName(const QString& path) = 0;
    virtual void viewSidePanelMode(QObject* sender) = 0;
    virtual void viewFullScreenMode(QObject* sender) = 0;
    virtual void viewStoryboardMode(QObject* sender) = 0;
    virtual void viewSplitMode(QObject* sender) = 0;
    virtual void viewEditMode(QObject* sender) = 0;
    virtual void print(QObject* sender) = 0;
    virtual void revertToSaved(QObject* sender) = 0;
    virtual void displaySettingsView(QObject* sender) = 0;
    virtual void exitQuillora(QObject* sender) = 0;
    virtual void launchHelp(QObject* sender) = 0;
    virtual void activites(QObject* sender) = 0;
    virtual void insert(QObject* sender) = 0;
    virtual void saveDocumentAs(QObject* sender) = 0;
    virtual void saveDocument(QObject* sender) = 0;
    virtual void openDocument(QObject* sender) = 0;
    virtual void newDocument(QObject* sender) = 0;

    // Beside the commands: what the forwarding of print, revert, glass and spotlight reaches.
    // True when the lesson was printed.
    virtual bool printShowingPrintPanel(bool showPanel) = 0;
    virtual void revertDocumentToSaved(QObject* sender) = 0;
    virtual void viewGlassMode(QObject* sender) = 0;
    virtual void viewSpotlightMode(QObject* sender) = 0;
};
