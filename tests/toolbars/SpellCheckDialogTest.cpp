/*
 * Checks the spelling dialog by itself, with a fixed word, three suggestions and a delegate that
 * writes down each call-back as text. A responder runs the test's steps inside the modal run,
 * since the call that shows the dialog blocks until the run ends. The steps press buttons by
 * object name or click table rows; the tests then compare the recorded texts, the dialog's
 * response code and whether the window stayed open.
 */
#include "platform/gui/Modal.h"
#include "teaching/QLSpellCheckDialogDelegate.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLSpellCheckViewController.h"
#include "uicontrols/QLTableView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records the call-backs, the replacement of each ("-" for none).
class RecordingSpellCheck : public QLSpellCheckDialogDelegate {
public:
    void spellChekingDidBecomeIgnored() override { told << QStringLiteral("ignore"); }
    void spellChekingDidBecomeIgnoredAllWords() override { told << QStringLiteral("ignore all"); }
    // The word is optional: no value means that no suggestion was chosen and is noted as "-", so
    // the two cases stay apart in the list.
    void replaceSingleWordSpellCheck(const std::optional<QString>& word) override
    {
        told << QStringLiteral("replace ") + word.value_or(QStringLiteral("-"));
    }
    void replaceAllWordsAfterSpellCheck(const std::optional<QString>& word) override
    {
        told << QStringLiteral("replace all ") + word.value_or(QStringLiteral("-"));
    }
    // In the order of the calls, so a comparison also catches a call too many or out of turn.
    QStringList told;
};

// Inside the modal run: presses the buttons in order and notes, after each, the code and
// whether the window is still open; the run is stopped if it is still going at the end.
class ButtonPresser : public platform::ModalResponder {
public:
    // Registers itself for as long as it lives, so it has to be created before the dialog is run
    // and outlive that run.
    explicit ButtonPresser(std::function<void(QWidget*)> steps) : mSteps(std::move(steps))
    {
        platform::setModalResponder(this);
    }
    ~ButtonPresser() override { platform::setModalResponder(nullptr); }
    void modalRunDidStart(QWidget* window) override
    {
        mSteps(window);
        // A dialog that the steps left open would otherwise never give control back to the test.
        if (platform::isRunningModal(window))
            platform::stopModal(window);
    }

private:
    std::function<void(QWidget*)> mSteps;
};

class SpellCheckDialog : public testing::Test {
protected:
    // The delegate, the word and the suggestions are set before a test asks for the view or runs
    // the dialog.
    void SetUp() override
    {
        dialog.setDelegate(&spellCheck);
        dialog.setSuggestionWord(QStringLiteral("teh"));
        dialog.setSpellCheckSuggestionArray({QStringLiteral("the"), QStringLiteral("tea"), QStringLiteral("ten")});
    }
    // The buttons' object names are the action texts, so a string must match to the letter,
    // "Singel" and the closing colon included; findChild gives null for a name it does not find.
    static void press(QWidget* window, const char* action)
    {
        QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromLatin1(action)), Qt::LeftButton);
    }
    // A click on the suggestion table's viewport at that row (past the end for a row
    // beyond the list).
    void clickRow(int row)
    {
        // The height of row 0 stands for that of all rows, so the list must not be empty. Row 2 is
        // clicked at 2.5 heights, inside the third row; row 5 at 5.5, below a list that ends at 3.
        QLTableView* table = dialog.suggestionTable();
        const int height = table->rowHeight(0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(10, row * height + height / 2));
    }

    RecordingSpellCheck spellCheck;
    QLSpellCheckViewController dialog;
};

// Before a click the first suggestion counts, hence "the"; row 2 gives "ten"; a click below the
// list takes the choice away, so both replace buttons then report no word.
TEST_F(SpellCheckDialog, ReplaceTakesRowZeroBeforeAClickAndNothingPastTheEnd)
{
    EXPECT_EQ(dialog.getSpellCheckResponse(), QLSpellCheckViewController::kCancel);
    ButtonPresser presser([this](QWidget* window) {
        press(window, "replaceSingelWord:");
        clickRow(2);
        press(window, "replaceAllWords:");
        clickRow(5);
        press(window, "replaceSingelWord:");
        press(window, "replaceAllWords:");
    });
    runModalDialog(dialog, QStringLiteral("Spelling"));
    EXPECT_EQ(spellCheck.told,
              QStringList({"replace the", "replace all ten", "replace -", "replace all -"}));
    // The run was stopped from outside and not by Cancel, so the code of the last button pressed
    // is still there.
    EXPECT_EQ(dialog.getSpellCheckResponse(), QLSpellCheckViewController::kReplaceAll);
}

// The four word buttons leave their codes 0 to 3 behind while the run goes on. Cancel then ends
// the run, hides the window and sets the code back to kCancel, without a call to the delegate.
TEST_F(SpellCheckDialog, TheWordButtonsLeaveItOpenAndOnlyCancelClosesIt)
{
    const struct {
        const char* action;
        int code;
    } buttons[] = {{"ignoreSingleWord:", 0}, {"ignoreAllWords:", 1}, {"replaceSingelWord:", 2}, {"replaceAllWords:", 3}};
    QList<int> codes;
    bool closedByCancel = false;
    ButtonPresser presser([&](QWidget* window) {
        for (const auto& button : buttons) {
            press(window, button.action);
            // Read after each press, because the next button overwrites it.
            codes << dialog.getSpellCheckResponse();
            EXPECT_TRUE(platform::isRunningModal(window)) << button.action;
            EXPECT_TRUE(window->isVisible()) << button.action;
        }
        press(window, "cancelSpellCheck:");
        closedByCancel = !platform::isRunningModal(window) && !window->isVisible();
    });
    runModalDialog(dialog, QStringLiteral("Spelling"));
    EXPECT_EQ(codes, QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(closedByCancel);
    EXPECT_EQ(dialog.getSpellCheckResponse(), QLSpellCheckViewController::kCancel);
    EXPECT_EQ(spellCheck.told, QStringList({"ignore", "ignore all", "replace the", "replace all the"}));
}

TEST_F(SpellCheckDialog, ItShowsTheWordAndReloadsTheSuggestions)
{
    EXPECT_EQ(dialog.view()->findChild<QLabel*>(QStringLiteral("mWordToFindInDictionary"))->text(), QStringLiteral("teh"));
    // The view is already in use here, so the setters have to refresh the label and the table and
    // not just keep the values.
    dialog.setSuggestionWord(QStringLiteral("recieve"));
    dialog.setSpellCheckSuggestionArray({QStringLiteral("receive")});
    EXPECT_EQ(dialog.view()->findChild<QLabel*>(QStringLiteral("mWordToFindInDictionary"))->text(),
              QStringLiteral("recieve"));
    EXPECT_EQ(dialog.suggestionTable()->model()->rowCount(), 1);
    // With no click on the new list, its row 0 is the choice.
    EXPECT_EQ(dialog.chosenSuggestion(), std::optional<QString>(QStringLiteral("receive")));
}

}  // namespace
