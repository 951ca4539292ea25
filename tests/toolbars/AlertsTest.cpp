/*
 * Runs the modal alerts against scripted answers and simulated keys, then checks the code each
 * alert stores, its title, its texts and its keyboard behaviour. runModalAlert blocks until
 * something ends the run, so a responder has to exist before it is called: AlertScript gives
 * prepared answers, FocusReader stops the window at once and KeyPresser types a key first.
 * FocusReader and KeyPresser register themselves when built and deregister when destroyed, which
 * ties them to the scope of one test or one loop pass. After a run the outcome is read from the
 * alert object, not from the closed window.
 */
#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "support/AlertScript.h"
#include "toolbars/QLConfirmAlertViewController.h"
#include "toolbars/QLDialogSaveAlertViewController.h"
#include "toolbars/QLDocumentSaveAlertViewController.h"
#include "toolbars/QLGeneralAlertViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLPermissionDeniedAlert.h"
#include "toolbars/QLResourceManager.h"
#include "toolbars/QLRevertAlertViewController.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

using testsupport::AlertScript;

// One way out of one alert. The answer is the action name of the button to press, or the close
// box, and code is what selectedAction() must hold afterwards. A factory stands here instead of an
// alert so that a row starts from a newly made one.
struct ButtonCase {
    const char* content;
    std::function<std::unique_ptr<QLAlertViewController>()> make;
    QString answer;
    int code;
};

std::unique_ptr<QLAlertViewController> saveAlert() { return std::make_unique<QLDialogSaveAlertViewController>(); }
std::unique_ptr<QLAlertViewController> confirmAlert() { return std::make_unique<QLConfirmAlertViewController>(); }
std::unique_ptr<QLAlertViewController> deleteAlert() { return std::make_unique<QLDeleteAlertViewController>(); }
std::unique_ptr<QLAlertViewController> revertAlert() { return std::make_unique<QLRevertAlertViewController>(); }

// The close box stores nothing, so its rows expect the code the alert was built with: 2 for save,
// 0 for confirm and delete, 1 for revert. The numbers do not mean the same across alerts: yes is 0
// in the save alert but 1 in the confirm alert.
TEST(Alerts, EveryButtonStoresItsCodeAndTheCloseBoxLeavesTheCodeOfCreation)
{
    const std::vector<ButtonCase> cases = {
        {"save", saveAlert, "saveYesButtonClicked:", 0},
        {"save", saveAlert, "saveNoButtonClicked:", 1},
        {"save", saveAlert, "saveCancelButtonClicked:", 2},
        {"save", saveAlert, AlertScript::kCloseBox, 2},
        {"confirm", confirmAlert, "confirmYesButtonClicked:", 1},
        {"confirm", confirmAlert, "confirmNoButtonClicked:", 0},
        {"confirm", confirmAlert, AlertScript::kCloseBox, 0},
        {"delete", deleteAlert, "confirmYesButtonClicked:", 1},
        {"delete", deleteAlert, "confirmNoButtonClicked:", 0},
        {"delete", deleteAlert, AlertScript::kCloseBox, 0},
        {"revert", revertAlert, "revertButtonClicked:", 0},
        {"revert", revertAlert, "cancelButtonClicked:", 1},
        {"revert", revertAlert, AlertScript::kCloseBox, 1},
    };
    for (const ButtonCase& row : cases) {
        // The rows share one loop, so the trace is what tells in a failure message which alert and
        // which answer went wrong.
        SCOPED_TRACE(std::string(row.content) + " " + row.answer.toStdString());
        std::unique_ptr<QLAlertViewController> alert = row.make();
        AlertScript script({row.answer});
        runModalAlert(*alert);
        // ASSERT leaves the test function, so a run that showed no window, or two, also skips the
        // rows after it.
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(alert->selectedAction(), row.code);
        // The test for a loaded view comes first so that view() is not asked of an alert without
        // one. An alert passes either with no view or with a hidden window.
        EXPECT_FALSE(alert->isViewLoaded() && alert->view()->window()->isVisible());
    }
}

// Records the keyboard's widget of each modal window and closes it.
class FocusReader : public platform::ModalResponder {
public:
    // The platform keeps a plain pointer to this object, so the reader must outlive the runs it
    // answers. The destructor sets null and does not bring back an earlier responder, so two of
    // them must not be nested.
    FocusReader() { platform::setModalResponder(this); }
    ~FocusReader() override { platform::setModalResponder(nullptr); }
    void modalRunDidStart(QWidget* window) override
    {
        // focusWidget() names the child that gets the keyboard once the window is active, so this
        // works without waiting for activation.
        const QWidget* widget = window->focusWidget();
        focused = widget != nullptr ? widget->objectName() : QString();
        // No button is pressed in this run, so this call is what lets runModalAlert return.
        platform::stopModal(window);
    }
    QString focused;
};

TEST(Alerts, TheSaveQuestionOpensWithTheKeyboardOnSave)
{
    QLDialogSaveAlertViewController alert;
    FocusReader reader;
    runModalAlert(alert);
    // The button is recognised by its object name, which is the same action name that the scripts
    // use as an answer.
    EXPECT_EQ(reader.focused, QStringLiteral("saveYesButtonClicked:"));
}

// Presses one key in each modal window, on the widget that has the keyboard, as a teacher
// would; a run the key did not end is stopped.
class KeyPresser : public platform::ModalResponder {
public:
    explicit KeyPresser(Qt::Key key) : mKey(key) { platform::setModalResponder(this); }
    ~KeyPresser() override { platform::setModalResponder(nullptr); }
    void modalRunDidStart(QWidget* window) override
    {
        window->activateWindow();
        // Qt matches shortcuts against the active window, so a key sent too early could be lost.
        // The result is kept so that a test can tell a window that never became active from a key
        // that did nothing.
        active = QTest::qWaitForWindowActive(window);
        QWidget* keyboard = window->focusWidget();
        // Without a focused child the key goes to the window itself, which leaves keys handled by
        // the window testable.
        QTest::keyClick(keyboard != nullptr ? keyboard : window, mKey);
        // keyClick delivers the key before it returns, so a window still visible here was not
        // closed by it. The run is then stopped by hand, since otherwise the test would hang.
        endedByTheKey = !window->isVisible();
        if (!endedByTheKey)
            platform::stopModal(window);
    }
    bool active = false;
    bool endedByTheKey = false;

private:
    Qt::Key mKey;
};

std::unique_ptr<QLAlertViewController> generalAlert() { return std::make_unique<QLGeneralAlertViewController>(); }
std::unique_ptr<QLAlertViewController> permissionAlert() { return std::make_unique<QLPermissionDeniedAlert>(); }
std::unique_ptr<QLAlertViewController> quitAlert() { return std::make_unique<QLDocumentSaveAlertViewController>(); }

// Puts a neutral code into the alert, runs it with a single key press and compares the code left
// behind. For the alerts with a choice, Return must store the default button's code and Escape
// that of the button that changes nothing.
TEST(Alerts, ReturnPressesTheDefaultButtonAndEscapeTheSafeOne)
{
    struct KeyCase {
        const char* content;
        std::function<std::unique_ptr<QLAlertViewController>()> make;
        Qt::Key key;
        int code;
    };
    // OK stores no code: the one of the run's start stays.
    constexpr int kNoCode = -1;
    // Qt has separate codes for the main Return key and the keypad's Enter key, which is why the
    // save alert has a row for both.
    const std::vector<KeyCase> cases = {
        {"general", generalAlert, Qt::Key_Return, kNoCode},
        {"general", generalAlert, Qt::Key_Escape, kNoCode},
        {"permission", permissionAlert, Qt::Key_Return, kNoCode},
        {"permission", permissionAlert, Qt::Key_Escape, kNoCode},
        {"save", saveAlert, Qt::Key_Return, QLDialogSaveAlertViewController::kSave},
        {"save", saveAlert, Qt::Key_Enter, QLDialogSaveAlertViewController::kSave},
        {"save", saveAlert, Qt::Key_Escape, QLDialogSaveAlertViewController::kCancel},
        {"confirm", confirmAlert, Qt::Key_Return, QLConfirmAlertViewController::kYes},
        {"confirm", confirmAlert, Qt::Key_Escape, QLConfirmAlertViewController::kNo},
        {"delete", deleteAlert, Qt::Key_Return, QLConfirmAlertViewController::kYes},
        {"delete", deleteAlert, Qt::Key_Escape, QLConfirmAlertViewController::kNo},
        {"revert", revertAlert, Qt::Key_Return, QLRevertAlertViewController::kRevert},
        {"revert", revertAlert, Qt::Key_Escape, QLRevertAlertViewController::kCancel},
        {"quit", quitAlert, Qt::Key_Return, QLDocumentSaveAlertViewController::kReviewChanges},
        {"quit", quitAlert, Qt::Key_Escape, QLDocumentSaveAlertViewController::kCancel},
    };
    for (const KeyCase& row : cases) {
        SCOPED_TRACE(std::string(row.content) + " " + QKeySequence(row.key).toString().toStdString());
        std::unique_ptr<QLAlertViewController> alert = row.make();
        // Overwrites the code of creation. A new confirm alert already holds 0, the code of its No
        // button, so an Escape that stored nothing would otherwise pass.
        alert->setSelectedAction(kNoCode);
        KeyPresser presser(row.key);
        runModalAlert(*alert);
        // If the window never became active, the key proves nothing, so the test ends here before
        // judging it.
        ASSERT_TRUE(presser.active);
        EXPECT_TRUE(presser.endedByTheKey);
        EXPECT_EQ(alert->selectedAction(), row.code);
    }
}

// No alert is run here: the getters must first answer the codes of creation and then whatever
// setSelectedAction stored. The delete alert is read through the getter of the confirm alert.
TEST(Alerts, TheResultGettersAnswerTheStoredCode)
{
    QLDialogSaveAlertViewController save;
    QLConfirmAlertViewController confirm;
    QLDeleteAlertViewController remove;
    QLRevertAlertViewController revert;
    EXPECT_EQ(save.getSaveAlertResponse(), 2);
    EXPECT_EQ(confirm.getConfirmAlertResponse(), 0);
    EXPECT_EQ(remove.getConfirmAlertResponse(), 0);
    EXPECT_EQ(revert.getRevertAlertResponse(), 1);
    save.setSelectedAction(0);
    remove.setSelectedAction(1);
    revert.setSelectedAction(0);
    EXPECT_EQ(save.getSaveAlertResponse(), 0);
    EXPECT_EQ(remove.getConfirmAlertResponse(), 1);
    EXPECT_EQ(revert.getRevertAlertResponse(), 0);
}

TEST(Alerts, AlertsAreTitledWithTheLocalisedApplicationName)
{
    EXPECT_EQ(QLResourceManager::sharedResourceManager().getLocalizedApplicationName(), "Quillora");
    // Compares addresses, so both calls must return the very same object and not merely equal
    // ones.
    EXPECT_EQ(&QLResourceManager::sharedResourceManager(), &QLResourceManager::sharedResourceManager());
    AlertScript script({"clickedOK:"});
    // The key is handed over, not the text. The check below expects the localised string, so the
    // lookup has to happen inside the call.
    showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].layout, "QLGeneralAlertView");
    EXPECT_EQ(script.shown()[0].title, "Quillora");
    EXPECT_EQ(script.shown()[0].texts, QStringList{platform::localizedString("FILE_NOT_FOUND_ALERT")});
}

// The two lookups differ for an unknown key: the resource manager answers an empty string, while
// platform::localizedString returns the key itself. One cannot replace the other without changing
// what the user sees.
TEST(Alerts, AMissingKeyGivesAnEmptyTitleNotTheKey)
{
    EXPECT_EQ(QLResourceManager::sharedResourceManager().getLocalizedStringForKey("NO_SUCH_KEY_ANYWHERE"), "");
    EXPECT_EQ(platform::localizedString("NO_SUCH_KEY_ANYWHERE"), "NO_SUCH_KEY_ANYWHERE");
}

TEST(Alerts, TheGeneralAlertShowsWhiteLucidaGrande13WhateverStyleTheTextHad)
{
    QLGeneralAlertViewController alert;
    // The markup must appear as typed. Were it read as rich text, the plain text below would be
    // "Bold?" and the weight bold.
    alert.setDescription(QStringLiteral("<b>Bold?</b>"));
    QTextEdit* text = alert.descriptionView();
    EXPECT_EQ(text->toPlainText(), "<b>Bold?</b>");
    QTextCursor cursor(text->document());
    // charFormat() describes the character before the cursor, so one step forward reads the style
    // of the first character shown.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Lucida Grande"});
    EXPECT_EQ(format.fontPointSize(), 13);
    EXPECT_EQ(format.foreground().color(), QColor(Qt::white));
    EXPECT_NE(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(text->isReadOnly());
}

// The description is set on purpose: the exact comparison of the text list fails if it shows up
// beside the header.
TEST(Alerts, TheRevertAlertShowsOnlyItsHeader)
{
    QLRevertAlertViewController alert;
    alert.setHeader(QStringLiteral("Revert Maths.qlbk?"));
    alert.setDescription(QStringLiteral("never seen"));
    AlertScript script({"cancelButtonClicked:"});
    runModalAlert(alert);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].layout, "QLRevertAlert");
    EXPECT_EQ(script.shown()[0].texts, QStringList{"Revert Maths.qlbk?"});
}

TEST(Alerts, TheDeleteAlertAsksTheDefaultQuestionUntilGivenItsOwn)
{
    QLDeleteAlertViewController plain;
    QLDeleteAlertViewController own;
    own.setDescription(QStringLiteral("Delete the page?"));
    // One answer is used for each run, in the order of the runs, so shown()[0] belongs to plain
    // and shown()[1] to own.
    AlertScript script({"confirmNoButtonClicked:", "confirmNoButtonClicked:"});
    runModalAlert(plain);
    runModalAlert(own);
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].layout, "QLConfirmAlert");
    EXPECT_EQ(script.shown()[0].texts, QStringList{platform::localizedString("CONFIRM_DELETE_MESSAGE")});
    EXPECT_EQ(script.shown()[1].texts, QStringList{"Delete the page?"});
}

TEST(Alerts, ThePermissionAlertShowsHeadingAndDescription)
{
    QLPermissionDeniedAlert alert;
    alert.setErrorHeading(QStringLiteral("Heading"));
    // A null string must still take its place in the view: the list of texts has two entries, and
    // the null one compares equal to "".
    alert.setErrorDescription(QString());
    AlertScript script({"clickedOK:"});
    const int response = runModalAlert(alert);
    EXPECT_NE(response, platform::kModalResponseAbort);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].layout, "QLPermissionDeniedView");
    EXPECT_EQ(script.shown()[0].texts, (QStringList{"Heading", ""}));
}

// Runs one object twice. The second answer must replace the stored 1 by 0, and the description set
// before the first run must still be there in the second.
TEST(Alerts, AContentShowsAgainAfterItsRun)
{
    QLDialogSaveAlertViewController alert;
    alert.setDescription(QStringLiteral("Save?"));
    AlertScript script({"saveNoButtonClicked:", "saveYesButtonClicked:"});
    runModalAlert(alert);
    EXPECT_EQ(alert.getSaveAlertResponse(), 1);
    runModalAlert(alert);
    EXPECT_EQ(alert.getSaveAlertResponse(), 0);
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].texts.first(), "Save?");
}

}  // namespace
