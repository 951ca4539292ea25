#pragma once

#include "hubmenu/QLHubMenuActions.h"
#include "hubmenu/QLViewModeProtocol.h"

#include <QObject>

class QLUDocument;

// The lesson as its main menu panel reaches it: the panel's commands, each ordering the
// panel out first (print and revert leave it), handed to the lesson's file roads and view
// modes, and the guards of the view-mode commands.
class QLLessonHubMenu : public QObject, public QLHubMenuActions, public QLViewModeProtocol {
public:
    explicit QLLessonHubMenu(QLUDocument& lesson) : mLesson(lesson) {}

    // Orders the main menu panel's floating window out.
    void orderOutHubMenu();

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

    // QLViewModeProtocol: from the lesson's state machine.
    bool isEditStateActive() const override;
    bool shouldEnableSplitModeState() const override;
    bool shouldEnableStoryBoardModeState() const override;
    bool shouldEnableSidePanelState() const override;
    bool isDocumentEdited() const override;

private:
    QLUDocument& mLesson;
};
