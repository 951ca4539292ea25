/*
 * Runs the widget toolbar against a fake bank of 23 widgets, which answers the toolbar's questions
 * and records the searches, parameters and start index it is given. The fixture puts a toolbar of
 * its own in a window, and its tests call the toolbar or its search field, then read what reached
 * the bank. The last test goes through a whole QLToolbarController instead, with a fake lesson
 * that records the actions and widgets sent to it.
 */
#include "FakeToolbarDocument.h"
#include "platform/Delayed.h"
#include "support/WaitFor.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "EmptyMediaService.h"
#include "media/QLMediaServiceAdopter.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"
#include "uicontrols/QLMultimediaProtocols.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A widget bank of 23 widgets, the fifth without a thumbnail.
class FakeAdopter : public QLMediaServiceAdopter {
public:
    FakeAdopter() : QLMediaServiceAdopter(0, emptyMediaService()) {}
    QStringList getCategories() const override { return {"Maths", "Reading"}; }
    QStringList getTypes() const override { return {"widget"}; }
    QVariantMap searchParameters() const override { return parameters; }
    void setMSearchParameters(const QVariantMap& values) override { parameters = values; }
    void searchWithString(const QString& text) override { searches.append(text); }
    int numberOfMedias() override { return 23; }
    QVariantMap mediaInfoAtIndex(int index) override
    {
        QVariantMap info{{"Title", QStringLiteral("Widget %1").arg(index)}, {"ShowDeleteButton", false}, {"Id", index}};
        // Index 4 lacks the key altogether, so the toolbar meets a missing path and not an empty
        // one.
        if (index != 4)
            info.insert(QStringLiteral("ThumbnailPath"), QStringLiteral("/bank/%1.png").arg(index));
        return info;
    }
    void setDisplayedMediaStartIndex(int index) override { start = index; }

    QVariantMap parameters;
    QStringList searches;
    int start = -1;
};

class WidgetToolbar : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolbar.setMediaServiceAdopter(&adopter);
        toolbar.view()->setParent(&window);
        window.resize(1024, QLWidgetToolbarController::kHeight);
        toolbar.view()->resize(1024, QLWidgetToolbarController::kHeight);
        window.show();
        // Drops whatever searches the set-up caused, so a test sees just its own.
        adopter.searches.clear();
    }

    // The toolbar is given the addresses of the document and the adopter, so both are declared
    // before it and outlive it.
    FakeToolbarDocument document;
    FakeAdopter adopter;
    QLWidgetToolbarController toolbar{&document};
    QWidget window;
};

TEST_F(WidgetToolbar, QuickKeystrokesRunOneSearchAfterTheLast)
{
    QTest::keyClicks(toolbar.searchField(), QStringLiteral("numbe"));
    EXPECT_TRUE(adopter.searches.isEmpty());
    // The keystrokes leave one search to come.
    const std::vector<platform::PendingCall> pending = platform::pendingCalls(&toolbar);
    // Five keys were typed, so a keystroke has to replace the call left by the one before;
    // otherwise five would be pending.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].key, u"performSearch");
    EXPECT_EQ(pending[0].seconds, QLMediaStripToolbarController::kSearchDelaySeconds);
    ASSERT_TRUE(waitFor([&] { return !adopter.searches.isEmpty(); }));
    EXPECT_TRUE(platform::pendingCalls(&toolbar).empty());
    // One search with the whole text, not one for n, nu and so on.
    EXPECT_EQ(adopter.searches, QStringList{QStringLiteral("numbe")});
}

TEST_F(WidgetToolbar, TheFirstCategorySearchesThemAll)
{
    // Entry 0 stands for all categories and comes before the bank's own, so entry 2 is its second
    // one, Reading.
    toolbar.catagoriesPopup()->popButtonSelectionDidChange(0);
    EXPECT_EQ(adopter.parameters.value("CategoryName").toString(), QStringLiteral("All categories"));
    toolbar.catagoriesPopup()->popButtonSelectionDidChange(2);
    EXPECT_EQ(adopter.parameters.value("CategoryName").toString(), QStringLiteral("Reading"));
    EXPECT_EQ(adopter.parameters.value("Types").toStringList(), QStringList{"widget"});
}

TEST_F(WidgetToolbar, TheStatusCountsTheShownResults)
{
    toolbar.updateStatusString();
    EXPECT_EQ(toolbar.statusString(), QStringLiteral("1 to 7 of 23 results"));
    // The scroll position counts from 0 and the status from 1: index 7 with seven items showing
    // gives 8 to 14.
    toolbar.animationController().setCurrentItemIndex(7);
    toolbar.viewDidScrollToIndex(7);
    EXPECT_EQ(adopter.start, 7);
    EXPECT_EQ(toolbar.statusString(), QStringLiteral("8 to 14 of 23 results"));
}

TEST_F(WidgetToolbar, AnEntryWithoutAThumbnailGetsAPlaceholder)
{
    const QVariantMap missing = toolbar.propertiesOfItemAtIndex(4);
    EXPECT_TRUE(missing.value(keyImagePath).toString().endsWith(QStringLiteral("type_unknown.png")));
    EXPECT_EQ(missing.value(keyImageTitle).toString(), QStringLiteral("Widget 4"));
    const QVariantMap shown = toolbar.propertiesOfItemAtIndex(3);
    EXPECT_EQ(shown.value(keyImagePath).toString(), QStringLiteral("/bank/3.png"));
    EXPECT_EQ(shown.value(keyMediaIIndex).toInt(), 3);
    EXPECT_EQ(shown.value(keyMediaIdentifier).toInt(), 3);
}

TEST(WidgetToolbarInLesson, InsertingInPlayModeKeepsPlayModeAndClosesTheToolbar)
{
    // The location is set on the shared manager and outlasts this test, which is why the last line
    // puts back 0.
    QLGeneralSettingsManager::sharedManager().setToolbarLocation(1);
    FakeToolbarDocument lesson;
    FakeAdopter bank;
    lesson.adopter = &bank;
    QWidget content;
    content.resize(1024, 768);
    content.show();
    auto* canvas = new QWidget(&content);
    QLToolbarController controller(&lesson, &content, canvas);
    controller.showToolbarFor(controller.mainToolbarController().toolbarButtonWithTag(kWidgetsModeTag));
    ASSERT_EQ(controller.currentToolbarIdentifier(), kWidgetsToolbar);
    lesson.mode = 1;
    controller.widgetToolbarController()->addMediaToCanvasForIndex(5);
    EXPECT_EQ(lesson.mode, 1);
    // One main action, the play mode one, was sent, and the mode is still 1 after it.
    EXPECT_EQ(lesson.mainActions, QList<int>{kPlayModeTag});
    ASSERT_EQ(lesson.addedWidgets.size(), 1);
    EXPECT_EQ(lesson.addedWidgets.first().value("Id").toInt(), 5);
    EXPECT_EQ(controller.currentToolbarController(), nullptr);
    QLGeneralSettingsManager::sharedManager().setToolbarLocation(0);
}

}  // namespace
