/*
 * Exercises the text toolbar against a fake document, with control passing both ways. A choice in
 * a pop-up or a button's action ends up in the document, while font and size changes made on the
 * document come back as pop-up titles and selections. Style key codes and the recent tools menu go
 * through the shared notification centre instead. The last tests check the drawer's position and
 * its toggle picture without building a toolbar.
 */
#include "FakeToolbarDocument.h"
#include "canvas/QLCanvasNotifications.h"
#include "platform/Precondition.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLToolbarButton.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The document is declared before the toolbar, which takes its address on construction, so it is
// built first and destroyed after it.
class TextToolbar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Parenting the view before the window is shown makes it appear with the window. The key
        // code test later activates this window to mark its lesson as the active one.
        toolbar.view()->setParent(&window);
        window.resize(1024, 52);
        window.show();
    }
    // The settings object is shared by the whole process, so a stored size such as 22 would
    // otherwise be loaded by the toolbar of the next test.
    void TearDown() override { QLGeneralSettingsManager::sharedManager().reset(); }
    void chooseFont(const QString& name)
    {
        QLPopUpButton* fonts = toolbar.fontPopUp();
        // A recent font is listed twice, among the recent names at the top and again in the full
        // list below. The last index picks the entry in the full list.
        fonts->selectIndex(int(fonts->popUpButtonDataSource().lastIndexOf(name)));
        toolbar.selectedFont();
    }

    FakeToolbarDocument document;
    QLTextToolbarController toolbar{&document};
    QWidget window;
};

TEST_F(TextToolbar, ASixthFontDropsTheOldestARecentOneKeepsTheOrder)
{
    const QStringList fonts = toolbar.availableFontNames();
    ASSERT_GE(fonts.size(), 7);
    // Fonts 1 to 6 are chosen in turn and the newest goes to the front, so the sixth choice pushes
    // out fonts[1].
    for (int index = 1; index <= 6; ++index)
        chooseFont(fonts[index]);
    EXPECT_EQ(toolbar.lastFiveSelectedFontNames(), (QStringList{fonts[6], fonts[5], fonts[4], fonts[3], fonts[2]}));
    EXPECT_EQ(document.fontName, fonts[6]);
    // This font is already among the five, so the order stands. The selection moves to its recent
    // entry, index 2 of 6, 5, 4, 3, 2, although it was picked from the full list.
    chooseFont(fonts[4]);
    EXPECT_EQ(toolbar.lastFiveSelectedFontNames(), (QStringList{fonts[6], fonts[5], fonts[4], fonts[3], fonts[2]}));
    EXPECT_EQ(toolbar.fontPopUp()->currentSelectedDataSourceIndex(), 2);
    EXPECT_EQ(toolbar.fontPopUp()->popUpButtonDataSource().size(), 5 + fonts.size());
}

TEST_F(TextToolbar, SizesFollowTheOwnLessonMixedShowsNothingUnknownShows18)
{
    QLPopUpButton* sizes = toolbar.fontSizePopUp();
    toolbar.setDefaultFontValues();
    // Title and selected index are separate here: -1, for mixed sizes, blanks the title while the
    // index stays at 4. A size that is not offered, such as 22, shows as 18, and 36 is offered and
    // shows as itself.
    document.setCurrentFontSize(-1);
    EXPECT_EQ(sizes->currentSelectedDataSourceIndex(), 4);
    EXPECT_EQ(sizes->title(), QString());
    document.setCurrentFontSize(22);
    EXPECT_EQ(sizes->title(), QStringLiteral("18"));
    document.setCurrentFontSize(36);
    EXPECT_EQ(sizes->title(), QStringLiteral("36"));
    // A size change in another document must not reach this toolbar, so the title keeps 36 and not
    // 72.
    FakeToolbarDocument other;
    other.setCurrentFontSize(72);
    EXPECT_EQ(sizes->title(), QStringLiteral("36"));
}

TEST_F(TextToolbar, TheLessonsFontShowsItsNameInstalledOrNot)
{
    QLPopUpButton* fonts = toolbar.fontPopUp();
    toolbar.setDefaultFontValues();
    const QString installed = toolbar.availableFontNames().last();
    document.setCurrentFontName(installed);
    EXPECT_EQ(fonts->title(), installed);
    EXPECT_EQ(fonts->entryText(fonts->currentSelectedDataSourceIndex()), installed);
    // A family that is not installed has no entry to select, so the index drops to -1, but the
    // title still shows the name.
    document.setCurrentFontName(QStringLiteral("No Such Family"));
    EXPECT_EQ(fonts->title(), QStringLiteral("No Such Family"));
    EXPECT_EQ(fonts->currentSelectedDataSourceIndex(), -1);
}

TEST_F(TextToolbar, ASizeNotOfferedLoadsAsTheFirstEntry)
{
    QLGeneralSettingsManager::sharedManager().setFontSize(22);
    // The stored size is read while the toolbar is built, so a second toolbar is needed after the
    // setting changes. A stored 22 falls back to entry 0, which is 10, unlike a 22 coming from the
    // document, which shows as 18.
    QLTextToolbarController loaded(&document);
    EXPECT_EQ(loaded.fontSizePopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(loaded.fontSizePopUp()->title(), QStringLiteral("10"));
}

TEST_F(TextToolbar, ItsOwnSizeChoiceIsNotEchoed)
{
    toolbar.setDefaultFontValues();
    QLPopUpButton* sizes = toolbar.fontSizePopUp();
    sizes->selectIndex(6);
    // This title is a marker: if the toolbar reacted to the change it makes itself, the title
    // would be rewritten as a size. The document still receives 24, the size at index 6.
    sizes->setTitle(QStringLiteral("typed"));
    toolbar.selectedFontSize();
    EXPECT_EQ(document.fontSize, 24);
    EXPECT_EQ(sizes->title(), QStringLiteral("typed"));
}

TEST_F(TextToolbar, KeyCodesToggleTheStylesOnlyInTheActiveLessonWindow)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& centre = platform::NotificationCenter::defaultCenter();
    // The first three codes give bold, italic and underline in that order; 5 matches no style and
    // adds no action.
    for (int code : {11, 34, 32, 5})
        centre.post(kKeyDownCmdBoldItalicUnderline, nullptr, {{kNotificationObjectKey, code}});
    EXPECT_EQ(document.textActions, (QList<int>{kBoldTag, kItalicTag, kUnderlineTag}));
    EXPECT_TRUE(toolbar.toolbarButtonWithTag(kBoldTag)->isChecked());

    FakeToolbarDocument other;
    QLTextToolbarController background(&other);
    QWidget otherWindow;
    background.view()->setParent(&otherWindow);
    otherWindow.show();
    // Showing a second window can take the activation away, so the first window is activated again
    // and waited for before the next post.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    centre.post(kKeyDownCmdBoldItalicUnderline, nullptr, {{QStringLiteral("keyCode"), 11}});
    EXPECT_TRUE(other.textActions.isEmpty());
    EXPECT_EQ(document.textActions.size(), 4);
}

TEST_F(TextToolbar, EveryTagButTheTextToolsAndTheStylesFeedsTheRecentTools)
{
    QList<int> posted;
    // Both callbacks write to locals by reference, so neither may be called once this test has
    // returned.
    auto watch = platform::NotificationCenter::defaultCenter().addObserver(
        kUpdateRecentTextToolbarMenu, nullptr,
        [&posted](const platform::Notification& note) { posted.append(note.userInfo.value(kNotificationObjectKey).toInt()); });
    int closed = 0;
    auto drawer = platform::NotificationCenter::defaultCenter().addObserver(
        kChangeTextToolPopUpButtonImageToClose, nullptr, [&closed](const platform::Notification&) { ++closed; });
    for (int tag : {3000, 3010, 3011, 3012, 3013, 3024, 3029, 3050, 3052, 3055, 3056, 3058}) {
        QLToolbarButton* button = toolbar.toolbarButtonWithTag(tag);
        ASSERT_NE(button, nullptr) << tag;
        toolbar.performAction(button);
    }
    toolbar.toolsWindow().orderOut();
    // The tags split four ways: 3010 to 3012 reach the document but not the recent tools, 3013
    // reaches the recent tools but not the document, 3000 reaches neither, and the rest reach
    // both.
    EXPECT_EQ(posted, (QList<int>{3013, 3024, 3029, 3050, 3052, 3055, 3056, 3058}));
    EXPECT_EQ(closed, 4);
    EXPECT_EQ(document.textActions, (QList<int>{3010, 3011, 3012, 3024, 3029, 3050, 3052, 3055, 3056, 3058}));
    // A tag that performAction does not know raises an assertion failure instead of being ignored,
    // so a new button needs its tag handled there.
    QLToolbarButton odd;
    odd.setTag(3030);
    EXPECT_THROW(toolbar.performAction(&odd), platform::AssertionFailure);
}

TEST_F(TextToolbar, TheFontListLeavesOutTheKeyboardFamily)
{
    // The fixed list makes this check independent of the fonts installed on the machine; the next
    // one looks at the real list.
    EXPECT_EQ(QLTextToolbarController::availableFontFamilyNames({"Arial", ".Keyboard", "Times"}),
              (QStringList{"Arial", "Times"}));
    EXPECT_FALSE(toolbar.availableFontNames().contains(QStringLiteral(".Keyboard")));
}

TEST_F(TextToolbar, PalettesAreValidatedAndChosenToolsGoToTheLesson)
{
    document.disabledTags = {kNoBulletsTag};
    document.activeTags = {kRoundBulletsTag};
    // Opening the palette asks the document about each item: the active tag gives items[2] state
    // 1, and the disabled tag turns items[4] off. Opening it sends no text action, so the later
    // choice of items[1] is the single one recorded.
    toolbar.performAction(toolbar.toolbarButtonWithTag(kBulletsPaletteTag));
    const QLToolsItems& items = toolbar.listToolViewController().toolsList();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[2]->state(), 1);
    EXPECT_FALSE(items[4]->isEnabled());
    toolbar.didSelectTool(items[1].get(), nullptr);
    EXPECT_EQ(document.textActions, QList<int>{kDottedBulletsTag});
}

TEST_F(TextToolbar, PollingDisablesAndReleasesBoldAndFollowsTheAlignment)
{
    toolbar.toolbarButtonWithTag(kBoldTag)->setChecked(true);
    toolbar.toolbarButtonWithTag(kUnderlineTag)->setChecked(true);
    // Both buttons start checked and both tags are disabled, yet the validation pass unchecks bold
    // alone; underline keeps its checked state.
    document.disabledTags = {kBoldTag, kUnderlineTag};
    document.alignment = kTextAlignRightTag;
    toolbar.validateTextToolbarItems();
    EXPECT_FALSE(toolbar.status(kBoldTag));
    EXPECT_FALSE(toolbar.toolbarButtonWithTag(kBoldTag)->isChecked());
    EXPECT_TRUE(toolbar.toolbarButtonWithTag(kUnderlineTag)->isChecked());
    // The expected icon is composed by hand: the alignment picture first, then the header picture
    // over it. Size, format, smoothing and drawing order all matter, because the images are
    // compared pixel by pixel.
    QImage expected(32, 32, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    painter.drawImage(QRectF(0, 0, 32, 32), resources.loadImageNamed(QStringLiteral("TextRightAlignment"), QStringLiteral("png")));
    painter.drawImage(QRectF(0, 0, 32, 32), resources.loadImageNamed(QStringLiteral("PageCountHeader"), QStringLiteral("png")));
    painter.end();
    EXPECT_EQ(toolbar.textAlignmentIcon(), expected);
}

TEST(TextDrawer, OpensBelowOrBesideItsToggle)
{
    const QRect toggle(500, 100, 36, 36);
    const QSize drawer(300, 44);
    // With 1 the drawer starts at y 137, one past the toggle's 100 + 36; with 0 it ends at 102,
    // two past the toggle's top of 100; 3 gives no frame. When the last argument is true, x is
    // 518, the middle of the toggle: 500 + 18.
    EXPECT_EQ(QLTextDrawer::drawerFrameFor(toggle, drawer, 1, false), QRect(500 - 297, 137, 300, 44));
    EXPECT_EQ(QLTextDrawer::drawerFrameFor(toggle, drawer, 1, true), QRect(518, 137, 300, 44));
    EXPECT_EQ(QLTextDrawer::drawerFrameFor(toggle, drawer, 0, false), QRect(500 - 303, 102 - 44, 300, 44));
    EXPECT_EQ(QLTextDrawer::drawerFrameFor(toggle, drawer, 3, false), std::nullopt);
}

TEST(TextDrawer, AnOpenToggleShowsItsOpenPictureCentred)
{
    QLToolbarDrawerCell cell;
    const QImage open = cell.stateImage(true);
    ASSERT_FALSE(open.isNull());
    // The picture keeps its own size and the margin is split evenly. Dividing by 2.0 keeps half
    // pixels: a width of 35 would give 0.5.
    EXPECT_EQ(cell.stateImageRect(QRectF(0, 0, 36, 36), true),
              QRectF((36 - open.width()) / 2.0, (36 - open.height()) / 2.0, open.width(), open.height()));
    EXPECT_NE(cell.stateImage(false).cacheKey(), open.cacheKey());
}

}  // namespace
