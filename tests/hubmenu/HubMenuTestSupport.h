/*
 * Gives the hub menu tests a recording lesson, scoped user defaults and a panel that is ready to
 * drive. A test acts on the controller or its lists and then reads what reached the document from
 * `calls`. Scoped objects are created before the Panel when its first update has to see their
 * values. They write to the one standard defaults store shared by the whole process, so each
 * removes its key again when it goes out of scope.
 */
#pragma once

#include "hubmenu/QLHubMenuActions.h"
#include "hubmenu/QLHubMenuViewController.h"
#include "hubmenu/QLRecentDocumentsList.h"
#include "hubmenu/QLViewModeProtocol.h"
#include "platform/UserDefaults.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace hubmenutest {

// A lesson that records the commands it gets and answers the guards from its fields.
class FakeDocument : public QObject, public QLHubMenuActions, public QLViewModeProtocol {
public:
    // `sender` stays null for the two commands that carry an argument instead; for the rest
    // `argument` is empty. The pointer is only compared, never owned.
    struct Call {
        QString command;
        const QObject* sender;
        QString argument;
    };

    void openRecentDocumnetWithDocName(const QString& path) override { calls.push_back({"openRecentDocumnetWithDocName", nullptr, path}); }
    void viewSidePanelMode(QObject* s) override { record("viewSidePanelMode", s); }
    void viewFullScreenMode(QObject* s) override { record("viewFullScreenMode", s); }
    void viewStoryboardMode(QObject* s) override { record("viewStoryboardMode", s); }
    void viewSplitMode(QObject* s) override { record("viewSplitMode", s); }
    void viewEditMode(QObject* s) override { record("viewEditMode", s); }
    void print(QObject* s) override { record("print", s); }
    void revertToSaved(QObject* s) override { record("revertToSaved", s); }
    void displaySettingsView(QObject* s) override { record("displaySettingsView", s); }
    void exitQuillora(QObject* s) override { record("exitQuillora", s); }
    void launchHelp(QObject* s) override { record("launchHelp", s); }
    void activites(QObject* s) override { record("activites", s); }
    void insert(QObject* s) override { record("insert", s); }
    void saveDocumentAs(QObject* s) override { record("saveDocumentAs", s); }
    void saveDocument(QObject* s) override { record("saveDocument", s); }
    void openDocument(QObject* s) override { record("openDocument", s); }
    void newDocument(QObject* s) override { record("newDocument", s); }
    bool printShowingPrintPanel(bool show) override
    {
        // The flag is kept as text so that it fits the same field as a document path.
        calls.push_back({"printShowingPrintPanel", nullptr, show ? "YES" : "NO"});
        return true;
    }
    void revertDocumentToSaved(QObject* s) override { record("revertDocumentToSaved", s); }
    void viewGlassMode(QObject* s) override { record("viewGlassMode", s); }
    void viewSpotlightMode(QObject* s) override { record("viewSpotlightMode", s); }

    // The guards read the fields on every call, so a test may change an answer after the panel is
    // connected.
    bool isEditStateActive() const override { return editStateActive; }
    bool shouldEnableSplitModeState() const override { return splitEnabled; }
    bool shouldEnableStoryBoardModeState() const override { return storyboardEnabled; }
    bool shouldEnableSidePanelState() const override { return sidePanelEnabled; }
    bool isDocumentEdited() const override { return edited; }

    // A one-page lesson in edit mode: edit and split screen are not offered.
    void beOnePageInEditMode()
    {
        // This guard works the other way round from the rest: a true answer switches edit mode
        // off, while split screen is switched off by a false one.
        editStateActive = true;
        splitEnabled = false;
    }

    QStringList commands() const
    {
        QStringList names;
        for (const Call& call : calls)
            names << call.command;
        return names;
    }

    std::vector<Call> calls;
    // With these starting values all four guarded modes are offered.
    bool editStateActive = false;
    bool splitEnabled = true;
    bool storyboardEnabled = true;
    bool sidePanelEnabled = true;
    bool edited = false;

private:
    void record(const char* command, QObject* sender) { calls.push_back({command, sender, {}}); }
};

inline platform::UserDefaults& defaults()
{
    return platform::UserDefaults::standard();
}

// Sets (or, with an empty list, removes) the first preferred language for its lifetime.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& language)
    {
        if (language.isEmpty())
            defaults().remove(QStringLiteral("AppleLanguages"));
        else
            defaults().setValue(QStringLiteral("AppleLanguages"), QStringList{language});
    }
    ~ScopedLanguage() { defaults().remove(QStringLiteral("AppleLanguages")); }
};

// Stores the recent lessons for its lifetime.
class ScopedRecentDocuments {
public:
    // Takes a QVariant rather than a QStringList so that a test can also store a value of the
    // wrong type.
    explicit ScopedRecentDocuments(const QVariant& value) { defaults().setValue(kRecentDocumentsList, value); }
    // Removes the key instead of restoring an earlier value, so when two of these overlap, the end
    // of the inner one already leaves nothing stored.
    ~ScopedRecentDocuments() { defaults().remove(kRecentDocumentsList); }
};

// A panel connected to a fake document, shown so that its lists lay out.
struct Panel {
    Panel()
    {
        // The document is connected before the view is shown, and the update comes last because it
        // reads the stored lessons and sets the widths.
        controller.fwdDelegate(&document);
        controller.view()->show();
        controller.updateHubMenu();
    }

    // Declared before the controller so that it is destroyed after it; the controller holds a
    // pointer to it.
    FakeDocument document;
    QLHubMenuViewController controller;
};

}  // namespace hubmenutest
