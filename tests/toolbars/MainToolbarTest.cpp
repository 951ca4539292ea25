/*
 * Checks the main toolbar, the pictures of its mode buttons and the resource manager that loads
 * them. Validation asks the fake lesson about each tool and copies the answers onto the buttons,
 * but only while the toolbar is shown and has a lesson. Clicks go either to the lesson, which
 * records them in separate lists, or to a fake toolbar controller that records tags. Highlights
 * combine the selection with the toolbar which that controller reports as shown.
 */
#include "FakeToolbarDocument.h"
#include "toolbars/QLMainToolbarButton.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "platform/Precondition.h"
#include "toolbars/QLUIToolsResourceManager.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Stands in for the owner of the tool strips. It keeps the pressed tags in order of arrival, and a
// test sets shown to the toolbar that counts as open, with 0 for none.
class FakeToolbarController : public QLMainToolbarDelegate {
public:
    void showToolbarFor(QLToolbarButton* button) override { pressed.append(button->tag()); }
    int currentToolbarIdentifier() const override { return shown; }
    QList<int> pressed;
    int shown = 0;
};

class MainToolbar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window has to be shown at the end of the setup, as a hidden toolbar does not ask the
        // lesson anything.
        toolbar.setToolbarController(&controller);
        window.resize(1024, 60);
        toolbar.view()->setParent(&window);
        window.show();
    }
    QLToolbarButton* button(int tag) const { return toolbar.toolbarButtonWithTag(tag); }

    // Lesson and controller are declared before the toolbar that points to them, so both outlive
    // it.
    FakeToolbarDocument document;
    FakeToolbarController controller;
    QLMainToolbarController toolbar{&document};
    QWidget window;
};

TEST_F(MainToolbar, OneTickSetsTheFlagsAndTheChosenTools)
{
    document.disabledTags = {52, 57, 60, 62, 63};
    document.activeTags = {54};
    toolbar.validateMainToolbarItems();
    // Tags 50 to 62 are each asked once and in order. Tags 63 to 65 are not in this list, yet the
    // loop below checks their status too, with 63 disabled.
    EXPECT_EQ(document.questions, (QList<int>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62}));
    for (int tag = 50; tag <= 65; ++tag) {
        EXPECT_EQ(toolbar.itemStatus(tag), !document.disabledTags.contains(tag)) << tag;
        EXPECT_EQ(button(tag)->isEnabled(), !document.disabledTags.contains(tag)) << tag;
    }
    EXPECT_FALSE(button(kSelectToolTag)->isChecked());
    EXPECT_TRUE(button(kHandToolTag)->isChecked());
}

TEST_F(MainToolbar, AHiddenToolbarOrAClosedLessonIsNotAsked)
{
    window.hide();
    toolbar.validateMainToolbarItems();
    EXPECT_TRUE(document.questions.isEmpty());
    // Shown again before the lesson is taken away, so that the missing lesson is the only reason
    // left for not asking.
    window.show();
    toolbar.setDocument(nullptr);
    toolbar.validateMainToolbarItems();
    EXPECT_TRUE(document.questions.isEmpty());
}

TEST_F(MainToolbar, SelectAndPlaySwitchTheModeAndTheActiveLooks)
{
    // Play sets mode 1 and select sets it back to 0, and the active look moves with it. Both
    // clicks also reach the lesson as actions, 51 for play and then 50 for select.
    QTest::mouseClick(button(kPlayModeTag), Qt::LeftButton);
    EXPECT_EQ(document.mode, 1);
    EXPECT_TRUE(button(kPlayModeTag)->cell().hasActiveState());
    EXPECT_FALSE(button(kSelectToolTag)->cell().hasActiveState());
    QTest::mouseClick(button(kSelectToolTag), Qt::LeftButton);
    EXPECT_EQ(document.mode, 0);
    EXPECT_TRUE(button(kSelectToolTag)->cell().hasActiveState());
    EXPECT_TRUE(button(kSelectToolTag)->isChecked());
    EXPECT_FALSE(button(kPlayModeTag)->cell().hasActiveState());
    EXPECT_EQ(document.mainActions, (QList<int>{51, 50}));
}

TEST_F(MainToolbar, LockOnlySetsTheFlagTheOthersAreForwarded)
{
    QTest::mouseClick(button(kLockAspectRatioTag), Qt::LeftButton);
    EXPECT_TRUE(document.lockAspect);
    EXPECT_TRUE(document.mainActions.isEmpty());
    // Tags 50 and 51 are left out because the mode test covers them.
    for (int tag : {52, 54, 55, 56, 57, 58, 59, 60, 61, 62})
        QTest::mouseClick(button(tag), Qt::LeftButton);
    EXPECT_EQ(document.mainActions, (QList<int>{52, 54, 55, 56, 57, 58, 59, 60, 61, 62}));
    // The last three tags are page actions and land in a list of their own.
    for (int tag : {63, 64, 65})
        QTest::mouseClick(button(tag), Qt::LeftButton);
    EXPECT_EQ(document.pageActions, (QList<int>{63, 64, 65}));
}

TEST_F(MainToolbar, ModeButtonsGoToTheToolbarController)
{
    for (int tag = 0; tag <= 6; ++tag)
        QTest::mouseClick(button(tag), Qt::LeftButton);
    EXPECT_EQ(controller.pressed, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
}

// One case: selection is a set of bits, as in 2 | 4, and on holds the tags from 1 to 5 whose
// buttons must be checked. Tags not in it must be unchecked.
struct HighlightRow {
    int shownToolbar;
    int selection;
    int mode;
    QList<int> on;
};

TEST_F(MainToolbar, TheHighlightFollowsTheSelectionAndTheShownToolbar)
{
    const HighlightRow rows[] = {
        {2, 2, 0, {2}},     // text toolbar, text selected: both on the text button
        {2, 1, 0, {1, 2}},  // a shape moves the selection highlight to the drawing tools
        {0, 2 | 4, 0, {}},  // text and a widget: none
        {1, 2, 1, {1}},     // play mode: the shown toolbar's button only
    };
    for (const HighlightRow& row : rows) {
        // Shown toolbar and mode are set before the call, which takes both into account. With
        // toolbar 2 shown and selection 1, buttons 1 and 2 are on.
        controller.shown = row.shownToolbar;
        document.mode = row.mode;
        toolbar.highlightSelectionFor(row.selection);
        for (int tag = 1; tag <= 5; ++tag)
            EXPECT_EQ(button(tag)->isChecked(), row.on.contains(tag)) << row.selection << " tag " << tag;
        // Clears the highlight and then unchecks the buttons by hand, so that no state of one row
        // reaches the next. The mode needs no reset, as each row sets it.
        controller.shown = 0;
        toolbar.highlightSelectionFor(0);
        for (int tag = 1; tag <= 5; ++tag)
            button(tag)->setChecked(false);
    }
}

TEST_F(MainToolbar, ClosingTheToolbarReleasesItsButton)
{
    controller.shown = 1;
    toolbar.highlightSelectionFor(0);
    EXPECT_TRUE(button(1)->isChecked());
    // The controller still reports toolbar 1 here, so it is the 0 passed in that releases the
    // button.
    toolbar.setToolbarItemState(0);
    EXPECT_FALSE(button(1)->isChecked());
}

TEST_F(MainToolbar, InitializingAgainKeepsOneTimer)
{
    // Starting repeatedly must not add timers, or the lesson would be asked more than once per
    // interval. The one timer runs every 500 milliseconds, and stopPolling leaves a null pointer.
    toolbar.initializeToolbar();
    toolbar.initializeToolbar();
    toolbar.initializeToolbar();
    EXPECT_EQ(toolbar.findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(toolbar.statusTimer()->interval(), 500);
    toolbar.stopPolling();
    EXPECT_EQ(toolbar.statusTimer(), nullptr);
}

// Loads through the same shared manager as the cells do, so that both sides can hold the same
// image data.
QImage png(const char* name)
{
    return QLUIToolsResourceManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

struct CellRow {
    int tag;
    bool pressed;
    bool hover;
    const char* image;
};

TEST(MainToolbarButtonCell, ShowsThePictureOfItsTagStateAndHover)
{
    // Tags 0 and 6 have no selected picture: pressed without hover gives the plain one, and hover
    // still shows when pressed. For tag 2 pressed wins over hover, so both together give
    // TextToolSelected.
    const CellRow rows[] = {
        {0, true, false, "HubMenu"},          {0, true, true, "HubMenuOver"},
        {0, false, false, "HubMenu"},         {2, true, false, "TextToolSelected"},
        {2, true, true, "TextToolSelected"},  {2, false, true, "TextToolOver"},
        {1, false, false, "DrawingTool"},     {5, true, false, "MultimediaToolSelected"},
        {6, true, true, "ClipboardToolOver"}, {6, true, false, "ClipboardTool"},
        {4, false, true, "WidgetsToolOver"},  {3, true, false, "EffectsToolSelected"},
    };
    for (const CellRow& row : rows) {
        QLMainToolbarButtonCell cell;
        cell.setIsInTrackingMode(row.hover);
        const QImage expected = png(row.image);
        // Two null images have equal cache keys, so without this check a missing picture could
        // pass the comparison.
        ASSERT_FALSE(expected.isNull()) << row.image;
        // Equal cache keys mean shared image data, not merely equal pixels, so the manager has to
        // hand out the same picture each time.
        EXPECT_EQ(cell.imageFor(row.tag, row.pressed).cacheKey(), expected.cacheKey()) << row.image;
    }
    EXPECT_TRUE(QLMainToolbarButtonCell().imageFor(7, true).isNull());
}

TEST(ToolsResourceManager, IsSharedGivesNullForAMissingPictureAndTheKeyForAMissingText)
{
    QLUIToolsResourceManager& manager = QLUIToolsResourceManager::sharedManager();
    EXPECT_EQ(&manager, &QLUIToolsResourceManager::sharedManager());
    EXPECT_TRUE(manager.loadImageNamed(QStringLiteral("NoSuchPicture"), QStringLiteral("png")).isNull());
    EXPECT_EQ(manager.localizedStringForKey(QStringLiteral("NoSuchKey")), QStringLiteral("NoSuchKey"));
    // Leaving out the name or the type breaks a precondition and throws, whereas a name without a
    // picture gives a null image.
    EXPECT_THROW(manager.loadImageNamed(QString(), QStringLiteral("png")), platform::PreconditionFailure);
    EXPECT_THROW(manager.loadImageNamed(QStringLiteral("HubMenu"), QString()), platform::PreconditionFailure);
}

}  // namespace
