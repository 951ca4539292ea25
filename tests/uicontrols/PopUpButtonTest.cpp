/*
 * Exercises the pop-up button together with the list window it opens: entries and selection, list
 * size and position, opening and closing, keyboard search, row painting and lifetime. Most tests
 * use a fixture with two buttons in one active host window; a click opens a button's list, and
 * events are then sent to the list's table. Closing runs through the kQLOrderOutWindow
 * notification, which the tests also post themselves to clean up. Size and placement are checked
 * as plain calculations, without opening a list.
 */
#include "UiTestSupport.h"

#include "platform/Precondition.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsDocument.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLPopUpTableView.h"
#include "uicontrols/QLPopUpTableViewController.h"
#include "uicontrols/QLPopUpWC.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using uitest::NotificationRecorder;
using uitest::waitUntil;

using uitest::kScreen;

QVariantList texts(const QStringList& list)
{
    QVariantList entries;
    for (const QString& text : list)
        entries << text;
    return entries;
}

// Each text carries its own index, so a title such as "Entry 3" shows which entry was chosen.
QVariantList numbered(int count)
{
    QVariantList entries;
    for (int i = 0; i < count; ++i)
        entries << QStringLiteral("Entry %1").arg(i);
    return entries;
}

using uitest::hover;

// A window holding the buttons, as a dialog or toolbar does; it records the mouse
// releases that the buttons pass on.
class Host : public QWidget {
public:
    // Compared before and after a click to tell whether the button passed the release on or
    // swallowed it.
    int releases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// The host owns both buttons as their Qt parent, so the raw pointers are valid for the whole test
// and are not deleted here.
class PopUp : public testing::Test {
protected:
    PopUp()
    {
        host.setGeometry(100, 200, 400, 200);
        button = new QLPopUpButton(&host);
        // With the host at y = 200, the button's top is at 300 on the screen, which leaves room
        // above it for the short lists used here.
        button->setGeometry(20, 100, 120, 22);
        other = new QLPopUpButton(&host);
        other->setGeometry(200, 100, 120, 22);
        EXPECT_TRUE(uitest::showActive(&host));
    }
    // Closes a list that a test left open. The destructor body runs before the members are
    // destroyed, so the host and its buttons still exist when the notification arrives.
    ~PopUp() override { platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow); }

    QLPopUpTableView* table() const { return button->associatedTVC()->tableView(); }
    // A button without a window controller counts as closed, so this can be asked before the first
    // opening.
    bool listOpen(QLPopUpButton* b) const { return b->windowController() && b->windowController()->window()->isVisible(); }
    // This is only a click, so calling it on a button whose list is already open closes that list.
    void open(QLPopUpButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Sends the characters one by one with an unknown key code, so the table can only go by the
    // text of the event.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, table(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    Host host;
    QLPopUpButton* button;
    QLPopUpButton* other;
};

TEST_F(PopUp, ShowsTheSelectedEntry)
{
    button->setDataSource(texts({"Red", "Green", "Blue"}), QLPopUpButton::kPlainList, 1);
    EXPECT_EQ(button->title(), "Green");
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), 1);
}

TEST_F(PopUp, AnIndexOutsideTheEntriesIsAProgrammingError)
{
    // One entry allows index 0 only, so both the first index past the end and a negative one must
    // throw.
    EXPECT_THROW(button->setDataSource(texts({"Red"}), QLPopUpButton::kPlainList, 1), platform::PreconditionFailure);
    EXPECT_THROW(button->setDataSource(texts({"Red"}), QLPopUpButton::kPlainList, -1), platform::PreconditionFailure);
}

TEST_F(PopUp, AnEmptyListIsAcceptedShowsNothingAndNeverOpens)
{
    // Index 0 is accepted for an empty list although there is no entry 0; the selection then reads
    // -1.
    button->setDataSource({}, QLPopUpButton::kPlainList, 0);
    EXPECT_TRUE(button->title().isEmpty());
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), -1);
    NotificationRecorder recorder({kQLSubWindowVisible, kQLWindowOwnerChanged});
    open(button);
    EXPECT_FALSE(listOpen(button));
    EXPECT_TRUE(recorder.posts.empty());
    // The keys go to the closed list's table as well as to the button, because neither may produce
    // a selection when there are no entries.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Up);
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), -1);
}

struct WidthCase {
    const char* name;
    QStringList entries;
    int buttonWidth;
};

TEST_F(PopUp, TheListIsAsWideAsTheButtonOrTheWidestEntryAndFifty)
{
    const QFontMetricsF metrics(skin::labelFont());
    const QString longEntry = QStringLiteral("A rather long entry for a pop-up list of choices");
    for (const WidthCase& c : {WidthCase{"short", {"A", "B"}, 120}, WidthCase{"long", {"A", longEntry}, 120}}) {
        QLPopUpButton b(&host);
        b.setGeometry(0, 0, c.buttonWidth, 22);
        b.show();
        b.setDataSource(texts(c.entries), QLPopUpButton::kPlainList, 0);
        // The last entry is the widest in both cases. Its text width plus 50 is cut to a whole
        // number, and the button's 120 wins when that is larger, as it is for the one-letter
        // entries.
        const int widest = int(metrics.horizontalAdvance(c.entries.last()) + 50);
        EXPECT_EQ(b.calculateWindowSize().width(), std::max(c.buttonWidth, widest)) << c.name;
    }
}

struct HeightCase {
    int type;
    QVariantList entries;
    int height;
};

// Plain rows are 17 high and the list adds 10, so 3 entries give 3 * 17 + 10 = 61, while 40 would
// give 690 and are cut to 300. For the line widths, the four up to 12 take 17 each and the others
// their width plus 4: 68 + 28 + 52 + 100 + 10 = 258.
TEST_F(PopUp, ListHeightsFollowTheRowsAndStopAtThreeHundred)
{
    const QVariantList lineWidths{1, 3, 6, 12, 24, 48, 96};
    for (const HeightCase& c : {HeightCase{QLPopUpButton::kPlainList, numbered(40), 300},
                                HeightCase{QLPopUpButton::kPlainList, numbered(3), 61},
                                HeightCase{QLPopUpButton::kLineWidthList, lineWidths, 258},
                                HeightCase{QLPopUpButton::kFontList, texts({"Sans", "Serif"}), 44}}) {
        QLPopUpButton b(&host);
        b.resize(120, 22);
        b.setDataSource(c.entries, c.type, 0);
        EXPECT_EQ(b.calculateWindowSize().height(), c.height) << c.type;
    }
}

TEST_F(PopUp, FontListsAre545WideOrTheApplicationsFontWindowSize)
{
    button->setDataSource(texts({"Sans", "Serif"}), QLPopUpButton::kFontList, 0);
    EXPECT_EQ(button->calculateWindowSize().width(), 545);
    QLPopUpButton prescribed(&host);
    // The prescribed size is set before the entries, and it replaces both the width of 545 and the
    // height derived from the rows.
    prescribed.setFontWindowSize(QSize(600, 250));
    prescribed.setDataSource(texts({"Sans"}), QLPopUpButton::kFontList, 0);
    EXPECT_EQ(prescribed.windowSize(), QSize(600, 250));
}

struct PlacementCase {
    const char* name;
    QRect button;
    QRect list;
};

TEST(PopUpPlacement, AboveTheButtonBelowItAtTheTopAndInsideTheRightEdge)
{
    const QSize size(200, 100);
    const platform::Screen second(QRectF(1440, 0, 1280, 1024), QRectF(1440, 0, 1280, 1000));
    // A gap of 10 separates list and button. In the middle the top is 500 - 10 - 100 = 390. Near
    // the top of the screen that sum would be negative, so the list goes below, at 10 + 22 + 10 =
    // 42. At the right edge 1350 + 200 would pass 1440, so the left side moves back to 1240.
    for (const PlacementCase& c : {
             PlacementCase{"middle", QRect(300, 500, 120, 22), QRect(300, 390, 200, 100)},
             PlacementCase{"top", QRect(300, 10, 120, 22), QRect(300, 42, 200, 100)},
             PlacementCase{"right edge", QRect(1350, 500, 120, 22), QRect(1240, 390, 200, 100)},
         })
        EXPECT_EQ(QLPopUpButton::listFrameFor(kScreen, c.button, size), c.list) << c.name;
    // On a second monitor the list ends at that monitor's right edge.
    EXPECT_EQ(QLPopUpButton::listFrameFor(second, QRect(2650, 500, 120, 22), size), QRect(2520, 390, 200, 100));
}

TEST_F(PopUp, AClickOpensTheListAboveTheButtonWithTheSelectedRowHighlighted)
{
    button->setDataSource(numbered(5), QLPopUpButton::kPlainList, 2);
    NotificationRecorder recorder({kQLSubWindowVisible, kQLWindowOwnerChanged});
    open(button);
    ASSERT_TRUE(listOpen(button));
    // The order is part of the check: the list is announced as visible before the owner change is
    // posted.
    EXPECT_EQ(recorder.names(), (QStringList{kQLSubWindowVisible, kQLWindowOwnerChanged}));
    EXPECT_TRUE(recorder.posts[0].userInfo.value(kWindowVisibleKey).toBool());
    const QRect frame = button->windowController()->frame();
    EXPECT_EQ(frame.size(), QSize(button->width(), 5 * 17 + 10));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge and 10
    // more for the gap above the button.
    EXPECT_EQ(frame.bottom() + 1 + 10, button->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(table()->currentActiveRow(), 2);
    EXPECT_EQ(button->dropWindow(), button->windowController()->window());
}

TEST_F(PopUp, AClickOnTheOpenListsButtonClosesItAndSwallowsTheMouseUp)
{
    button->setDataSource(numbered(5), QLPopUpButton::kPlainList, 0);
    open(button);
    ASSERT_TRUE(listOpen(button));
    // Read after the opening click, whose release does reach the host, so that only the closing
    // click is measured.
    const int releasesBefore = host.releases;
    NotificationRecorder recorder({kQLOrderOutWindow, kQLSubWindowVisible});
    open(button);
    EXPECT_FALSE(listOpen(button));
    // Closing first orders the windows out and then reports the list as no longer visible; the
    // second post carries false under kWindowVisibleKey.
    EXPECT_EQ(recorder.names(), (QStringList{kQLOrderOutWindow, kQLSubWindowVisible}));
    EXPECT_FALSE(recorder.posts[1].userInfo.value(kWindowVisibleKey).toBool());
    EXPECT_EQ(host.releases, releasesBefore);
    EXPECT_EQ(button->dropWindow(), nullptr);
    open(button);
    EXPECT_TRUE(listOpen(button));
    // Swallowing applies to the closing click alone: the next opening click passes its release on
    // again.
    EXPECT_EQ(host.releases, releasesBefore + 1);
}

TEST_F(PopUp, OpeningOneListClosesAnotherButtons)
{
    button->setDataSource(numbered(5), QLPopUpButton::kPlainList, 0);
    other->setDataSource(numbered(3), QLPopUpButton::kPlainList, 0);
    open(button);
    open(other);
    EXPECT_FALSE(listOpen(button));
    EXPECT_EQ(button->dropWindow(), nullptr);
    EXPECT_TRUE(listOpen(other));
}

TEST_F(PopUp, AClickOnARowSelectsItClosesTheListAndSendsTheAction)
{
    button->setDataSource(numbered(5), QLPopUpButton::kPlainList, 0);
    QSignalSpy actions(button, &QLPopUpButton::action);
    open(button);
    // Moving the pointer makes row 3 the active one before the click, so highlighting and choosing
    // are checked separately.
    hover(table(), table()->rectOfRow(3).center());
    EXPECT_EQ(table()->currentActiveRow(), 3);
    QTest::mouseClick(table(), Qt::LeftButton, {}, table()->rectOfRow(3).center());
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), 3);
    EXPECT_EQ(button->title(), "Entry 3");
    EXPECT_EQ(actions.count(), 1);
    EXPECT_FALSE(listOpen(button));
    EXPECT_EQ(button->dropWindow(), nullptr);
}

// On the closed button each arrow that changes the selection sends an action: from 2, Down does
// nothing, two Ups send two actions, and the third Up stops at 0. In the open list the arrows only
// move the active row; Return then commits it and sends the third action.
TEST_F(PopUp, ArrowsPastEitherEndSendNoAction)
{
    button->setDataSource(numbered(3), QLPopUpButton::kPlainList, 2);
    QSignalSpy actions(button, &QLPopUpButton::action);
    QTest::keyClick(button, Qt::Key_Down);
    EXPECT_EQ(actions.count(), 0);
    QTest::keyClick(button, Qt::Key_Up);
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), 1);
    QTest::keyClick(button, Qt::Key_Up);
    QTest::keyClick(button, Qt::Key_Up);
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(actions.count(), 2);

    open(button);
    QTest::keyClick(table(), Qt::Key_Up);
    EXPECT_EQ(table()->currentActiveRow(), 0);
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(table()->currentActiveRow(), 2);
    EXPECT_EQ(actions.count(), 2);
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), 2);
    EXPECT_EQ(actions.count(), 3);
}

TEST_F(PopUp, ReturnWithNoRowIsIgnoredAndEscapeCloses)
{
    button->setDataSource(numbered(3), QLPopUpButton::kPlainList, 1);
    QSignalSpy actions(button, &QLPopUpButton::action);
    open(button);
    // With -1 no row is active, so Return has nothing to choose: it sends no action and leaves the
    // list open.
    table()->setCurrentActiveRow(-1);
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_EQ(actions.count(), 0);
    EXPECT_TRUE(listOpen(button));
    QTest::keyClick(table(), Qt::Key_Escape);
    EXPECT_FALSE(listOpen(button));
    // Escape leaves the earlier selection as it was.
    EXPECT_EQ(button->currentSelectedDataSourceIndex(), 1);
}

// The search text grows with each key: "t" and "ti" find Times at 1, the first match, and "tin"
// moves on to Tinos at 2. "tinx" matches nothing, so the row stays at 2, yet the x is kept in the
// search text.
TEST_F(PopUp, TypingJumpsToTheFirstEntryStartingWithTheTextInAnyCase)
{
    button->setDataSource(texts({"Arial", "Times", "Tinos", "TIMELESS", "Verdana"}), QLPopUpButton::kFontList, 0);
    open(button);
    type("t");
    EXPECT_EQ(table()->currentActiveRow(), 1);
    type("i");
    EXPECT_EQ(table()->currentActiveRow(), 1);
    type("n");
    EXPECT_EQ(table()->currentActiveRow(), 2);
    type("x");
    EXPECT_EQ(table()->currentActiveRow(), 2);
    EXPECT_EQ(table()->searchString(), "tinx");
}

TEST_F(PopUp, TheSearchStartsAfreshTwoSecondsAfterTheFirstKey)
{
    button->setDataSource(texts({"Arial", "Times", "Verdana"}), QLPopUpButton::kPlainList, 0);
    open(button);
    type("v");
    EXPECT_EQ(table()->currentActiveRow(), 2);
    // Waits for the pending reset to empty the search text. Without it the next key would make
    // "va", which matches no entry, and the row would stay at 2.
    EXPECT_TRUE(waitUntil([&] { return table()->searchString().isEmpty(); }));
    type("a");
    EXPECT_EQ(table()->currentActiveRow(), 0);
}

// A result of 4, the number of entries, means no match. "Ex" and "xylophone" are longer than the
// entries "E" and "x", so an entry shorter than the search text must not count as a match. The
// Greek search shows that ignoring case also works outside Latin letters.
TEST_F(PopUp, TheSearchTakesAnyTextWithoutReadingPastAnEntry)
{
    button->setDataSource(texts({"E", QStringLiteral("e\u0301t\u00e9"), QStringLiteral("Ελληνικά"), "x"}),
                          QLPopUpButton::kPlainList, 0);
    open(button);
    const QLPopUpTableViewController& list = *button->associatedTVC();
    EXPECT_EQ(list.findIndexInArrayForString(QStringLiteral("e\u0301")), 1);
    EXPECT_EQ(list.findIndexInArrayForString(QStringLiteral("ελλ")), 2);
    EXPECT_EQ(list.findIndexInArrayForString(QStringLiteral("Ex")), 4);
    EXPECT_EQ(list.findIndexInArrayForString(QStringLiteral("xylophone")), 4);
}

struct RowCase {
    int type;
    QVariantList entries;
    std::vector<int> heights;
};

// Line widths up to 16 keep the plain height of 17; the larger ones get their width plus 4, so 17
// gives 21 and 48 gives 52.
TEST_F(PopUp, RowHeightsOfFontPlainAndLineWidthLists)
{
    for (const RowCase& c : {RowCase{QLPopUpButton::kFontList, texts({"Sans", "Serif"}), {30, 30}},
                             RowCase{QLPopUpButton::kPlainList, texts({"a", "b"}), {17, 17}},
                             RowCase{QLPopUpButton::kLineWidthList, QVariantList{1, 16, 17, 48}, {17, 17, 21, 52}}}) {
        QLPopUpButton b(&host);
        b.resize(120, 22);
        b.setDataSource(c.entries, c.type, 0);
        QTest::mouseClick(&b, Qt::LeftButton);
        for (size_t row = 0; row < c.heights.size(); ++row)
            EXPECT_EQ(b.associatedTVC()->heightOfRow(int(row)), c.heights[row]) << c.type << " row " << row;
        // Closes this list before its button goes out of scope and the next case opens another.
        platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow);
    }
}

TEST_F(PopUp, TheRowUnderThePointerIsGreyAndLineWidthsShowGreenBars)
{
    button->setDataSource(QVariantList{2, 6, 12}, QLPopUpButton::kLineWidthList, 0);
    open(button);
    hover(table(), table()->rectOfRow(1).center());
    const QImage rows = table()->grab().toImage();
    const QRect hovered = table()->rectOfRow(1);
    // Sampled near the top right corner of the row, clear of the bar, so the background colour is
    // what gets read. The same spot in row 2, which is not under the pointer, must be white.
    EXPECT_EQ(rows.pixel(hovered.right() - 2, hovered.top() + 1), QLPopUpTableViewCell::highlightColour().rgb());
    EXPECT_EQ(rows.pixel(hovered.right() - 2, table()->rectOfRow(2).top() + 1), QColor(Qt::white).rgb());
    const QRect bar = table()->rectOfRow(2);
    // The middle of the row lies inside its 12-wide bar.
    EXPECT_EQ(rows.pixel(bar.left() + 10, bar.center().y()), qRgb(0, 102, 0));
}

TEST_F(PopUp, OnlyTheVisibleRowsArePainted)
{
    button->setDataSource(numbered(500), QLPopUpButton::kFontList, 0);
    open(button);
    table()->grab(QRect(0, 0, table()->width(), 300));
    // Font rows are 30 high, so 300 covers 10 of them; one more is allowed for a row cut by the
    // edge. Painting all 500 would fail.
    EXPECT_LE(table()->rowsPaintedLastTime(), 11);
}

// The local document counts the cancel calls, and the other overrides exist only because the
// interface demands them.
TEST_F(PopUp, OpeningCancelsTheDocumentsDelayedOrderOut)
{
    struct Document : QLControlsDocument {
        int cancels = 0;
        void acceleratorMenuDismissed() override {}
        void setActiveTool(int) override {}
        bool isWidgetToolBarActive() const override { return false; }
        void setIsDrawingState(bool) override {}
        void cancelDelayedWindowOrderOut() override { ++cancels; }
    } document;
    QLControlsDocument::setCurrentDocumentProvider([&document] { return &document; });
    button->setDataSource(numbered(3), QLPopUpButton::kPlainList, 0);
    open(button);
    // The provider refers to a local variable, so it has to be removed before the test returns, or
    // later tests would reach a destroyed document.
    QLControlsDocument::setCurrentDocumentProvider({});
    EXPECT_EQ(document.cancels, 1);
}

// Deleting a button must also destroy its list and the search reset still waiting there, or the
// reset could fire on a dead list. The button has no parent, so the unique_ptr alone decides when
// it goes.
TEST(PopUpLifetime, ASearchResetDiesWithItsList)
{
    auto button = std::make_unique<QLPopUpButton>();
    button->resize(120, 22);
    button->setDataSource(texts({"Arial"}), QLPopUpButton::kPlainList, 0);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QPointer<QObject> list = button->associatedTVC()->tableView();
    // The children present before the key press are noted, so that those added by it can be told
    // apart.
    const QObjectList before = list->children();
    QTest::sendKeyEvent(QTest::Click, button->associatedTVC()->tableView(), Qt::Key_unknown, QStringLiteral("a"),
                        Qt::NoModifier);
    // The typed key leaves a pending reset of the search, held by the list.
    QList<QPointer<QObject>> pending;
    for (QObject* child : list->children())
        if (!before.contains(child))
            pending << child;
    // With nothing pending, the final loop would pass without checking anything.
    ASSERT_FALSE(pending.isEmpty());
    button.reset();
    // No event loop runs at this point, so objects released through deleteLater() are destroyed
    // only when these events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
    for (const QPointer<QObject>& call : pending)
        EXPECT_TRUE(call.isNull());
}

}  // namespace
