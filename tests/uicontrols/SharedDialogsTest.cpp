/*
 * Checks the smaller dialog pieces: shared dialog controllers, the accessory for choosing file
 * types, writing of user defaults, the about window, start screen buttons and the progress
 * overlay. Most tests build one object, give it content or an event, and compare sizes, texts or
 * colours with fixed values. The user defaults tests instead write through one object and read
 * back through a second one on the same path in a temporary folder.
 */
#include "UiTestSupport.h"

#include "platform/UserDefaults.h"
#include "support/TempDir.h"
#include "uicontrols/QLAboutWindowController.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLOpenPanelAccessoryViewController.h"
#include "uicontrols/QLProgressBarViewController.h"
#include "uicontrols/QLSharedDialogs.h"
#include "uicontrols/QLStartScreenButtons.h"
#include "uicontrols/QLUserDefaultsAppend.h"

#include <QComboBox>
#include <QFileDialog>
#include <QProgressBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using uitest::content;

TEST(SharedDialogs, AreTwoDistinctSingletons)
{
    EXPECT_EQ(&QLSharedDialogWindowController::sharedManager(), &QLSharedDialogWindowController::sharedManager());
    EXPECT_EQ(&QLSharedWordWalletDialogController::sharedManager(), &QLSharedWordWalletDialogController::sharedManager());
    // The two controllers have different types, so both addresses are converted to QObject
    // pointers to make them comparable.
    EXPECT_NE(static_cast<QObject*>(&QLSharedDialogWindowController::sharedManager()),
              static_cast<QObject*>(&QLSharedWordWalletDialogController::sharedManager()));
}

TEST(SharedDialogs, AddThirtyNineToTheContent)
{
    auto& shared = QLSharedDialogWindowController::sharedManager();
    ASSERT_TRUE(shared.setContent(content(300, 200)));
    // The width is taken over unchanged, while the height grows from 200 to 239.
    EXPECT_EQ(shared.window()->size(), QSize(300, 239));
}

// The "SortedKeys" entry gives the order and is not listed itself, so three map entries make two
// rows, with B ahead of A. A type without patterns shows its bare name; otherwise the patterns are
// joined with semicolons, and the text ends in a space after the bracket.
TEST(OpenPanelAccessory, ListsTheSortedTypesWithTheirPatterns)
{
    QLOpenPanelAccessoryViewController accessory;
    const QVariantMap types{{QStringLiteral("A"), QStringList{QStringLiteral("x"), QStringLiteral("y")}},
                            {QStringLiteral("B"), QStringList{}},
                            {QStringLiteral("SortedKeys"), QStringList{QStringLiteral("B"), QStringLiteral("A")}}};
    accessory.setFilesTypes(types);
    QComboBox* popup = accessory.filesTypesPopup();
    ASSERT_EQ(popup->count(), 2);
    EXPECT_EQ(popup->itemText(0), QStringLiteral("B"));
    EXPECT_EQ(popup->itemText(1), QStringLiteral("A (*.x; *.y) "));
}

TEST(OpenPanelAccessory, WithoutSortedKeysListsEveryTypeAndTheDefaultOptionComesFirst)
{
    QLOpenPanelAccessoryViewController accessory;
    accessory.setShowDefaultOption(true);
    accessory.setFilesTypes({{QStringLiteral("Lesson"), QStringList{QStringLiteral("qlbk")}},
                             {QStringLiteral("Template"), QStringList{QStringLiteral("qlbt")}}});
    QComboBox* popup = accessory.filesTypesPopup();
    // Two types plus the default option make three rows. The default takes row 0, so the types
    // start at 1, in the key order of the QVariantMap.
    ASSERT_EQ(popup->count(), 3);
    EXPECT_EQ(popup->itemText(1), QStringLiteral("Lesson (*.qlbk) "));
    popup->setCurrentIndex(1);
    // The reported index counts the default option too, so Lesson is 1 and not 0.
    EXPECT_EQ(accessory.indexOfSelectedItem(), 1);
}

TEST(OpenPanelAccessory, SitsUnderANonNativePanel)
{
    QFileDialog panel;
    QLOpenPanelAccessoryViewController accessory;
    accessory.attachToPanel(&panel);
    // A native panel has no Qt widgets inside it, so the accessory can only become a child of Qt's
    // own dialog.
    EXPECT_TRUE(panel.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(panel.isAncestorOf(accessory.view()));
}

TEST(WriteToUserDefaults, ReplacesItsKeysAndKeepsTheOthersOnDisk)
{
    testsupport::TempDir folder;
    // The inner scope destroys the first object before the path is read again, so the values
    // checked below come from the file and not from its memory.
    const QString path = QString::fromStdString((folder / "Quillora.ini").string());
    {
        platform::UserDefaults defaults(path);
        defaults.setValue(QStringLiteral("dockVisible"), true);
        defaults.setValue(QStringLiteral("Other"), 1);
        defaults.synchronize();
        EXPECT_TRUE(writeToUserDefaults(defaults, {{QStringLiteral("dockVisible"), false}}));
    }
    platform::UserDefaults reread(path);
    EXPECT_FALSE(reread.boolValue(QStringLiteral("dockVisible")));
    // A false value could also come from a missing key, so this shows that the key was really
    // stored.
    EXPECT_TRUE(reread.contains(QStringLiteral("dockVisible")));
    EXPECT_EQ(reread.intValue(QStringLiteral("Other")), 1);
}

TEST(WriteToUserDefaults, WritesOnTheFirstRunToo)
{
    testsupport::TempDir folder;
    const QString path = QString::fromStdString((folder / "Quillora.ini").string());
    {
        platform::UserDefaults defaults(path);
        // There is no file at this path yet, and the test does not synchronize by itself, so the
        // value has to reach the disk without that help.
        writeToUserDefaults(defaults, {{QStringLiteral("dockVisible"), true}});
    }
    EXPECT_TRUE(platform::UserDefaults(path).boolValue(QStringLiteral("dockVisible")));
}

TEST(AboutWindow, IsExactlyAsLargeAsItsContent)
{
    QLAboutWindowController about;
    ASSERT_TRUE(about.setContent(content(400, 300)));
    // Unlike the shared dialog, this window adds nothing to the height of its content.
    EXPECT_EQ(about.window()->size(), QSize(400, 300));
}

struct IconCase {
    QSizeF icon;
    QRectF expected;
    qreal titleLeft;
};

class StartScreenIcons : public testing::TestWithParam<IconCase> {};

TEST_P(StartScreenIcons, SitFivePointsInWithTheTitleAfterThem)
{
    const QRectF cell(0, 0, 300, 48);
    const QRectF icon = QLSplashScreenButtonCell::aspectRatioForImage(GetParam().icon, cell);
    EXPECT_EQ(icon, GetParam().expected);
    EXPECT_EQ(QLSplashScreenButtonCell::titleLeft(icon.width()), GetParam().titleLeft);
}

// The 64-point icon is scaled down to the cell height of 48 and fills it from the top, so its
// title starts at 5 + 48 + 5 = 58. The 32-point icon is not enlarged: it is centred at (48 - 32) /
// 2 = 8, with the title at 5 + 32 + 5 = 42.
INSTANTIATE_TEST_SUITE_P(Sizes, StartScreenIcons,
                         testing::Values(IconCase{{64, 64}, {5, 0, 48, 48}, 58}, IconCase{{32, 32}, {5, 8, 32, 32}, 42}));

TEST(StartScreenButton, AnEmptyRecentEntryShowsTheArrowAndNoHover)
{
    QWidget window;
    auto* entry = new QLSplashScreenButton(QLSplashScreenButton::Style::RecentEntry, &window);
    entry->resize(200, 24);
    ASSERT_TRUE(uitest::showActive(&window));
    // The enter event is built and sent by hand, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(entry, &enter);
    EXPECT_EQ(entry->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(entry->isInTrackingMode());
    entry->setText(QStringLiteral("Fractions.qlbk"));
    // The same event is sent again because the hover state is decided on entering; only the text
    // has changed since the first time.
    QCoreApplication::sendEvent(entry, &enter);
    EXPECT_EQ(entry->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(entry->isInTrackingMode());
}

TEST(AboutWebLink, IsLightBlueAndGreyWhenDisabled)
{
    EXPECT_EQ(QLAboutWebLinkButton::titleColour(true), QColor::fromRgbF(49 / 255.0f, 209 / 255.0f, 247 / 255.0f));
    EXPECT_EQ(QLAboutWebLinkButton::titleColour(false), QColor::fromRgbF(0.667f, 0.667f, 0.667f));
}

TEST(ProgressBar, TheOverlayHoldsABusyIndicator)
{
    QLProgressBarViewController overlay;
    // The next check needs a real indicator, so the test stops here if there is none.
    ASSERT_NE(overlay.progressIndicator(), nullptr);
    EXPECT_TRUE(overlay.view()->isAncestorOf(overlay.progressIndicator()));
    QLProgressbarController window;
    EXPECT_NE(window.window()->findChild<QWidget*>(), nullptr);
}

}  // namespace
