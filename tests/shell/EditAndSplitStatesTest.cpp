/*
 * Checks how a lesson moves through its pages in the edit mode and in split screen, and what the
 * views, page controls and badges show after each move. Tests drive the lesson by keys, toolbar
 * controls, hot keys or a view becoming active, then compare the renderer's active page with the
 * state's index and the drawings in the left and right canvas views. Controls are known by tag: 63
 * goes back, 64 shows the current page and 65 goes on. On the last page performPageAction with 65
 * adds a page, while showNextPage and the hot key do not.
 */
#include "ViewModeFixture.h"

#include "canvas/QLContainerView.h"
#include "factory/QLPageFactory.h"
#include "platform/LocalizedString.h"
#include "platform/UserDefaults.h"
#include "support/AlertScript.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLToolbarButton.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using viewmodes::PostCounter;

class PageStates : public viewmodes::ViewModeTest {
protected:
    // Makes a button without a parent that carries just a tag; the toolbars choose the action from
    // the tag and write image and tool tip onto the button. The caller owns it.
    static std::unique_ptr<QLToolbarButton> control(int tag)
    {
        auto button = std::make_unique<QLToolbarButton>();
        button->setTag(tag);
        return button;
    }
    // Validation leaves the image's name in a dynamic property, so tests can compare names instead
    // of pixels. The text is empty if the property was not set.
    static QString imageOf(const QAbstractButton& button)
    {
        return button.property(QLEditingState::kPageControlImageProperty).toString();
    }
    // Gives the zero-based index of the page a view shows, or -1 for a view without a drawing,
    // which pair then prints as 0.
    static int indexOf(const QLUDocument& lesson, const QLCanvasView* view)
    {
        return view->drawing() != nullptr ? int(lesson.canvasRenderer()->indexOfPage(view->drawing())) : -1;
    }
    // "1/2 left": the pages shown left and right (numbered from 1) and the active view.
    static QString pair(const QLUDocument& lesson)
    {
        const QLLessonWindow& window = lesson.lessonWindow();
        const int active = int(lesson.canvasRenderer()->indexOfActivePage());
        // The right view is taken as active whenever the left one is not, so the check below
        // compares the renderer's active page with the page in the view chosen here.
        const bool left = window.canvasView()->isPageActive();
        EXPECT_EQ(active, indexOf(lesson, left ? window.canvasView() : window.canvasViewRight()));
        // Indexes 1 and 2 with the left view inactive give "2/3 right".
        return QStringLiteral("%1/%2 %3")
            .arg(indexOf(lesson, window.canvasView()) + 1)
            .arg(indexOf(lesson, window.canvasViewRight()) + 1)
            .arg(left ? QStringLiteral("left") : QStringLiteral("right"));
    }
};

TEST_F(PageStates, PageKeysOnTheCanvasMoveBetweenPagesInTheEditMode)
{
    QLUDocument* lesson = lessonWithPages(4);
    struct Press {
        Qt::Key key;
        // Zero-based index expected after the key. Each row starts where the one before it ended,
        // so their order matters.
        int page;
    };
    // Page Down on the last page and Page Up on the first stay put.
    const Press presses[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_End, 3},
                             {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2},   {Qt::Key_Home, 0},
                             {Qt::Key_PageUp, 0},   {Qt::Key_End, 3}};
    for (const Press& press : presses) {
        QKeyEvent event(QEvent::KeyPress, press.key, Qt::NoModifier);
        // sendEvent delivers straight to the canvas view and returns when it is handled, so no
        // focus is needed and the results can be checked at once.
        QCoreApplication::sendEvent(lesson->lessonWindow().canvasView(), &event);
        EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), press.page) << press.key;
        EXPECT_EQ(lesson->stateMachine()->editState()->currentIndex(), press.page);
        EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());
    }
    // Turning pages must neither add one nor mark the lesson as edited.
    EXPECT_EQ(lesson->pagesInDocument(), 4);
    EXPECT_FALSE(lesson->isDocumentEdited());
}

TEST_F(PageStates, EditPreviousIsDisabledOnTheFirstPageAndNextAddsOnTheLast)
{
    QLUDocument* lesson = lessonWithPages(3);
    QLEditState& edit = *lesson->stateMachine()->editState();
    auto previous = control(63);
    auto next = control(65);
    // Validation does more than answer yes or no: it also sets the control's image and tool tip,
    // so it has to run before those are read.
    EXPECT_FALSE(lesson->toolbars().validatePageControl(previous.get()));
    EXPECT_TRUE(lesson->toolbars().validatePageControl(next.get()));
    EXPECT_EQ(imageOf(*next), QStringLiteral("Next.png"));
    EXPECT_EQ(next->toolTip(), platform::localizedString(QStringLiteral("MAINTOOL_BAR_NEXT_PAGE")));
    EXPECT_EQ(previous->toolTip(), platform::localizedString(QStringLiteral("MAINTOOL_BAR_PREV_PAGE")));

    lesson->toolbars().performPageAction(next.get());
    EXPECT_EQ(edit.currentIndex(), 1);
    EXPECT_TRUE(lesson->toolbars().validatePageControl(previous.get()));
    lesson->toolbars().performPageAction(next.get());
    EXPECT_EQ(edit.currentIndex(), 2);
    // The control still carries what the last validation wrote, so it is validated again on the
    // last page before its image is read.
    EXPECT_TRUE(lesson->toolbars().validatePageControl(next.get()));
    EXPECT_EQ(imageOf(*next), QStringLiteral("NewPage.png"));
    EXPECT_EQ(next->toolTip(), platform::localizedString(QStringLiteral("MAINTOOL_BAR_ADD_PAGE")));
    EXPECT_FALSE(lesson->isDocumentEdited());

    // The next-page hot key on the last page adds nothing.
    lesson->toolbars().sendPageActionWithPage(65);
    EXPECT_EQ(lesson->pagesInDocument(), 3);

    // The tool is set on page index 2 alone. The page added next starts with tool 50, and going
    // back brings 2003 again, which shows that the active tool follows the page.
    lesson->canvasRenderer()->activeCanvasPage()->setActiveTool(2003);
    lesson->toolbars().performPageAction(next.get());
    EXPECT_EQ(lesson->pagesInDocument(), 4);
    EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 3);
    EXPECT_EQ(edit.currentIndex(), 3);
    EXPECT_EQ(edit.pageCount(), 4);
    EXPECT_EQ(lesson->activeTool(), 50u);
    EXPECT_EQ(lesson->canvasRenderer()->activeCanvasPage()->activeTool(), 50u);
    EXPECT_TRUE(lesson->isDocumentEdited());
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());

    lesson->toolbars().performPageAction(previous.get());
    EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 2);
    // The lesson's tool was 50 on the new page; it is now taken from the page returned to.
    EXPECT_EQ(lesson->activeTool(), 2003u);
}

TEST_F(PageStates, AtTwoHundredPagesTheLimitAlertShowsAndNothingIsAdded)
{
    QLUDocument* lesson = lessonWithPages(1);
    QLDocumentRenderer* renderer = lesson->canvasRenderer();
    // Pages are appended through the renderer because this way does not mark the lesson as edited,
    // which the check after the alert relies on.
    while (renderer->pageCount() < 200)
        renderer->insertPages({QLPageFactory::pageWithToolLayer(QSizeF(100, 75))}, {renderer->pageCount()});
    renderer->setActiveCanvasPage(renderer->pageAtIndex(199));
    // Pages and active page were changed directly on the renderer, so the edit state is set again
    // before its control is used.
    lesson->stateMachine()->setCurrentState(lesson->stateMachine()->editState());
    testsupport::AlertScript alerts;
    auto next = control(65);
    lesson->toolbars().performPageAction(next.get());
    // A fatal check, because first() below needs at least one recorded alert.
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_TRUE(alerts.shown().first().texts.contains(platform::localizedString(QStringLiteral("PAGE_LIMIT_STR"))));
    // Had the lookup returned the bare key, the check above would pass with an untranslated text;
    // this one rules that out.
    EXPECT_FALSE(alerts.shown().first().texts.contains(QStringLiteral("PAGE_LIMIT_STR")));
    EXPECT_EQ(lesson->pagesInDocument(), 200);
    EXPECT_FALSE(lesson->isDocumentEdited());

    lesson->viewModes().viewSplitMode();
    lesson->toolbars().performPageAction(next.get());
    // The count includes the edit mode's alert: split screen has added one of its own.
    EXPECT_EQ(alerts.shown().size(), 2);
    EXPECT_EQ(lesson->pagesInDocument(), 200);
}

TEST_F(PageStates, TheEditBadgeTurnsSmallerFromTheHundredthIndex)
{
    QLUDocument* lesson = lessonWithPages(1);
    QLEditState& edit = *lesson->stateMachine()->editState();
    edit.setCurrentIndex(0);
    EXPECT_EQ(edit.createImage(), QLEditingState::badgeImage(QStringLiteral("1"), 16));
    // The index counts from 0 and the badge from 1, so index 99 still gives "100" at 16 points,
    // and index 100 gives "101" at 12.
    edit.setCurrentIndex(99);
    EXPECT_EQ(edit.createImage(), QLEditingState::badgeImage(QStringLiteral("100"), 16));
    edit.setCurrentIndex(100);
    EXPECT_EQ(edit.createImage(), QLEditingState::badgeImage(QStringLiteral("101"), 12));
    // If both sizes drew the same picture, the comparisons above would prove nothing about the
    // size.
    EXPECT_NE(QLEditingState::badgeImage(QStringLiteral("101"), 12), QLEditingState::badgeImage(QStringLiteral("101"), 16));
    EXPECT_EQ(edit.createImage().size(), QSize(32, 32));

    // The current-page control takes the badge once per update.
    auto badge = control(64);
    edit.setNeedsImageUpdate(true);
    EXPECT_TRUE(lesson->toolbars().validatePageControl(badge.get()));
    // Validating the control uses up the request, so the badge is not made again until the flag is
    // set once more.
    EXPECT_FALSE(edit.needsImageUpdate());
    EXPECT_FALSE(badge->cell().image().isNull());
}

TEST_F(PageStates, WithTheRightViewActiveTheEditStateShowsItAlone)
{
    QLUDocument* lesson = lessonWithPages(3);
    lesson->viewModes().viewSplitMode();
    // From "1/2 left" the first step moves the pair to 2/3; the second finds no further pair and
    // moves the active side to the right.
    lesson->toolbars().showNextPage(nullptr);
    lesson->toolbars().showNextPage(nullptr);
    ASSERT_EQ(pair(*lesson), QStringLiteral("2/3 right"));
    lesson->viewModes().viewEditMode();
    QLCanvasView* right = lesson->lessonWindow().canvasViewRight();
    // The page stays in the right view, which now fills the edit mode, and it is the left view
    // that is emptied and hidden.
    EXPECT_EQ(right->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());
    EXPECT_EQ(right->zoomToFitType(), int(QLZoomView::kFitWhole));
    EXPECT_FALSE(right->isHidden());
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), nullptr);
    EXPECT_TRUE(lesson->lessonWindow().canvasView()->isHidden());
}

TEST_F(PageStates, SplitScreenMovesThePairAndAddsAPageAfterTheLast)
{
    QLUDocument* lesson = lessonWithPages(3);
    lesson->viewModes().viewSplitMode();
    EXPECT_EQ(pair(*lesson), QStringLiteral("1/2 left"));
    QLSplitScreenState& split = *lesson->stateMachine()->splitScreenState();
    // The badge holds both page numbers, and its three characters get 14 points.
    EXPECT_EQ(split.createImage(), QLEditingState::badgeImage(QStringLiteral("1/2"), 14));
    auto previous = control(63);
    auto next = control(65);
    EXPECT_FALSE(lesson->toolbars().validatePageControl(previous.get()));
    EXPECT_TRUE(lesson->toolbars().validatePageControl(next.get()));
    EXPECT_EQ(imageOf(*next), QStringLiteral("Next.png"));

    // While there is a further page the pair moves by one and the active side stays: 1/2 becomes
    // 2/3, both left.
    lesson->toolbars().showNextPage(next.get());
    EXPECT_EQ(pair(*lesson), QStringLiteral("2/3 left"));
    EXPECT_TRUE(lesson->toolbars().validatePageControl(previous.get()));
    // Page 3 is already on the right, so this step changes the active side and leaves the pair.
    lesson->toolbars().showNextPage(next.get());
    EXPECT_EQ(pair(*lesson), QStringLiteral("2/3 right"));
    // Moving on from the last page keeps the pair.
    lesson->toolbars().showNextPage(next.get());
    EXPECT_EQ(pair(*lesson), QStringLiteral("2/3 right"));
    lesson->toolbars().validatePageControl(next.get());
    EXPECT_EQ(imageOf(*next), QStringLiteral("NewPage.png"));
    EXPECT_EQ(next->toolTip(), platform::localizedString(QStringLiteral("MAINTOOL_BAR_ADD_PAGE")));
    EXPECT_FALSE(lesson->isDocumentEdited());

    // Here the last page is active, so the action adds page 4 and the pair becomes 3/4. The left
    // side is active, which is page 3 and not the new page.
    lesson->toolbars().performPageAction(next.get());
    EXPECT_EQ(lesson->pagesInDocument(), 4);
    EXPECT_EQ(pair(*lesson), QStringLiteral("3/4 left"));
    EXPECT_TRUE(lesson->isDocumentEdited());
    EXPECT_FALSE(lesson->isDrawingState());
}

TEST_F(PageStates, SplitScreenPreviousFromTheRightGoesBackToTheFirstPair)
{
    QLUDocument* lesson = lessonWithPages(3);
    // The last of three pages has no page after it to pair with, so split screen shows 2/3 with
    // the right side active.
    lesson->canvasRenderer()->setActiveCanvasPage(lesson->canvasRenderer()->pageAtIndex(2));
    lesson->viewModes().viewSplitMode();
    EXPECT_EQ(pair(*lesson), QStringLiteral("2/3 right"));
    auto previous = control(63);
    // Going back is not the mirror of going on: it skips "2/3 left" and moves the pair and the
    // active side in one step.
    lesson->toolbars().performPageAction(previous.get());
    EXPECT_EQ(pair(*lesson), QStringLiteral("1/2 left"));
    // The previous-page hot key on the first pair changes nothing.
    lesson->toolbars().sendPageActionWithPage(63);
    EXPECT_EQ(pair(*lesson), QStringLiteral("1/2 left"));
}

TEST_F(PageStates, SplitBadgesShrinkWithTheirText)
{
    const std::pair<const char*, int> rows[] = {{"1/2", 14}, {"9/10", 13}, {"10/11", 10}, {"99/100", 7}};
    for (auto [text, size] : rows)
        EXPECT_EQ(QLSplitScreenState::badgePointSize(int(qstrlen(text))), size) << text;

    QLUDocument* lesson = lessonWithPages(11);
    // Index 8 is page 9, so the pair reads "9/10"; one step on, "10/11" is a character longer and
    // drops to 10 points.
    lesson->canvasRenderer()->setActiveCanvasPage(lesson->canvasRenderer()->pageAtIndex(8));
    lesson->viewModes().viewSplitMode();
    QLSplitScreenState& split = *lesson->stateMachine()->splitScreenState();
    EXPECT_EQ(split.createImage(), QLEditingState::badgeImage(QStringLiteral("9/10"), 13));
    lesson->toolbars().showNextPage(nullptr);
    EXPECT_EQ(split.createImage(), QLEditingState::badgeImage(QStringLiteral("10/11"), 10));
}

TEST_F(PageStates, AClickInTheRightViewMakesItsPageActiveWithItsTool)
{
    QLUDocument* lesson = lessonWithPages(3);
    lesson->viewModes().viewSplitMode();
    QLCanvasView* right = lesson->lessonWindow().canvasViewRight();
    // Tool and drawing state are put on the page in the right view while the left one is active,
    // so the lesson can only get them by switching.
    right->drawing()->setActiveTool(2005);
    right->drawing()->setIsDrawingState(true);
    // Created after the setup so that it counts just the notification sent by the switch.
    PostCounter tools(QStringLiteral("ToolBarSlectionToolIsChanged"));
    // Stands in for the click: the view is marked active first, then the lesson is told to take
    // that view's page.
    right->setIsPageActive(true);
    lesson->switchToActiveCanvasPage(right);
    EXPECT_EQ(lesson->canvasRenderer()->activeCanvasPage().get(), right->drawing());
    EXPECT_FALSE(lesson->lessonWindow().canvasView()->isPageActive());
    EXPECT_EQ(lesson->activeTool(), 2005u);
    EXPECT_TRUE(lesson->isDrawingState());
    EXPECT_EQ(tools.count, 1);
    EXPECT_EQ(tools.userInfo.value(kNotificationObjectKey).toInt(), 2005);
    EXPECT_EQ(pair(*lesson), QStringLiteral("1/2 right"));
}

TEST_F(PageStates, LeavingSplitScreenEmptiesTheInactiveViewAndGivesBackTheButtonsStrip)
{
    QLUDocument* lesson = lessonWithPages(3);
    QWidget* scroll = lesson->lessonWindow().canvasScrollView();
    QWidget* button = lesson->lessonWindow().sidePanelButton();
    const QRect beside = scroll->geometry();
    // QRect::right() is the last column inside the button, so the canvas area starts one column
    // further.
    EXPECT_EQ(beside.x(), button->geometry().right() + 1);
    lesson->viewModes().viewSplitMode();
    // Split screen uses the whole parent, including the strip beside the side panel button.
    EXPECT_EQ(scroll->geometry(), scroll->parentWidget()->rect());
    QLCanvasView* right = lesson->lessonWindow().canvasViewRight();
    ASSERT_NE(right->drawing(), nullptr);
    lesson->viewModes().viewEditMode();
    EXPECT_EQ(right->drawing(), nullptr);
    // Either no container widget is left or it holds no children; both count as emptied.
    EXPECT_TRUE(right->containerViewWidget() == nullptr || right->containerViewWidget()->children().isEmpty());
    EXPECT_EQ(scroll->geometry(), beside);
}

TEST_F(PageStates, TheCanvasAreaLiesBesideTheButtonOnTheReadingSide)
{
    const QRect bounds(0, 0, 1000, 600);
    // The button is 16 wide, so 1000 - 16 = 984 remain. The area starts at 16 with the button on
    // the left and at 0 with it on the right, and keeps the full height although the button is
    // just 48 high.
    EXPECT_EQ(QLSplitScreenState::frameBesideButton(bounds, QRect(0, 276, 16, 48), false), QRect(16, 0, 984, 600));
    EXPECT_EQ(QLSplitScreenState::frameBesideButton(bounds, QRect(984, 276, 16, 48), true), QRect(0, 0, 984, 600));
}

TEST_F(PageStates, SplitScreenOfOnePageShowsItLeftAndHidesTheRightView)
{
    QLUDocument* lesson = lessonWithPages(1);
    lesson->viewModes().viewSplitMode();
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());
    EXPECT_TRUE(lesson->lessonWindow().canvasView()->isPageActive());
    EXPECT_EQ(lesson->lessonWindow().canvasViewRight()->drawing(), nullptr);
    EXPECT_TRUE(lesson->lessonWindow().canvasViewRight()->isHidden());
    EXPECT_EQ(lesson->stateMachine()->splitScreenState()->leftIndex(), 0);
    // With one page there is nowhere to go: neither direction adds a page or fills the right view.
    lesson->toolbars().showNextPage(nullptr);
    lesson->toolbars().showPreviousPage(nullptr);
    EXPECT_EQ(lesson->pagesInDocument(), 1);
    EXPECT_EQ(lesson->lessonWindow().canvasViewRight()->drawing(), nullptr);
}

}  // namespace
