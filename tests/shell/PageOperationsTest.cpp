/*
 * Checks paste, cut, remove, add and move of whole pages, together with their alerts, undo steps
 * and effect on the edited flag. Most tests open the story board on a small lesson, call the grid
 * by index and compare page pointers before and after, so undo has to bring back the same objects.
 * An AlertScript answers the questions an operation asks and records them. Refused operations must
 * leave the page list, the edited flag and the undo stack as they were.
 */
#include "PageBrowserFixture.h"

#include "platform/LocalizedString.h"
#include "platform/gui/Beep.h"
#include "toolbars/QLResourceManager.h"

namespace {

using pagebrowsers::kNo;
using pagebrowsers::kYes;

class PageOperations : public pagebrowsers::PageBrowserTest {};

// PasteAfter copies the page at the row's index and pastes behind it; the others act on the index
// directly.
enum class Op { PasteAfter, Cut, Remove, Add };

// One operation on a fresh lesson of five pages and the page order it must give.
struct UndoRow {
    const char* name;
    Op op;
    int index;
    // The page list afterwards, by letters of the pages A-E; 'P' the pasted page, 'N' a
    // new one.
    const char* after;
};

// For example, paste after 2 copies C and pastes at index 3, which gives ABCPDE. Add takes the
// index of the page before the new one, so add at 2 also puts its page at index 3.
const UndoRow kUndoRows[] = {
    {"paste after 2", Op::PasteAfter, 2, "ABCPDE"},
    {"cut 3", Op::Cut, 3, "ABCE"},
    {"remove 0", Op::Remove, 0, "BCDE"},
    {"remove 4 (the last)", Op::Remove, 4, "ABCD"},
    {"add after 2", Op::Add, 2, "ABCNDE"},
};

TEST_F(PageOperations, EachOperationUndoesAndRedoesToTheSamePageObjects)
{
    for (const UndoRow& row : kUndoRows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own lesson, so no undo step or edit carries over from the row before.
        QLUDocument* lesson = lessonOf(5);
        lesson->viewModes().viewStoryboardMode();
        QLStoryBoardViewController& grid = gridOf(*lesson);
        platform::UndoManager& undo = *lesson->docUndoManager();
        const QList<QLCanvasDrawing*> before = pagesOf(*lesson);
        const QStringList idsBefore = idsOf(*lesson);
        // Yes is scripted for every row, but only the remove may use it; the counts below check
        // that the others ask nothing.
        testsupport::AlertScript alerts({kYes});

        switch (row.op) {
        case Op::PasteAfter:
            ASSERT_TRUE(grid.copyItemAtIndex(row.index));
            // Copying alone must not mark the lesson as edited, so the flag checked after the
            // switch comes from the paste.
            EXPECT_FALSE(lesson->isDocumentEdited());
            // Paste takes the index the new page will have, unlike add, which takes the index of
            // the page before it.
            ASSERT_TRUE(grid.pasteItemAtIndex(row.index + 1));
            break;
        case Op::Cut:
            ASSERT_TRUE(grid.cutItemAtIndex(row.index));
            break;
        case Op::Remove:
            ASSERT_TRUE(grid.removeItemAtIndex(row.index));
            break;
        case Op::Add:
            ASSERT_TRUE(grid.addItemAtIndex(row.index));
            break;
        }
        EXPECT_TRUE(lesson->isDocumentEdited());
        const QList<QLCanvasDrawing*> after = pagesOf(*lesson);
        const QString letters = QStringLiteral("ABCDE");
        QString shown;
        for (QLCanvasDrawing* page : after) {
            // A page found in the old list keeps its old letter. One that is not there gives -1
            // and is shown as N or P: after cutting index 3, A B C E remain and D is gone.
            const qsizetype old = before.indexOf(page);
            shown += old >= 0 ? letters.at(old) : (row.op == Op::Add ? QChar('N') : QChar('P'));
        }
        EXPECT_EQ(shown, QString::fromLatin1(row.after));
        EXPECT_EQ(alerts.shown().size(), row.op == Op::Remove ? 1 : 0);

        ASSERT_TRUE(undo.canUndo());
        undo.undo();
        EXPECT_EQ(pagesOf(*lesson), before);
        // Undo restores the pages but does not make the lesson unedited again.
        EXPECT_TRUE(lesson->isDocumentEdited());
        const QStringList idsUndone = idsOf(*lesson);
        // A page that returns from a cut gets a new ID though it is the same object, so page
        // pointers and IDs are checked apart. After the other operations undo leaves every ID as
        // it was.
        if (row.op == Op::Cut) {
            EXPECT_NE(idsUndone.at(row.index), idsBefore.at(row.index));
        } else {
            EXPECT_EQ(idsUndone, idsBefore);
        }

        ASSERT_TRUE(undo.canRedo());
        undo.redo();
        // Redo has to put back the very page that was first pasted or added, not make another.
        EXPECT_EQ(pagesOf(*lesson), after);
        // Redoing a remove asks nothing.
        EXPECT_EQ(alerts.shown().size(), row.op == Op::Remove ? 1 : 0);
        EXPECT_TRUE(undo.canUndo());
        lesson->close();
    }
}

TEST_F(PageOperations, ADeclinedDeleteChangesAndRegistersNothing)
{
    QLUDocument* lesson = lessonOf(3);
    lesson->viewModes().viewStoryboardMode();
    const QList<QLCanvasDrawing*> before = pagesOf(*lesson);
    testsupport::AlertScript alerts({kNo});
    EXPECT_FALSE(gridOf(*lesson).removeItemAtIndex(0));
    ASSERT_EQ(alerts.shown().size(), 1);
    // The question was asked once, so the refusal comes from the No and not from an invalid index.
    EXPECT_EQ(alerts.shown().first().title, platform::localizedString(QStringLiteral("QUILLORA_DELETE")));
    EXPECT_TRUE(alerts.shown().first().texts.contains(platform::localizedString(QStringLiteral("DO_U_WANT_TO_DELETE_PAGE"))));
    EXPECT_EQ(pagesOf(*lesson), before);
    EXPECT_FALSE(lesson->isDocumentEdited());
    EXPECT_FALSE(lesson->docUndoManager()->canUndo());
}

TEST_F(PageOperations, ANoFromThePageListChangesAndRegistersNothing)
{
    QLUDocument* lesson = lessonOf(3);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    // Yes is ready, so a refusal here cannot come from a declined question.
    testsupport::AlertScript alerts({kYes});
    EXPECT_FALSE(grid.pasteItemAtIndex(1));  // nothing on the pasteboard
    EXPECT_FALSE(grid.cutItemAtIndex(7));
    EXPECT_FALSE(grid.removeItemAtIndex(-1));
    EXPECT_FALSE(grid.addItemAtIndex(9));
    // Three pages have the indexes 0 to 2, so a target of 3 is already out of range.
    EXPECT_FALSE(grid.dataSource()->moveItemAtIndex(0, 3));
    EXPECT_FALSE(grid.dataSource()->moveItemAtIndex(-1, 1));
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    EXPECT_FALSE(lesson->isDocumentEdited());
    EXPECT_FALSE(lesson->docUndoManager()->canUndo());
}

TEST_F(PageOperations, ASidePanelOperationUndoesThroughTheStoryBoardBeforeItWasShown)
{
    QLUDocument* lesson = lessonOf(3);
    lesson->viewModes().viewSidePanelMode();
    QLSidePanelController& column = *sidePanelOf(*lesson).sidePanelController();
    // The grid must not have been loaded yet, or the test would not show that undo works without
    // its view.
    ASSERT_FALSE(gridOf(*lesson).isViewLoaded());
    const QList<QLCanvasDrawing*> before = pagesOf(*lesson);
    ASSERT_TRUE(column.cutItemAtIndex(1));
    EXPECT_EQ(lesson->pagesInDocument(), 2);
    lesson->docUndoManager()->undo();
    EXPECT_EQ(pagesOf(*lesson), before);
    // Undo also selects the page it brought back, in the side panel where it was cut.
    EXPECT_EQ(column.selectedItemIndex(), 1);
}

TEST_F(PageOperations, AtTheLimitAddAndPasteAlertUnderTheApplicationNameAndAnswerNo)
{
    // One page below the limit, so the first add succeeds and the next one is refused.
    QLUDocument* lesson = lessonOf(199);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    testsupport::AlertScript alerts;
    // Copied first, so that the failing paste below has a page to paste and can fail only because
    // of the limit.
    ASSERT_TRUE(grid.copyItemAtIndex(0));
    EXPECT_TRUE(grid.addItemAtIndex(0));
    EXPECT_EQ(lesson->pagesInDocument(), 200);
    EXPECT_TRUE(alerts.shown().isEmpty());
    EXPECT_FALSE(grid.addItemAtIndex(0));
    EXPECT_FALSE(grid.pasteItemAtIndex(1));
    EXPECT_EQ(lesson->pagesInDocument(), 200);
    // One alert for the refused add and one for the refused paste; the add that reached 200 gave
    // none.
    ASSERT_EQ(alerts.shown().size(), 2);
    for (const testsupport::ShownAlert& alert : alerts.shown()) {
        EXPECT_EQ(alert.title, QLResourceManager::sharedResourceManager().getLocalizedApplicationName());
        EXPECT_TRUE(alert.texts.contains(platform::localizedString(QStringLiteral("PAGE_LIMIT_STR"))));
    }
}

TEST_F(PageOperations, WithOnePageCutAndRemoveAreOffAndDeleteBeeps)
{
    QLUDocument* lesson = lessonOf(1);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    EXPECT_FALSE(grid.shouldEnableCut());
    EXPECT_FALSE(grid.shouldEnableRemove());
    EXPECT_FALSE(lesson->toolbars().validateMainToolbarItemWithTag(57));
    EXPECT_FALSE(lesson->toolbars().validateMainToolbarItemWithTag(62));
    // The item with tag 58 stays on, so it is not the whole toolbar that is off with a single
    // page.
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(58));
    int beeps = 0;
    platform::setBeepHook([&beeps] { ++beeps; });
    // If the key did ask, the scripted Yes would let the page go and the checks below would show
    // it.
    testsupport::AlertScript alerts({kYes});
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    // The hook refers to the local counter, so it must be taken out before the test returns.
    platform::setBeepHook({});
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(alerts.shown().isEmpty());
    EXPECT_EQ(lesson->pagesInDocument(), 1);
}

TEST_F(PageOperations, AMoveEditsTheLessonAndDropsThePageUndoSteps)
{
    QLUDocument* lesson = lessonOf(6);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    ASSERT_TRUE(grid.addItemAtIndex(3));
    // The add has edited the lesson. Clearing that makes the flag below depend on the move alone,
    // while the undo step of the add stays.
    lesson->updateChangeCount(platform::Document::kChangeCleared);
    const QList<QLCanvasDrawing*> before = pagesOf(*lesson);
    ASSERT_TRUE(grid.moveItemAtIndex(4, 1));
    EXPECT_TRUE(lesson->isDocumentEdited());
    // With seven pages 0 to 6, the page from index 4 must now be at index 1.
    EXPECT_EQ(pagesOf(*lesson).at(1), before.at(4));
    // The add had left a step to undo; after the move none is left, since its indexes belong to
    // the old order.
    EXPECT_FALSE(lesson->docUndoManager()->canUndo());
    EXPECT_EQ(grid.selectedItemIndex(), 1);
}

TEST_F(PageOperations, OpeningAThumbnailReturnsToThePreviousMode)
{
    struct Row {
        int pages;
        bool fromSplit;
        bool wantSplit;
    };
    // A lesson of one page opens in the edit state even when it came from split mode. With three
    // pages, it returns to split mode if it came from there, else to the edit state.
    for (const Row row : {Row{1, true, false}, Row{3, true, true}, Row{3, false, false}}) {
        QLUDocument* lesson = lessonOf(row.pages);
        if (row.fromSplit)
            lesson->viewModes().viewSplitMode();
        lesson->viewModes().viewStoryboardMode();
        QLStoryBoardViewController& grid = gridOf(*lesson);
        grid.itemDoubleClickedAtIndex(0);
        QLStateMachine& machine = *lesson->stateMachine();
        // Both branches are cast to the common base because the conditional operator needs one
        // type for its two pointers.
        EXPECT_EQ(machine.currentState(), row.wantSplit ? static_cast<QLBaseState*>(machine.splitScreenState())
                                                        : static_cast<QLBaseState*>(machine.editState()));
        lesson->close();
    }
}

}  // namespace
