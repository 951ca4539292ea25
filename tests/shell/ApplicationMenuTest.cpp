/*
 * Drives the application's menu bar with the start screen alone and with a lesson open, by menu
 * items, keyboard shortcuts and commands performed by name. Items are brought up to date when
 * their menu is about to show, so the tests send that signal before they read titles or enabled
 * states. With a lesson open, editing commands put their tag to the current state of its state
 * machine, which some tests replace with one that answers from a list. The user guide and the
 * dialogs go through replaceable platform hooks, which record what would have been opened or
 * shown.
 */
#include "DelegateFixture.h"

#include "canvas/QLCanvasView.h"
#include "platform/gui/DesktopOpener.h"
#include "platform/gui/RulerView.h"
#include "platform/gui/ScrollView.h"
#include "shell/QLApplicationMenu.h"
#include "shell/QLBaseState.h"
#include "shell/QLEditState.h"
#include "shell/QLStateMachine.h"
#include "support/ScopedEnvironment.h"
#include "toolbars/QLResourceManager.h"
#include "toolbars/QLSettingsViewController.h"
#include "toolbars/QLDialogGeneralSettingsViewController.h"
#include "uicontrols/QLTabView.h"
#include "uicontrols/QLTabViewController.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"

#include <QDir>
#include <QPdfDocument>
#include <QTest>

#include <set>

namespace {

// A view-mode state that answers the main toolbar's questions from a set of tags and
// records what it performs.
class AnsweringState : public QLBaseState {
public:
    using QLBaseState::QLBaseState;
    // A tag missing from the set is refused, so a freshly made state enables nothing.
    bool validateMainToolbarItemWithTag(int tag) override { return enabled.count(tag) > 0; }
    void performMainToolbarActionForTag(int tag) override { performed.push_back(tag); }
    std::set<int> enabled;
    std::vector<int> performed;
};

class ApplicationMenu : public DelegateFixture {
protected:
    // Whether each item of the menu is enabled once it is about to show, by title.
    static std::map<QString, bool> enabledItems(QMenu& menu)
    {
        // Sent by hand in place of popping the menu up. Without it the items would still show the
        // state of an earlier moment.
        emit menu.aboutToShow();
        // Keyed by the title after the update. An item that renames itself, as Show Rulers does to
        // Hide Rulers, therefore changes its key, and at() throws for a title that is not there.
        std::map<QString, bool> items;
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                items[action->text()] = action->isEnabled();
        return items;
    }

    // Null without a window, and also when the controller's menu bar is not a QMenuBar, so a test
    // can assert on the result before using it.
    QMenuBar* barOf(QLMainWindowController* window)
    {
        return window != nullptr ? qobject_cast<QMenuBar*>(window->mainViewController()->menuBar()) : nullptr;
    }
};

TEST_F(ApplicationMenu, TheBarSitsUnderTheTitleBarAndHidesInFullScreen)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    QLMainViewController* frame = lesson->lessonWindow().mainWindowController()->mainViewController();
    QMenuBar* bar = barOf(lesson->lessonWindow().mainWindowController());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->y(), QLMainWindowController::kTitleBarHeight);
    // The content begins below the title bar and the menu bar together. In full screen the menu
    // bar's height is given back and the content moves up to the title bar.
    EXPECT_EQ(frame->mainWindowContentView()->y(), QLMainWindowController::kTitleBarHeight + bar->height());
    QStringList menus;
    for (QAction* action : bar->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"Quillora", "File", "Edit", "View", "Window", "Help"}));

    frame->fullScreenMainWindow(frame->fullScreenButton());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(frame->mainWindowContentView()->y(), QLMainWindowController::kTitleBarHeight);
    frame->restoreFullScreenWindow(frame->restoreFullScreenButton());
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(ApplicationMenu, WithOnlyTheStartScreenTheLessonItemsAreDisabled)
{
    // No lesson is open here, so the window, and with it the menu bar, comes from the delegate.
    mDelegate->showSplashScreen();
    QMenuBar* bar = barOf(mDelegate->mainWindowController());
    ASSERT_NE(bar, nullptr);
    const std::map<QString, bool> file = enabledItems(*menuTitled(*bar, "File"));
    EXPECT_FALSE(file.at("Close"));
    EXPECT_FALSE(file.at("Print…"));
    EXPECT_TRUE(file.at("New"));
    EXPECT_TRUE(file.at("Open…"));
    for (const auto& [title, enabled] : enabledItems(*menuTitled(*bar, "Edit")))
        EXPECT_FALSE(enabled) << title.toStdString();
    for (const auto& [title, enabled] : enabledItems(*menuTitled(*bar, "View")))
        EXPECT_FALSE(enabled) << title.toStdString();
    EXPECT_TRUE(enabledItems(*menuTitled(*bar, "Window")).at("Minimise"));
    EXPECT_TRUE(enabledItems(*menuTitled(*bar, "Help")).at("Quillora User Guide"));

    // A closed menu leaves its items enabled for the shortcuts, which validate when pressed.
    emit menuTitled(*bar, "Edit")->aboutToHide();
    EXPECT_TRUE(QLApplicationMenu::actionForCommand(*bar, "performUndo:")->isEnabled());
    // Enabled does not mean allowed: the trigger validates first, and with no lesson there is
    // nothing to undo and no document comes into being.
    QLApplicationMenu::actionForCommand(*bar, "performUndo:")->trigger();
    EXPECT_TRUE(platform::DocumentController::sharedDocumentController().documents().empty());

    // Minimising concerns the window alone, so it works without a lesson.
    QLApplicationMenu::actionForCommand(*bar, "minimizeWindow:")->trigger();
    EXPECT_TRUE(mDelegate->mainWindowController()->window()->isMinimized());
}

TEST_F(ApplicationMenu, WithALessonEachItemAsksItsOwnTag)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    AnsweringState state(*lesson->stateMachine());
    // The state is a local object, so the machine gets its own edit state back before the test
    // ends; otherwise it would be left pointing at an object that is gone.
    lesson->stateMachine()->setCurrentState(&state);
    // The first two tags are those of Redo and Copy, the only Edit items expected to be on. Undo
    // (60) and Cut (57) are left out and so stay off.
    state.enabled = {58, 61, QLApplicationMenu::kPrintTag};
    QMenuBar* bar = barOf(lesson->lessonWindow().mainWindowController());
    const std::map<QString, bool> edit = enabledItems(*menuTitled(*bar, "Edit"));
    // An empty page: nothing to select.
    const std::map<QString, bool> expected = {{"Undo", false}, {"Redo", true},   {"Cut", false},     {"Copy", true},
                                              {"Paste", false}, {"Delete", false}, {"Select All", false}};
    EXPECT_EQ(edit, expected);
    const std::map<QString, bool> file = enabledItems(*menuTitled(*bar, "File"));
    EXPECT_TRUE(file.at("Print…"));
    EXPECT_TRUE(file.at("Close"));
    // Close was enabled although the state's set has no tag for it: it depends on whether the
    // lesson's toolbars let the document be closed.
    lesson->toolbars().setCanCloseDocument(false);
    EXPECT_FALSE(enabledItems(*menuTitled(*bar, "File")).at("Close"));
    lesson->stateMachine()->setCurrentState(lesson->stateMachine()->editState());
}

TEST_F(ApplicationMenu, AShortcutActsOnlyWhenItsCommandValidates)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    AnsweringState state(*lesson->stateMachine());
    lesson->stateMachine()->setCurrentState(&state);
    QWidget* window = lesson->documentWindow();
    // Qt delivers a window's shortcuts only while that window is active, so the key presses have
    // to wait for the activation to arrive.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The set is still empty, so the press is refused and the state is not asked to perform
    // anything.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state.performed.empty());
    // 60 is Undo on Ctrl+Z and 57 is Cut on Ctrl+X. No menu is opened between the refused press
    // and the accepted one, so the new answer must be fetched at the press itself. The performed
    // list keeps the order of the presses.
    state.enabled = {60, 57};
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(state.performed, (std::vector<int>{60, 57}));
    lesson->stateMachine()->setCurrentState(lesson->stateMachine()->editState());
}

TEST_F(ApplicationMenu, TheViewItemsAskAndSwitchTheLessonsViewModes)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    QMenuBar* bar = barOf(lesson->lessonWindow().mainWindowController());
    const std::map<QString, bool> view = enabledItems(*menuTitled(*bar, "View"));
    EXPECT_TRUE(view.at("Full Screen"));
    // One page: no split screen.
    EXPECT_FALSE(view.at("Split Screen"));
    for (QAction* action : menuTitled(*bar, "View")->actions())
        if (action->text() == QLatin1String("Full Screen"))
            action->trigger();
    // The lesson's own view mode changes together with the window, and the menu bar disappears as
    // it does with the window's full screen button.
    EXPECT_TRUE(lesson->viewModes().isInFullScreenMode());
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ApplicationMenu, TheViewMenuShowsAndHidesTheRulersAndPageBreaksOfTheActivePage)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    QMenuBar* bar = barOf(lesson->lessonWindow().mainWindowController());
    QMenu& view = *menuTitled(*bar, "View");
    // The lesson window hands out a more general type; the cast reaches the rulers.
    auto* scroll = dynamic_cast<platform::ScrollView*>(lesson->lessonWindow().canvasScrollView());
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(enabledItems(view).at("Show Rulers"));
    EXPECT_TRUE(enabledItems(view).at("Show Page Breaks"));
    QLApplicationMenu::actionForCommand(*bar, "toggleRuler:")->trigger();
    QLApplicationMenu::actionForCommand(*bar, "toggleShowPageBreaks:")->trigger();
    EXPECT_TRUE(scroll->rulersVisible());
    // The ruler's client is the canvas view inside the scroll view, not the scroll view itself.
    EXPECT_EQ(scroll->horizontalRulerView()->clientView(), lesson->lessonWindow().canvasView());
    // The two items take their new titles only now, as the menu is about to show again; triggering
    // them switched the rulers and page breaks.
    const std::map<QString, bool> shown = enabledItems(view);
    EXPECT_TRUE(shown.at("Hide Rulers"));
    EXPECT_TRUE(shown.at("Hide Page Breaks"));
    QLApplicationMenu::actionForCommand(*bar, "toggleRuler:")->trigger();
    EXPECT_FALSE(scroll->rulersVisible());
    EXPECT_TRUE(enabledItems(view).count("Show Rulers"));
}

// Adds a scratch resource folder with a table of strings, and catches the files that would be
// handed to another program. SetUp does not make the application use that folder: a test does so
// by pointing QUILLORA_RESOURCES_DIR at the resources it wants.
class UserGuide : public ApplicationMenu {
protected:
    void SetUp() override
    {
        ApplicationMenu::SetUp();
        QDir().mkpath(path("resources/UserGuide"));
        QDir().mkpath(path("resources/strings"));
        // The guide's English file name is itself a key in the table, so a translation can name
        // another file, here "Guide local.pdf".
        testsupport::writeFile(path("resources/strings/Localizable.strings").toStdString(),
                               "\"QLNX User Guide.pdf\" = \"Guide local.pdf\";\n"
                               "\"HELP_FILE_NOT_FOUND\" = \"No guide\";\n");
        // Records the path and reports success, so the delegate sees no reason for an alert and
        // nothing opens on the desktop.
        platform::setFileOpener([this](const QUrl& url) {
            mOpened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it is replaced by an empty function before the
        // fixture goes away.
        platform::setFileOpener({});
        ApplicationMenu::TearDown();
    }
    QStringList mOpened;
};

TEST_F(UserGuide, TheLocalisedGuideOpensElseTheEnglishOneElseAnAlert)
{
    testsupport::ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", path("resources").toStdString());
    const QString local = path("resources/UserGuide/Guide local.pdf");
    const QString english = path("resources/UserGuide/QLNX User Guide.pdf");
    testsupport::writeFile(local.toStdString(), "%PDF");
    testsupport::writeFile(english.toStdString(), "%PDF");
    // Both guides exist at this point, and the translated one wins.
    mDelegate->perform(QStringLiteral("launchHelp:"));
    EXPECT_EQ(mOpened, QStringList{local});
    QFile::remove(local);
    mDelegate->perform(QStringLiteral("launchHelp:"));
    EXPECT_EQ(mOpened, (QStringList{local, english}));
    // With neither file left the opener is not called: mOpened stays at two entries, and the alert
    // carries the text stored under HELP_FILE_NOT_FOUND.
    QFile::remove(english);
    mDelegate->perform(QStringLiteral("launchHelp:"));
    EXPECT_EQ(mOpened.size(), 2);
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_TRUE(mAlerts.shown().first().texts.contains(QStringLiteral("No guide")));

    // The lesson's own help command comes here.
    QLUDocument* lesson = QLUDocument::newDocument();
    lesson->hubMenu().launchHelp(nullptr);
    EXPECT_EQ(mAlerts.shown().size(), 2);
}

TEST_F(UserGuide, HelpOpensTheGuideThatTheBuildMadeInTheResources)
{
    // Uses the resources of the source tree in place of the scratch folder, so the guide has to be
    // built before this test can pass. QL_SOURCE_DIR must be a string literal, as it is joined to
    // the path at compile time.
    const QString resources = QStringLiteral(QL_SOURCE_DIR "/resources");
    testsupport::ScopedEnvironment folder("QUILLORA_RESOURCES_DIR", resources.toStdString());
    const QString guide = resources + QStringLiteral("/UserGuide/QLNX User Guide.pdf");
    mDelegate->perform(QStringLiteral("launchHelp:"));
    EXPECT_EQ(mOpened, QStringList{guide});
    EXPECT_TRUE(mAlerts.shown().isEmpty());

    // A guide for teachers: its chapters, its pictures, a few pages.
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(guide), QPdfDocument::Error::None);
    EXPECT_GE(pdf.pageCount(), 3);
    // The text of all pages is joined, so a chapter heading may stand on any page.
    QString text;
    for (int page = 0; page < pdf.pageCount(); ++page)
        text += pdf.getAllText(page).text();
    for (const char* chapter : {"Your first lesson", "Drawing", "Text", "Pages", "Saving", "Exporting and printing",
                                "IWB: lessons for other whiteboards"})
        EXPECT_TRUE(text.contains(QLatin1String(chapter))) << chapter;
    // Without a program for PDF documents the teacher is told.
    platform::setFileOpener([](const QUrl&) { return false; });
    mDelegate->perform(QStringLiteral("launchHelp:"));
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_TRUE(mAlerts.shown().first().texts.join(' ').contains(QLatin1String("could not be opened")));

    // The screenshots are in it: the text alone makes a few tens of kilobytes.
    EXPECT_GT(QFileInfo(guide).size(), 100 * 1024);
}

TEST_F(ApplicationMenu, SettingsWithoutALessonShowTheGeneralTabOfTheOwnDialog)
{
    QString title;
    QWidget* shown = nullptr;
    // Takes note of the window while it is up and ends its modal run at once. Without the stop,
    // perform would sit in the dialog's loop and not return to the test.
    struct Recorder : platform::ModalResponder {
        std::function<void(QWidget*)> seen;
        void modalRunDidStart(QWidget* window) override
        {
            seen(window);
            platform::stopModal(window);
        }
    } recorder;
    recorder.seen = [&](QWidget* window) {
        shown = window;
        title = testsupport::AlertScript::describe(window).title;
    };
    platform::setModalResponder(&recorder);
    mDelegate->perform(QStringLiteral("displayQuilloraSettings:"));
    EXPECT_EQ(shown, mDelegate->dialogController()->window());
    EXPECT_EQ(title, QLResourceManager::sharedResourceManager().getLocalizedStringForKey(
                         QStringLiteral("QUILLORA_GENERAL_SETTINGS_TITLE")));
    QLSettingsViewController* settings = mDelegate->settingsViewController();
    // Two tabs without a lesson, against four in the settings of an open lesson below.
    EXPECT_EQ(settings->tabsInOrder().size(), 2);
    EXPECT_EQ(settings->tabViewController()->tabView()->selectedTabViewItem(),
              settings->tabViewController()->findTabViewItemForViewController(settings->generalSettingsViewController()));

    // The same command now goes to the lesson: its settings appear in a window other than the
    // delegate's dialog.
    QLUDocument* lesson = QLUDocument::newDocument();
    mDelegate->perform(QStringLiteral("displayQuilloraSettings:"));
    EXPECT_NE(shown, mDelegate->dialogController()->window());
    EXPECT_EQ(lesson->settings().settingsViewController()->tabsInOrder().size(), 4);

    // Cleared so that the next check passes only if the about box itself reaches the recorder.
    shown = nullptr;
    mDelegate->perform(QStringLiteral("displayAboutBox:"));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(platform::isRunningModal(shown));
    // The recorder is a local object, so the fixture's alert script takes the hook back before the
    // recorder goes out of scope.
    platform::setModalResponder(&mAlerts);
}

}  // namespace
