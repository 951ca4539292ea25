/*
 * Checks the strip of recently used text tools: which five tools it shows, when a newly used one
 * enters, and how the list is stored and restored. The tests build whole text toolbars over a fake
 * document, act by a press, a click or a posted notification, then read the strip's tags and the
 * stored list. That list lives in the shared user defaults, which outlast a toolbar, so the
 * fixture clears it before and after a test.
 */
#include "FakeToolbarDocument.h"
#include "platform/Delayed.h"
#include "platform/UserDefaults.h"
#include "support/WaitFor.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLPulseBorderView.h"
#include "toolbars/QLRecentTextToolsController.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLToolbarButton.h"

#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Tags = QList<int>;

// The tags a strip shows when nothing is stored, in order 3050, 3052, 3054, 3055, 3056, as the
// filled gaps in the restore table below show.
const Tags kOwn(QLRecentTextToolsController::kOwnTags.begin(), QLRecentTextToolsController::kOwnTags.end());

class RecentTextTools : public ::testing::Test {
protected:
    // A list left behind by an earlier run would change the starting tools and break the tests
    // that expect kOwn.
    void SetUp() override { platform::UserDefaults::standard().remove(kRecentTools); }
    void TearDown() override
    {
        platform::UserDefaults::standard().remove(kRecentTools);
        // The settings manager is one shared object, so a value set through a toolbar would
        // otherwise reach the next test.
        QLGeneralSettingsManager::sharedManager().reset();
    }

    // A text toolbar of its own lesson, shown in a window.
    struct Shown {
        // The body runs once all three members exist. They are destroyed in reverse order: the
        // window with the view it has become the parent of, then the toolbar, then the document
        // the toolbar points to.
        Shown()
        {
            toolbar.view()->setParent(&window);
            window.resize(1024, 52);
            window.show();
        }
        QLRecentTextToolsController& strip() { return toolbar.recentTextToolsController(); }
        // Runs the action with the tool's own toolbar button as the sender, without a mouse event
        // and without touching the strip's buttons.
        void press(int tag) { toolbar.performAction(toolbar.toolbarButtonWithTag(tag)); }

        FakeToolbarDocument document;
        QLTextToolbarController toolbar{&document};
        QWidget window;
    };

    static void store(const QVariantList& tags) { platform::UserDefaults::standard().setValue(kRecentTools, tags); }
    static QVariantList stored() { return QLRecentTextToolsController::getRecentTextTools(); }
};

TEST_F(RecentTextTools, AToolAlreadyInTheStripNeitherMovesNorStores)
{
    Shown lesson;
    EXPECT_EQ(lesson.strip().currentTags(), kOwn);
    lesson.press(kWordBuilderTag);
    EXPECT_EQ(lesson.strip().currentTags(), kOwn);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(lesson.strip().pulseBorder().isVisible());
}

// The new tool goes to the front, the first four move one place back and the old fifth, 3056,
// falls out.
TEST_F(RecentTextTools, ASixthToolDropsTheFifthStoresTheListAndPulsesForSixSeconds)
{
    Shown lesson;
    lesson.press(kSpellingTag);
    const Tags expected{kSpellingTag, kClozeTag, kWordWalletTag, kReadWithMeTag, kWordBuilderTag};
    EXPECT_EQ(lesson.strip().currentTags(), expected);
    EXPECT_EQ(stored(), QVariantList(expected.begin(), expected.end()));
    const QLToolbarButton* first = lesson.strip().buttonAt(0);
    EXPECT_EQ(first->toolTip(), lesson.toolbar.toolbarButtonWithTag(kSpellingTag)->toolTip());
    // Without this check two null pictures would compare equal below.
    EXPECT_FALSE(lesson.toolbar.pictureForTag(kSpellingTag).isNull());
    EXPECT_EQ(first->cell().image(), lesson.toolbar.pictureForTag(kSpellingTag));

    const QLPulseBorderView& border = lesson.strip().pulseBorder();
    EXPECT_TRUE(border.isVisible());
    EXPECT_EQ(border.geometry(), first->geometry());
    EXPECT_DOUBLE_EQ(border.borderWidth(), QLRecentTextToolsController::kFirstPulseWidth);
    QList<double> steps;
    double brightestBloom = 0.0;
    // A toggle each second and the border's end with the last one.
    std::vector<double> pulses;
    for (const platform::PendingCall& call : platform::pendingCalls(&lesson.strip()))
        if (call.key == u"pulse")
            pulses.push_back(call.seconds);
    // Six toggles at seconds 1 to 6 and the end of the border, also at 6. They are collected
    // before the wait below, while all of them are still pending.
    EXPECT_EQ(pulses, (std::vector<double>{1, 2, 3, 4, 5, 6, 6}));
    ASSERT_TRUE(waitFor(
        [&] {
            // A width is noted only when it changed. Both sides get 1 added because qFuzzyCompare
            // does not work with a value of 0, which the last width is.
            if (steps.isEmpty() || !qFuzzyCompare(steps.last() + 1, border.borderWidth() + 1))
                steps << border.borderWidth();
            brightestBloom = std::max(brightestBloom, border.bloomIntensity());
            return border.borderWidth() == 0.0;
        },
        8000));
    EXPECT_FALSE(border.isVisible());
    // The white border's bloom swells towards 2 and is gone with the border.
    EXPECT_GT(brightestBloom, 1.5);
    EXPECT_LE(brightestBloom, QLPulseBorderView::kMaximumBloom);
    EXPECT_EQ(border.bloomIntensity(), 0.0);
    EXPECT_EQ(QLPulseBorderView::kColour, QColor(Qt::white));
    // Each second the border turns thin (0.3) or thick (1.0), in turn.
    ASSERT_GE(steps.size(), 3);
    // The first entry is the starting width and the last is 0, so neither has to be 0.3 or 1.0.
    // Index 1 is not compared with its predecessor, which is that starting width.
    for (qsizetype index = 1; index + 1 < steps.size(); ++index) {
        EXPECT_TRUE(qFuzzyCompare(steps[index], 0.3) || qFuzzyCompare(steps[index], 1.0)) << steps[index];
        if (index > 1)
            EXPECT_FALSE(qFuzzyCompare(steps[index], steps[index - 1]));
    }
}

TEST_F(RecentTextTools, ThePaletteAndStyleButtonsAndUnknownTagsNeverEnter)
{
    Shown lesson;
    for (int tag : {kBoldTag, kItalicTag, kUnderlineTag})
        lesson.press(tag);
    // Posting the notification goes round the toolbar's press and offers the tag straight to the
    // strip, which has to turn it down itself. The casts give the braced list the single element
    // type the loop needs.
    for (int tag : {int(kTextToolsPaletteTag), int(kBoldTag), int(kItalicTag), int(kUnderlineTag), int(kTextBoxTag),
                    int(kTextAlignLeftTag), 9999})
        platform::NotificationCenter::defaultCenter().post(kUpdateRecentTextToolbarMenu, nullptr,
                                                           {{kNotificationObjectKey, tag}});
    EXPECT_EQ(lesson.strip().currentTags(), kOwn);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(RecentTextTools, AStoredListInAnotherOrderRestoresEveryPosition)
{
    const Tags order{kPlaceValueCardsTag, kSpellingTag, kClozeTag, kAlignmentPaletteTag, kSymbolBankTag};
    // Stored before the toolbar is built, since nothing later in the test tells the strip to read
    // the defaults again.
    store(QVariantList(order.begin(), order.end()));
    Shown lesson;
    EXPECT_EQ(lesson.strip().currentTags(), order);
    for (int position = 0; position < order.size(); ++position)
        EXPECT_EQ(lesson.strip().buttonAt(position)->toolTip(), lesson.toolbar.toolbarButtonWithTag(order[position])->toolTip());
}

// Good entries come first in their stored order, then the strip's own tools that are not there yet
// fill it up to five. The texts "3024" and "3058" count as numbers and are followed by 3050, 3052,
// 3054; a 3052 stored three times is kept once and followed by 3050, 3054, 3055, 3056.
TEST_F(RecentTextTools, BadStoredEntriesAreDroppedAndTheGapsFilledFromTheStripsOwnTools)
{
    const struct {
        const char* name;
        QVariantList stored;
        // No value means that no list was restored, which is a different result from a list equal
        // to kOwn.
        std::optional<Tags> restored;
    } cases[] = {
        {"in order", {3024, 3013, 3025, 3029, 3057}, Tags{3024, 3013, 3025, 3029, 3057}},
        {"as stored texts", {"3024", "3058"}, Tags{3024, 3058, 3050, 3052, 3054}},
        {"not numbers", {"bold", QVariantMap(), 3.5, 3024}, Tags{3024, 3050, 3052, 3054, 3055}},
        {"cannot enter", {3000, 3010, 3001, 0, -1, 3056}, std::nullopt},
        {"unknown", {3000, 3010, 3001, 3056}, Tags{3056, 3050, 3052, 3054, 3055}},
        {"repeated", {3052, 3052, 3052}, Tags{3052, 3050, 3054, 3055, 3056}},
        {"empty", {}, kOwn},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QLRecentTextToolsController::restoredTags(row.stored, kOwn), row.restored);
    }
    // Stored and read back through the defaults, the bad entries go the same way.
    store({"x", 3052, 3052, 9999});
    Shown lesson;
    EXPECT_EQ(lesson.strip().currentTags(), (Tags{3052, 3050, 3054, 3055, 3056}));
    for (int position = 0; position < QLRecentTextToolsController::kButtonCount; ++position)
        EXPECT_FALSE(lesson.strip().buttonAt(position)->cell().image().isNull()) << position;
}

// Position 1 of the strip's own tools is the word wallet, so the click has to reach the document
// under that tag.
TEST_F(RecentTextTools, AStripButtonActsAsItsToolAndFollowsItsEnabling)
{
    Shown lesson;
    QTest::mouseClick(lesson.strip().buttonAt(1), Qt::LeftButton);
    EXPECT_EQ(lesson.document.textActions.value(0), kWordWalletTag);
    EXPECT_EQ(lesson.strip().currentTags(), kOwn);
    lesson.document.disabledTags.insert(kWordWalletTag);
    // The changed set of disabled tags reaches the buttons through this validation, so it has to
    // come before the checks.
    lesson.toolbar.validateTextToolbarItems();
    EXPECT_FALSE(lesson.strip().isButtonEnabled(1));
    EXPECT_FALSE(lesson.strip().buttonAt(1)->isEnabled());
    EXPECT_TRUE(lesson.strip().isButtonEnabled(0));
}

// The second toolbar is never pressed, so its new first tool can come only from the press in the
// first one.
TEST_F(RecentTextTools, EveryLessonsStripTakesAToolUsedInOne)
{
    Shown first;
    Shown second;
    first.press(kSymbolBankTag);
    EXPECT_EQ(second.strip().currentTags().value(0), kSymbolBankTag);
    EXPECT_EQ(first.strip().currentTags(), second.strip().currentTags());
}

}  // namespace
