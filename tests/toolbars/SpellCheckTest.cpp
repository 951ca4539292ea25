/*
 * Runs the whole spelling check over text boxes on a canvas page, with the real controller,
 * dialogs and dictionary. A test adds boxes, installs a script as the modal responder and calls
 * check(), which hands the boxes to the shared controller and comes back when the check has ended.
 * While the word dialog runs, the script performs its steps in order; each button press can move
 * the same dialog on to the next word. Afterwards the tests compare the words seen, the alerts,
 * the texts, the open editors and the undo steps.
 */
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLTextShape.h"
#include "platform/SpellChecker.h"
#include "platform/UndoManager.h"
#include "platform/gui/Modal.h"
#include "support/AlertScript.h"
#include "support/TempDir.h"
#include "teaching/QLSpellCheckController.h"
#include "toolbars/QLSpellCheckDialogs.h"
#include "toolbars/QLSpellCheckViewController.h"
#include "uicontrols/QLTableView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Compared with an alert's joined texts as a whole, so a match also means that the alert shows no
// further text.
const QString kComplete = QStringLiteral("The spelling check is complete.");

// Answers the spell check's modal runs: the word dialog by the steps, in order, then
// Cancel when it still runs; every other window (the alerts) by noting its texts and
// closing it.
class SpellCheckScript : public platform::ModalResponder {
public:
    using Step = std::function<void(QWidget* window)>;

    explicit SpellCheckScript(QList<Step> steps = {}) : mSteps(std::move(steps)) { platform::setModalResponder(this); }
    ~SpellCheckScript() override { platform::setModalResponder(nullptr); }

    // Called at the start of each modal run. The word dialog stays in one run while the words
    // change, so all steps belong to a single call and wordDialogRuns normally ends at 1.
    void modalRunDidStart(QWidget* window) override
    {
        // The word dialog is told from an alert by the view inside it, found by its object name.
        if (window->findChild<QWidget*>(QStringLiteral("QLSpellCheckView")) == nullptr) {
            alerts << testsupport::AlertScript::describe(window).texts.join(QLatin1Char('|'));
            // The address of this call's own parameter serves as a mark of how deep the stack is
            // when the alert appears.
            alertStack = reinterpret_cast<quintptr>(&window);
            platform::stopModal(window);
            return;
        }
        ++wordDialogRuns;
        // A step may close the dialog, so the run is tested before each one and the steps left
        // over are skipped.
        for (const Step& step : mSteps)
            if (platform::isRunningModal(window))
                step(window);
        if (platform::isRunningModal(window))
            press(window, "cancelSpellCheck:");
    }

    static void press(QWidget* window, const char* action)
    {
        QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromLatin1(action)), Qt::LeftButton);
    }
    static QString shownWord(QWidget* window)
    {
        return window->findChild<QLabel*>(QStringLiteral("mWordToFindInDictionary"))->text();
    }

    QStringList alerts;
    int wordDialogRuns = 0;
    // Kept as a number because it is only compared, never followed; the address is no longer valid
    // once the call has returned.
    quintptr alertStack = 0;

private:
    QList<Step> mSteps;
};

// Pages of 1000 x 750 in a canvas view, their text boxes checked by the shared controller
// through the real dialogs.
class SpellCheck : public testing::Test {
protected:
    // The controller reaches its dialogs through the shared presenter, so this fixture's dialogs
    // are put there for the length of the test.
    void SetUp() override
    {
        page->setUndoManager(undo);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        holder.resize(1000, 750);
        view = new QLCanvasView(page.get(), &holder);
        holder.show();
        QLSpellCheckPresenter::setShared(&dialogs);
    }
    // The presenter would otherwise keep a pointer to a member that is about to be destroyed.
    void TearDown() override { QLSpellCheckPresenter::setShared(nullptr); }

    std::shared_ptr<QLTextShape> addBox(const QString& text, QLElementDrawingLayer* onLayer = nullptr)
    {
        auto box = std::make_shared<QLTextShape>();
        // Each box lies 120 below the one before and is 100 high: the first at 50, the second at
        // 170, so they do not overlap.
        box->initWithRect(QRectF(50, 50 + 120 * boxes.size(), 600, 100));
        box->setTextData(QLRichText::fromPlainText(text));
        (onLayer != nullptr ? onLayer : layer.get())->addObject(box);
        // Forgets the adding of the box, so that a later undo or canUndo concerns just what the
        // check changed.
        undo->removeAllActions();
        boxes << box;
        return box;
    }
    void check()
    {
        QLSpellCheckController& controller = QLSpellCheckController::sharedController();
        controller.setTextShapes(boxes);
        controller.startSpellCheking();
    }
    // A step that notes the word shown and presses the button.
    SpellCheckScript::Step noteAndPress(const char* action)
    {
        // The word is noted first, because the press can already put the next one in the label.
        // The action is kept as a bare pointer, so it has to be a string literal.
        return [this, action](QWidget* window) {
            seen << SpellCheckScript::shownWord(window);
            SpellCheckScript::press(window, action);
        };
    }
    // A step that clicks the suggestion's row, or below the rows for none.
    SpellCheckScript::Step choose(const QString& suggestion)
    {
        return [this, suggestion](QWidget*) {
            QLTableView* table = dialogs.content()->suggestionTable();
            // One full row below the end: with 3 rows of height 20 this is 80, while the rows end
            // at 60.
            int y = table->rowHeight(0) * (table->model()->rowCount() + 1);
            if (!suggestion.isEmpty()) {
                const int row = int(dialogs.content()->spellCheckArray().indexOf(suggestion));
                // indexOf gives -1 for a suggestion that is not offered, and the assertion then
                // leaves this step without a click.
                ASSERT_GE(row, 0) << suggestion.toStdString();
                // Scrolled into view first, since a row outside the viewport has no place where it
                // could be clicked.
                table->scrollTo(table->model()->index(row, 0));
                y = table->visualRect(table->model()->index(row, 0)).center().y();
            }
            ASSERT_LT(y, table->viewport()->height());
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(10, y));
        };
    }
    static QString selectedText(const QLTextShape& box)
    {
        return box.activeEditor() != nullptr ? box.activeEditor()->textCursor().selectedText() : QString();
    }

    // The view gets the page as a bare pointer, so the page is declared before the holder and
    // destroyed after it.
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1000, 750));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;
    QLSpellCheckDialogs dialogs;
    QList<std::shared_ptr<QLTextShape>> boxes;
    QStringList seen;
};

// The tabs, the numbers and the row of underscores must not count as misspelled words, and no box
// may be left with an editor open.
TEST_F(SpellCheck, APageWithoutMisspellingsShowsOnlyTheCompletionOnce)
{
    addBox(QStringLiteral("This is a fine text."));
    addBox(QStringLiteral("\t1\tAll good here, 42 _____ times."));
    SpellCheckScript script;
    check();
    EXPECT_EQ(script.wordDialogRuns, 0);
    EXPECT_EQ(script.alerts, QStringList({kComplete}));
    EXPECT_EQ(boxes[0]->activeEditor(), nullptr);
    EXPECT_EQ(boxes[1]->activeEditor(), nullptr);
}

// The first word has no suggestions and is passed without being shown, so "tset" is the only stop.
// The second box holds nothing but such a word, and the check still ends with the completion
// alert.
TEST_F(SpellCheck, AWordWithoutSuggestionsIsPassedUnseen)
{
    addBox(QStringLiteral("xqzvbn and tset"));
    addBox(QStringLiteral("xqzvbn"));
    SpellCheckScript script({noteAndPress("ignoreSingleWord:")});
    check();
    EXPECT_EQ(seen, QStringList({"tset"}));
    EXPECT_EQ(script.wordDialogRuns, 1);
    EXPECT_EQ(script.alerts, QStringList({kComplete}));
}

TEST_F(SpellCheck, IgnoreOnTheFirstWordMovesOn)
{
    addBox(QStringLiteral("Thes is a tset"));
    SpellCheckScript script({noteAndPress("ignoreSingleWord:"), noteAndPress("ignoreSingleWord:")});
    check();
    EXPECT_EQ(seen, QStringList({"Thes", "tset"}));
    EXPECT_EQ(script.alerts, QStringList({kComplete}));
}

// Ignore All on the first "tset" also passes the second one in that box, but the next box asks
// again. The ranges are start and length within their own box: {0, 4}, then {2, 4} for the word
// after "a ".
TEST_F(SpellCheck, IgnoreAllHoldsForItsBoxOnly)
{
    addBox(QStringLiteral("tset one tset two"));
    addBox(QStringLiteral("a tset"));
    QList<QLTextRange> ranges;
    const auto noteRange = [&](QWidget*) { ranges << QLSpellCheckController::sharedController().currentRange(); };
    // Each range is noted before the press, which moves the controller on to the next word.
    SpellCheckScript script({noteRange, noteAndPress("ignoreAllWords:"), noteRange, noteAndPress("ignoreSingleWord:")});
    check();
    EXPECT_EQ(seen, QStringList({"tset", "tset"}));
    EXPECT_EQ(ranges, QList<QLTextRange>({{0, 4}, {2, 4}}));
    EXPECT_EQ(script.alerts, QStringList({kComplete}));
}

// A suggestion is clicked for the first word; the second is replaced without a click. Each
// replacement is an undo step of its own, so the first undo brings back "recieve" and the next one
// "tset".
TEST_F(SpellCheck, ReplacePutsTheChosenSuggestionInAndUndoes)
{
    auto box = addBox(QStringLiteral("A tset of recieve"));
    SpellCheckScript script({choose(QStringLiteral("test")), noteAndPress("replaceSingelWord:"),
                             noteAndPress("replaceSingelWord:")});
    check();
    EXPECT_EQ(seen, QStringList({"tset", "recieve"}));
    EXPECT_EQ(box->string(), QStringLiteral("A test of receive"));
    EXPECT_EQ(script.alerts, QStringList({kComplete}));
    undo->undo();
    EXPECT_EQ(box->string(), QStringLiteral("A test of recieve"));
    undo->undo();
    EXPECT_EQ(box->string(), QStringLiteral("A tset of recieve"));
}

// The first occurrence is ignored and Replace All is pressed on the second. That changes the
// second and the fourth, but neither the one already passed nor "Recieve" with its capital, which
// is offered next. A single undo takes both changes back.
TEST_F(SpellCheck, ReplaceAllChangesOnlyLaterExactOccurrencesInOneStep)
{
    auto box = addBox(QStringLiteral("recieve one recieve two Recieve three recieve"));
    SpellCheckScript script({noteAndPress("ignoreSingleWord:"), noteAndPress("replaceAllWords:"),
                             [this](QWidget* window) { seen << SpellCheckScript::shownWord(window); }});
    check();
    EXPECT_EQ(seen, QStringList({"recieve", "recieve", "Recieve"}));
    EXPECT_EQ(box->string(), QStringLiteral("recieve one receive two Recieve three receive"));
    undo->undo();
    EXPECT_EQ(box->string(), QStringLiteral("recieve one recieve two Recieve three recieve"));
}

// The click below the rows removes the choice, so both replace buttons leave the text, the word
// shown and the undo list as they were, and the dialog stays open.
TEST_F(SpellCheck, ReplacingWithNoRowChosenChangesNothingAndStaysOnTheWord)
{
    auto box = addBox(QStringLiteral("a recieve"));
    bool stillRunning = false;
    SpellCheckScript script({choose(QString()), noteAndPress("replaceSingelWord:"), noteAndPress("replaceAllWords:"),
                             [&](QWidget* window) {
                                 seen << SpellCheckScript::shownWord(window);
                                 stillRunning = platform::isRunningModal(window) && window->isVisible();
                             }});
    check();
    EXPECT_EQ(seen, QStringList({"recieve", "recieve", "recieve"}));
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(box->string(), QStringLiteral("a recieve"));
    EXPECT_FALSE(undo->canUndo());
}

TEST_F(SpellCheck, CancelAndTheCloseBoxLeaveTheBoxEditedWithTheWordSelected)
{
    const SpellCheckScript::Step closeBox = [](QWidget* window) {
        QTest::mouseClick(window->findChild<QLToolbarButton*>(), Qt::LeftButton);
    };
    for (const SpellCheckScript::Step& ending : {noteAndPress("cancelSpellCheck:"), closeBox}) {
        // The box of the first round still holds its misspelling and would be checked again ahead
        // of the new one.
        boxes.clear();
        auto box = addBox(QStringLiteral("one tset"));
        SpellCheckScript script({ending});
        check();
        EXPECT_TRUE(script.alerts.isEmpty());
        EXPECT_NE(box->activeEditor(), nullptr);
        EXPECT_EQ(selectedText(*box), QStringLiteral("tset"));
        EXPECT_FALSE(dialogs.content());
        // Cancelling leaves the editor open on purpose of the check, so it is closed here before
        // the next round begins.
        box->endEditing();
    }
}

// The first check has no boxes at all. In the second, the first box lies on a page that no view
// shows, so no editor can open for it; the check stops there, without the completion alert and
// without trying the second box.
TEST_F(SpellCheck, NoBoxOrAFirstBoxThatCannotOpenShowsNothing)
{
    SpellCheckScript script;
    check();
    auto elsewhere = QLCanvasDrawing::create(QSizeF(1000, 750));
    auto unshown = elsewhere->addNewLayer<QLElementDrawingToolLayer>();
    addBox(QStringLiteral("a tset"), unshown.get());
    addBox(QStringLiteral("a tset"));
    check();
    EXPECT_EQ(script.wordDialogRuns, 0);
    EXPECT_TRUE(script.alerts.isEmpty());
    EXPECT_EQ(boxes[1]->activeEditor(), nullptr);
}

TEST_F(SpellCheck, ALaterBoxThatCannotOpenEndsTheCheckWithTheDialogClosed)
{
    addBox(QStringLiteral("a tset"));
    auto elsewhere = QLCanvasDrawing::create(QSizeF(1000, 750));
    auto unshown = elsewhere->addNewLayer<QLElementDrawingToolLayer>();
    addBox(QStringLiteral("a tset"), unshown.get());
    bool closed = false;
    // The usual step is called from within this one, so that the state is read straight after the
    // press and before the script's closing Cancel could change it.
    SpellCheckScript script({[&](QWidget* window) {
        noteAndPress("ignoreSingleWord:")(window);
        closed = !platform::isRunningModal(window) && !window->isVisible();
    }});
    // Ignoring the word leads on to the second box, which is on a page without a view, and the
    // dialog closes with no completion alert.
    check();
    EXPECT_EQ(seen, QStringList({"tset"}));
    EXPECT_TRUE(closed);
    EXPECT_EQ(script.wordDialogRuns, 1);
    EXPECT_TRUE(script.alerts.isEmpty());
    EXPECT_FALSE(dialogs.content());
}

TEST_F(SpellCheck, AMisspellingFarIntoTheBoxIsOffered)
{
    // The filler is 34000 characters long, so the misspelled word starts at position 34000.
    addBox(QStringLiteral("a ").repeated(17000) + QStringLiteral("tset"));
    SpellCheckScript script({noteAndPress("ignoreSingleWord:")});
    check();
    EXPECT_EQ(seen, QStringList({"tset"}));
    EXPECT_EQ(script.alerts, QStringList({kComplete}));
}

// Compares the stack at the completion alert after 1 and after 200 passed words. Were each word
// handled by a call nested in the last, the alert for 200 would sit much deeper and the addresses
// would differ.
TEST_F(SpellCheck, ManyWordsWithoutSuggestionsRunInALoopThatLetsTimersTick)
{
    const auto stackAtCompletion = [this](int words) {
        boxes.clear();
        addBox(QStringLiteral("xqzvbn ").repeated(words));
        SpellCheckScript script;
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        check();
        EXPECT_EQ(script.alerts, QStringList({kComplete})) << words;
        EXPECT_EQ(script.wordDialogRuns, 0);
        // A single word can be finished before the first interval of 10 milliseconds is over, so
        // ticks are asked for just in the long run.
        if (words > 1) {
            EXPECT_GT(ticks, 0);
        }
        return script.alertStack;
    };
    // Both calls are made from the same function at the same depth, without which the two
    // addresses could not be compared.
    const quintptr one = stackAtCompletion(1);
    const quintptr many = stackAtCompletion(200);
    EXPECT_EQ(one, many);
}

TEST_F(SpellCheck, WithoutADictionaryAnAlertSaysSoAndNoBoxOpens)
{
    testsupport::TempDir empty;
    const QString installed = platform::SpellChecker::dictionaryFolder();
    platform::SpellChecker::setDictionaryFolder(QString::fromStdString(empty.str()));
    auto box = addBox(QStringLiteral("a tset"));
    SpellCheckScript script;
    check();
    // Put back before the assertions, because a failed ASSERT leaves the test at once and later
    // tests would be without a dictionary.
    platform::SpellChecker::setDictionaryFolder(installed);
    // Has to stop the test on failure, as the next line reads the first alert.
    ASSERT_EQ(script.alerts.size(), 1);
    EXPECT_TRUE(script.alerts[0].contains(QStringLiteral("no English dictionary"))) << script.alerts[0].toStdString();
    EXPECT_EQ(script.wordDialogRuns, 0);
    EXPECT_EQ(box->activeEditor(), nullptr);
}

}  // namespace
