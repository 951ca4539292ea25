/*
 * Follows the recent lessons from the user defaults into the list and out again as an open
 * command. The stored paths run from oldest to newest and are reversed for display; rows show the
 * file name, while tooltips and clicks use the full path. The list is read when the panel updates
 * or when fetchAndUpdateRecentDocuments() is called, so a value stored after the Panel was built
 * needs that call.
 */
#include "HubMenuTestSupport.h"

#include "hubmenu/QLRecentDocumentsController.h"
#include "hubmenu/QLRecentDocumentsListView.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace hubmenutest;

namespace {

const QString kA = QStringLiteral("/home/teacher/Lessons/A.qlbk");
const QString kB = QStringLiteral("/home/teacher/Lessons/B.qlbk");
const QString kC = QStringLiteral("/home/teacher/Other/C lesson.qlbk");

}  // namespace

TEST(RecentDocuments, TheNewestStoredPathComesFirstByFileNameWithThePathAsTooltip)
{
    ScopedRecentDocuments stored(QStringList{kA, kB, kC});
    Panel panel;
    QLRecentDocumentsController* recent = panel.controller.recentDocumentsController();
    EXPECT_EQ(recent->recentFiles(), (QStringList{kC, kB, kA}));
    EXPECT_EQ(recent->recentDocuments()->numberOfRows(), 3);
    EXPECT_EQ(QLRecentDocumentsController::displayName(kC), "C lesson.qlbk");
    EXPECT_EQ(recent->toolTipForRow(recent->recentDocuments(), 0), kC);
    EXPECT_EQ(recent->toolTipForRow(recent->recentDocuments(), 2), kA);
    // Row 3 is one past the last of three rows and must give an empty text instead of reading
    // beyond the list.
    EXPECT_TRUE(recent->toolTipForRow(recent->recentDocuments(), 3).isEmpty());
}

TEST(RecentDocuments, AClickOpensTheFullPathOnce)
{
    ScopedRecentDocuments stored(QStringList{kA, kB, kC});
    Panel panel;
    QLRecentDocumentsListView* list = panel.controller.recentDocumentsListView();
    // The rows show C, B, A, so row 1 is B. The size check also shows that one click does not open
    // the lesson twice.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rectOfRow(1).center());
    ASSERT_EQ(panel.document.calls.size(), 1u);
    EXPECT_EQ(panel.document.calls[0].command, "openRecentDocumnetWithDocName");
    EXPECT_EQ(panel.document.calls[0].argument, kB);
}

TEST(RecentDocuments, KeysNeverMoveTheList)
{
    ScopedRecentDocuments stored(QStringList{kA, kB, kC});
    Panel panel;
    QLRecentDocumentsListView* list = panel.controller.recentDocumentsListView();
    EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);
    // keyClick() delivers to the given widget even without focus, so this shows that the list
    // ignores keys that do reach it.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(list, key);
    EXPECT_EQ(list->keyEventRow(), -1);
    EXPECT_TRUE(panel.document.calls.empty());
}

TEST(RecentDocuments, NoStoredListKeepsTheRowsAnEmptyOneEmptiesThem)
{
    Panel panel;
    QLRecentDocumentsController* recent = panel.controller.recentDocumentsController();
    // The same path twice gives two rows; duplicates are not merged.
    recent->setRecentFiles({kA, kA});
    EXPECT_EQ(recent->recentDocuments()->numberOfRows(), 2);
    // Nothing is stored at this point, and a missing key leaves the rows alone. The empty list
    // stored below is a real value and clears them.
    panel.controller.fetchAndUpdateRecentDocuments();
    EXPECT_EQ(recent->recentFiles(), (QStringList{kA, kA}));
    ScopedRecentDocuments stored(QStringList{});
    panel.controller.fetchAndUpdateRecentDocuments();
    EXPECT_EQ(recent->recentDocuments()->numberOfRows(), 0);
}

TEST(RecentDocuments, AStoredValueThatIsNotAListShowsNothingAndNonTextEntriesAreSkipped)
{
    Panel panel;
    QLRecentDocumentsController* recent = panel.controller.recentDocumentsController();
    recent->setRecentFiles({kA});
    {
        // Unlike a missing key, a value of the wrong type clears the row that was set above.
        ScopedRecentDocuments stored(QStringLiteral("just text"));
        panel.controller.fetchAndUpdateRecentDocuments();
        EXPECT_TRUE(recent->recentFiles().isEmpty());
    }
    // QVariant could turn the 7 into text, so it is the entry's type that decides, not whether it
    // converts. A and B remain and are reversed to B, A.
    ScopedRecentDocuments stored(QVariantList{kA, 7, QVariantMap{{"x", 1}}, kB});
    panel.controller.fetchAndUpdateRecentDocuments();
    EXPECT_EQ(recent->recentFiles(), (QStringList{kB, kA}));
}

TEST(RecentDocuments, ATooltipPastTheListShowsNothing)
{
    ScopedRecentDocuments stored(QStringList{kA});
    Panel panel;
    QLRecentDocumentsListView* list = panel.controller.recentDocumentsListView();
    // A point 20 below the only row belongs to no row. sendEvent() handles the event before it
    // returns, so the tooltip can be checked straight away.
    const QPoint below(10, list->rectOfRow(0).bottom() + 20);
    QHelpEvent help(QEvent::ToolTip, below, list->mapToGlobal(below));
    QCoreApplication::sendEvent(list, &help);
    EXPECT_FALSE(QToolTip::isVisible());
}
