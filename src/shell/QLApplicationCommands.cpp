// The menu bar's commands and their validation.

#include "shell/QLApplicationDelegate.h"

#include "canvas/QLCanvasView.h"
#include "hubmenu/QLHubMenuViewController.h"
#include "model/QLAppSettings.h"
#include "platform/gui/DesktopOpener.h"
#include "platform/gui/DocumentController.h"
#include "platform/gui/Modal.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationMenu.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLAboutDialogViewController.h"
#include "toolbars/QLDialogGeneralSettingsViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLMultimediaSettingsViewController.h"
#include "toolbars/QLResourceManager.h"
#include "toolbars/QLSettingsViewController.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLAboutWindowController.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMap>
#include <QMenuBar>
#include <QPointer>

namespace {

// Null without a current document or when it is of another class. The handlers below call this
// when they run, not when they are added, so a command acts on the lesson that is current at that
// moment.
QLUDocument* currentLessonDocument()
{
    return dynamic_cast<QLUDocument*>(platform::DocumentController::sharedDocumentController().currentDocument());
}

// The cast from a void pointer is unchecked, so this is only for commands whose sender is a
// platform::MenuItem. A null sender reads as tag 0.
int tagOf(const void* sender)
{
    return sender != nullptr ? static_cast<const platform::MenuItem*>(sender)->tag : 0;
}

// Null at the first missing link, be it the lesson or its toolbar controller, so callers need a
// single check.
QLHubMenuViewController* hubMenuOf(QLUDocument* lesson)
{
    QLToolbarController* toolbars = lesson != nullptr ? lesson->lessonWindow().toolbarController() : nullptr;
    return toolbars != nullptr ? toolbars->getHubMenuViewController() : nullptr;
}

// View menu commands of the active canvas view.
const QStringList kCanvasViewCommands = {QStringLiteral("toggleRuler:"), QStringLiteral("toggleShowPageBreaks:")};

// Null also when the lesson's active view is not a QLCanvasView.
QLCanvasView* activeCanvasViewOf(QLUDocument* lesson)
{
    return lesson != nullptr ? dynamic_cast<QLCanvasView*>(lesson->activeCanvasView()) : nullptr;
}

// The Export items' file types by their tags.
const QMap<int, QString> kExportExtensions = {{QLApplicationMenu::kExportJPEGTag, QStringLiteral("jpg")},
                                              {QLApplicationMenu::kExportPDFTag, QStringLiteral("pdf")},
                                              {QLApplicationMenu::kExportIWBTag, QStringLiteral("iwb")}};

// Commands of the current lesson that need nothing more than a lesson.
const QStringList kLessonCommands = {QStringLiteral("saveDocument:"), QStringLiteral("saveDocumentAs:"),
                                     QStringLiteral("exportDocument:")};

// One shared handler serves these commands and passes on the sender's tag, not the command's name.
// An item added here must therefore carry the tag that the toolbars know its action by.
const QStringList kMainToolbarCommands = {
    QStringLiteral("performUndo:"), QStringLiteral("performRedo:"),   QStringLiteral("performCut:"),
    QStringLiteral("performCopy:"), QStringLiteral("performPaste:"), QStringLiteral("performDelete:"),
};

// The Window menu's entries: every open lesson by its name, the current one checked.
QList<QLApplicationMenu::WindowEntry> openLessonWindows()
{
    platform::DocumentController& controller = platform::DocumentController::sharedDocumentController();
    QList<QLApplicationMenu::WindowEntry> entries;
    for (platform::Document* document : controller.documents()) {
        QWidget* window = document->documentWindow();
        if (window == nullptr)
            continue;
        // An entry may outlive its window: the QPointer turns null when the window is destroyed,
        // and choosing the entry then does nothing.
        entries.append({document->displayName(), document == controller.currentDocument(), [window = QPointer(window)] {
                            if (window == nullptr)
                                return;
                            // Raising does not restore a minimized window, so that comes first; a
                            // window that is not minimized keeps its state, maximized or not.
                            if (window->isMinimized())
                                window->showNormal();
                            window->raise();
                            window->activateWindow();
                        }});
    }
    return entries;
}

}  // namespace

// Ties each command name to its handler; the constructor calls this once. Handlers for a lesson
// look it up themselves and do nothing without one. Those that capture this work on the delegate's
// own windows and need it alive whenever they run.
void QLApplicationDelegate::addCommands()
{
    for (const QString& command : kMainToolbarCommands) {
        addCommand(command, [](const void* sender) {
            if (QLUDocument* lesson = currentLessonDocument())
                lesson->toolbars().performMainToolbarActionForTag(tagOf(sender));
        });
    }
    for (const QString& command : kCanvasViewCommands) {
        // The name is copied into the handler and passed on, since the view tells the ruler from
        // the page breaks by it.
        addCommand(command, [command](const void* sender) {
            if (QLCanvasView* view = activeCanvasViewOf(currentLessonDocument()))
                view->perform(command, sender);
        });
    }
    addCommand(QStringLiteral("printDocument:"), [](const void*) {
        if (QLUDocument* lesson = currentLessonDocument())
            lesson->files().printShowingPrintPanel(true);
    });
    addCommand(QStringLiteral("saveDocument:"), [](const void*) {
        if (QLUDocument* lesson = currentLessonDocument())
            lesson->files().saveDocument();
    });
    addCommand(QStringLiteral("saveDocumentAs:"), [](const void*) {
        if (QLUDocument* lesson = currentLessonDocument())
            lesson->files().saveDocumentAs();
    });
    addCommand(QStringLiteral("exportDocument:"), [](const void* sender) {
        QLUDocument* lesson = currentLessonDocument();
        // A tag that is not in the table gives an empty extension, and nothing is exported.
        const QString extension = kExportExtensions.value(tagOf(sender));
        if (lesson != nullptr && !extension.isEmpty())
            lesson->files().exportDocumentAs(extension);
    });
    addCommand(QStringLiteral("selectAll:"), [](const void*) {
        if (QLUDocument* lesson = currentLessonDocument())
            lesson->lessonWindow().selectAllObjects();
    });
    addCommand(QStringLiteral("newDocument:"), [this](const void*) { showMainWindow(); });
    addCommand(QStringLiteral("showMainWindow"), [this](const void*) { showMainWindow(); });
    // Sent by the start screen's recent buttons, whose tool tip is the file's path.
    addCommand(QStringLiteral("openRecentDocument:"), [this](const void* sender) {
        // The sender is a button here, not a menu item, and the cast is unchecked: sent from a
        // menu, this command would misread its sender.
        if (const auto* button = static_cast<const QAbstractButton*>(sender))
            openRecentDocument(button->text(), button->toolTip());
    });
    addCommand(QStringLiteral("openDocument:"), [this](const void*) { openDocument(); });
    addCommand(QStringLiteral("openActivitiesFromDirectory:"), [this](const void*) { openActivitiesFromDirectory(); });
    // windowInUse() prefers the application window to a lesson's, so this command and
    // closeDocument: also reach the start screen.
    addCommand(QStringLiteral("minimizeWindow:"), [this](const void*) {
        if (QLMainWindowController* window = windowInUse())
            window->mainViewController()->minimizeMainWindow(window->mainViewController()->miniMizebutton());
    });
    addCommand(QStringLiteral("closeDocument:"), [this](const void*) {
        if (QLMainWindowController* window = windowInUse())
            window->mainViewController()->closeMainWindow(nullptr);
    });
    addCommand(QStringLiteral("switchViewModes:"), [](const void* sender) {
        if (QLHubMenuViewController* hubMenu = hubMenuOf(currentLessonDocument()))
            hubMenu->switchViewModeTo(tagOf(sender));
    });
    addCommand(QStringLiteral("displayAboutBox:"), [this](const void*) { displayAboutBox(); });
    addCommand(QStringLiteral("displayQuilloraSettings:"), [this](const void*) { displayQuilloraSettings(); });
    addCommand(QStringLiteral("launchHelp:"), [this](const void*) { launchHelp(); });
    // However often this command arrives, initiateSoftwareUpdate() starts a single check.
    addCommand(QStringLiteral("splashScreenAnimationCompleted"), [this](const void*) { initiateSoftwareUpdate(); });
    addCommand(QStringLiteral("terminate:"), [](const void*) {
        if (QLApplication* application = QLApplication::sharedApplication())
            application->terminate();
    });
}

// Tells whether an item is enabled. Commands with a test of their own are settled first, then
// those that depend on the window. A command that no test names, such as newDocument: or
// terminate:, falls through to true and stays enabled, so a new command that needs a lesson has to
// be added to one of the tests.
bool QLApplicationDelegate::validateMenuItem(platform::MenuItem& item)
{
    QLUDocument* lesson = currentLessonDocument();
    if (item.command == QLatin1String("switchViewModes:")) {
        const QLHubMenuViewController* hubMenu = hubMenuOf(lesson);
        // The tag is the view mode, and the hub menu judges each mode separately.
        return hubMenu != nullptr && hubMenu->validateMenuItemFor(item.tag);
    }
    if (kCanvasViewCommands.contains(item.command)) {
        QLCanvasView* view = activeCanvasViewOf(lesson);
        // The item goes along by non-const reference, which lets the view change it as well as
        // judge it.
        return view != nullptr && view->validate(item.command, item);
    }
    if (kLessonCommands.contains(item.command))
        return lesson != nullptr;
    if (item.command == QLatin1String("selectAll:"))
        return lesson != nullptr && lesson->lessonWindow().canSelectAllObjects();
    // printDocument: is judged by its tag like the toolbar commands, although its handler ignores
    // the tag; its item therefore needs the right one too.
    if (kMainToolbarCommands.contains(item.command) || item.command == QLatin1String("printDocument:"))
        return lesson != nullptr && lesson->toolbars().validateMainToolbarItemWithTag(item.tag);
    const QLMainWindowController* window = windowInUse();
    // On the start screen minimizing is enabled but closing is not, as closing also asks for a
    // lesson, and for one whose toolbars allow it to close now.
    const bool visible = window != nullptr && window->window()->isVisible();
    if (item.command == QLatin1String("closeDocument:"))
        return visible && lesson != nullptr && lesson->toolbars().canCloseDocument();
    if (item.command == QLatin1String("minimizeWindow:"))
        return visible;
    return true;
}

// The menu is made with the first window and kept, and each later window gets its bar from the
// same menu. The recent documents and the open windows are handed over as callbacks, so their
// lists are fetched when the menu asks for them rather than fixed here.
void QLApplicationDelegate::addMenuBarTo(QLMainWindowController& window)
{
    if (mMenu == nullptr) {
        mMenu = std::make_unique<QLApplicationMenu>(
            *this, [this](QMenu& menu) { updateMenuItemWith(menu, storedRecentDocuments()); },
            [] { return openLessonWindows(); });
    }
    window.mainViewController()->setMenuBar(mMenu->makeMenuBar());
}

// The application window counts first. Once dropApplicationWindow() has released it, the current
// lesson's window takes its place; null when there is neither.
QLMainWindowController* QLApplicationDelegate::windowInUse() const
{
    if (mMainWindowController != nullptr)
        return mMainWindowController.get();
    QLUDocument* lesson = currentLessonDocument();
    return lesson != nullptr ? lesson->lessonWindow().mainWindowController() : nullptr;
}

void QLApplicationDelegate::displayAboutBox()
{
    QLAboutWindowController window;
    // Declared after the window and so destroyed before it, once the modal run has returned. Both
    // are made afresh for each showing.
    QLAboutDialogViewController about;
    window.setContent(about.view());
    platform::runModal(window.window());
}

// Made at the first call and kept: later calls return the same controller, which the delegate owns
// and callers must not delete. dialogController() works the same way.
QLSettingsViewController* QLApplicationDelegate::settingsViewController()
{
    if (mSettingsViewController == nullptr)
        mSettingsViewController = std::make_unique<QLSettingsViewController>(nullptr);
    return mSettingsViewController.get();
}

QLDialogController* QLApplicationDelegate::dialogController()
{
    if (mDialogController == nullptr)
        mDialogController = std::make_unique<QLDialogController>();
    return mDialogController.get();
}

// With a lesson open, its hub menu shows the settings and the dialog is not touched. The dialog
// serves the time without a lesson, such as the start screen.
void QLApplicationDelegate::displayQuilloraSettings()
{
    if (QLUDocument* lesson = currentLessonDocument()) {
        lesson->hubMenu().displaySettingsView(nullptr);
        return;
    }
    QLSettingsViewController& settings = *settingsViewController();
    QLDialogController& dialog = *dialogController();
    dialog.setContent(settings.view());
    dialog.setTitle(QLResourceManager::sharedResourceManager().getLocalizedStringForKey(
        QStringLiteral("QUILLORA_GENERAL_SETTINGS_TITLE")));
    // The controllers are kept from one showing to the next, so both pages are given their initial
    // values again, and the general page is brought back whichever was shown last.
    settings.generalSettingsViewController()->setInitialValues();
    settings.multimediaSettingsViewController()->setInitialValues();
    settings.showGeneralSettings();
    platform::runModal(dialog.window());
}

void QLApplicationDelegate::launchHelp()
{
    const QString folder = QString::fromStdString(QLAppSettings::ResourcesPath()) + QLatin1Char('/') +
                           QString::fromStdString(QLAppSettings::userGuideBankDirectory()) + QLatin1Char('/');
    // The first name that exists as a file decides. The English guide is a fallback for a missing
    // file only: when a guide is there but cannot be opened, the alert shows and the other one is
    // not tried.
    for (const std::string& name : {QLAppSettings::userGuideFile(), QLAppSettings::englishUserGuideFile()}) {
        const QString path = folder + QString::fromStdString(name);
        if (QFileInfo(path).isFile()) {
            if (!platform::openFileWithDefaultApplication(path))
                showGeneralAlert(QStringLiteral("HELP_FILE_NOT_OPENED"));
            return;
        }
    }
    // Reached only when neither guide is in the folder.
    showGeneralAlert(QStringLiteral("HELP_FILE_NOT_FOUND"));
}
