/*
 * Checks the multimedia toolbar as a search panel over a media bank. Typed text, type boxes and
 * the two pop-ups turn into search parameters handed to the bank, and the number of results comes
 * back as a status line and page dots. FakeMediaBank records what it is asked, so the tests read
 * the requests from its fields. The first fixture holds the toolbar by itself, with typed searches
 * delayed and pop-up choices read at once; the last one runs it under QLToolbarController, where
 * adding an item or a file also has to close the toolbar.
 */
#include "FakeToolbarDocument.h"
#include "platform/LocalizedString.h"
#include "support/AlertScript.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "platform/Delayed.h"
#include "support/WaitFor.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMediaFilePanelFilter.h"
#include "EmptyMediaService.h"
#include "media/QLMediaNotifications.h"
#include "media/QLMediaServiceAdopter.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using toolbartest::text;

// Two system banks with a category each of their own; the results are numbered.
class FakeMediaBank : public QLMediaServiceAdopter {
public:
    // The base class needs a service; an empty one will do, as the calls these tests look at are
    // overridden below.
    FakeMediaBank() : QLMediaServiceAdopter(1, emptyMediaService()) {}
    // The pop-up puts "All categories" in front of these, so its rows are shifted by one: Plants
    // is row 2 and the imported items row 3.
    QStringList getCategories() const override { return {"Animals", "Plants", text("IMPORTED_ITEMS")}; }
    QStringList getTypes() const override { return types; }
    QVariantMap searchParameters() const override { return parameters; }
    // Keeps the latest map whole, so a test sees the parameters of the last request and not a
    // history.
    void setMSearchParameters(const QVariantMap& values) override { parameters = values; }
    void searchWithString(const QString& keywords) override { searches.append(keywords); }
    int numberOfMedias() override { return results; }
    // The index is repeated in Id, so a test can tell which item reached the lesson.
    QVariantMap mediaInfoAtIndex(int index) override
    {
        return {{"ThumbnailPath", QStringLiteral("/bank/%1.png").arg(index)}, {"Title", QStringLiteral("Item %1").arg(index)},
                {"ShowDeleteButton", true}, {"Id", index}};
    }
    void setDisplayedMediaStartIndex(int index) override { start = index; }
    QStringList getMediaBankArray() const override { return {"Science", "History"}; }
    // Counts banks from 0 as in getMediaBankArray, while the pop-up has "All media banks" in row
    // 0: row 1 asks for bank 0 and gets Plants.
    QStringList getAvailableCategoriesFromMediaIndex(int bank) const override
    {
        return bank == 0 ? QStringList{"Plants"} : QStringList{"Kings", "Queens"};
    }
    void clearRecentListSearchList() override { ++forgotten; }
    QVariantMap supportedFileTypes() const override
    {
        return {{"Photos", QStringList{"jpg", "png"}}, {"Audio", QStringList{"mp3"}}};
    }
    void deleteMediaFileAtIndex(int index) override { deleted.append(index); }
    // Carries the index in its text, which shows whether the toolbar looked up the right node.
    QVariant getSearchIndexNode(int index) const override { return QStringLiteral("node %1").arg(index); }
    void showMediaTaggingDialogForIndexValue(const QVariantMap& value) override { tagged.append(value); }

    QStringList types{"Audio", "Photos", "Video"};
    // Gives pages of 7, 7, 7 and 2 results, with 22 as the last valid index.
    int results = 23;
    QVariantMap parameters;
    QStringList searches;
    // No result has this index, so it shows that no start index was reported yet.
    int start = -1;
    int forgotten = 0;
    QList<int> deleted;
    QList<QVariantMap> tagged;
};

class MultimediaToolbar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Connects the bank before the view is sized and shown, so the layout already knows the
        // bank's types.
        toolbar.setMediaServiceAdopter(&bank);
        toolbar.view()->setParent(&window);
        window.resize(1200, QLMultimediaToolbarController::kHeight);
        toolbar.view()->resize(1200, QLMultimediaToolbarController::kHeight);
        // Sets the middle at x = 600, on which the dots are centred.
        toolbar.setMainToolbarRect(QRectF(0, 600, 1200, 60));
        window.show();
        // Drops the searches that setting up may have caused, so a test counts just its own.
        bank.searches.clear();
    }

    // boxedTypes() and typeBoxes() run in parallel. A type missing from the first gives -1, which
    // is no valid position, so call this with listed names alone.
    QLCheckButton* box(const char* type)
    {
        const qsizetype at = QLMultimediaToolbarController::boxedTypes().indexOf(QString::fromLatin1(type));
        return toolbar.typeBoxes().at(at);
    }

    FakeToolbarDocument document;
    // Declared before the toolbar, which holds a pointer to it, and so destroyed after it.
    FakeMediaBank bank;
    QLMultimediaToolbarController toolbar{&document};
    QWidget window;
};

TEST_F(MultimediaToolbar, QuickKeystrokesRunOneSearchAfterTheLast)
{
    // Five keystrokes in a row without the event loop's timers getting a turn, so the delayed
    // search cannot have run yet.
    QTest::keyClicks(toolbar.searchField(), QStringLiteral("frogs"));
    EXPECT_TRUE(bank.searches.isEmpty());
    // The keystrokes leave one search to come.
    const std::vector<platform::PendingCall> pending = platform::pendingCalls(&toolbar);
    // One call and not five: a new keystroke replaces the search still waiting instead of adding
    // another.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].key, u"performSearch");
    EXPECT_EQ(pending[0].seconds, QLMediaStripToolbarController::kSearchDelaySeconds);
    ASSERT_TRUE(waitFor([&] { return !bank.searches.isEmpty(); }));
    EXPECT_TRUE(platform::pendingCalls(&toolbar).empty());
    // The finished word is searched once; none of its beginnings, such as "fro", reached the bank.
    EXPECT_EQ(bank.searches, QStringList{QStringLiteral("frogs")});
}

TEST_F(MultimediaToolbar, ABankListsItsOwnCategoriesAndSearchesThemAll)
{
    // Starts from a chosen category so that the bank changes below have something to put back to
    // "All categories".
    toolbar.catagoriesPopup()->popButtonSelectionDidChange(2);
    ASSERT_EQ(bank.parameters.value(keyCategoryName).toString(), QStringLiteral("Plants"));
    // The order matters: each row differs from the bank chosen before it, and the last one returns
    // to row 0, which the repeated choice at the end relies on.
    const struct {
        int bank;
        QString name;
        QStringList categories;
    } choices[] = {
        {1, "Science", {"All categories", "Plants"}},
        {2, "History", {"All categories", "Kings", "Queens"}},
        {0, "All media banks", {"All categories", "Animals", "Plants", "Imported items"}},
    };
    for (const auto& choice : choices) {
        toolbar.mediaBankPopup()->popButtonSelectionDidChange(choice.bank);
        QStringList shown;
        for (const QVariant& entry : toolbar.catagoriesPopup()->popUpButtonDataSource())
            shown << entry.toString();
        EXPECT_EQ(shown, choice.categories) << choice.bank;
        EXPECT_EQ(toolbar.catagoriesPopup()->currentSelectedDataSourceIndex(), 0);
        EXPECT_EQ(bank.parameters.value(keyMediaBankName).toString(), choice.name);
        EXPECT_EQ(bank.parameters.value(keyCategoryName).toString(), QStringLiteral("All categories"));
    }
    // The bank already chosen searches nothing again.
    const qsizetype searches = bank.searches.size();
    // Row 0 is already chosen after the loop, so the number of searches must stay the same.
    toolbar.mediaBankPopup()->popButtonSelectionDidChange(0);
    EXPECT_EQ(bank.searches.size(), searches);
}

TEST_F(MultimediaToolbar, TheImportedItemsSearchTheImportedCategory)
{
    // Row 3 follows "All categories", Animals and Plants. The entry shows the localized text, but
    // the search uses the name "Imported", so the two must not be mixed up.
    toolbar.catagoriesPopup()->popButtonSelectionDidChange(3);
    EXPECT_EQ(toolbar.catagoriesPopup()->entryText(3), QStringLiteral("Imported items"));
    EXPECT_EQ(bank.parameters.value(keyCategoryName).toString(), QStringLiteral("Imported"));
}

TEST_F(MultimediaToolbar, DotsShowPagesOfSevenUpToSeventyResultsCentredOnTheMainToolbar)
{
    // A page holds seven results, rounded up: 70 gives 10 dots and 15 gives 3. With 71 an eleventh
    // would be needed, so the dots are hidden; no results leave the view shown but without dots.
    const struct {
        int results;
        bool shown;
        int dots;
    } cases[] = {{70, true, 10}, {71, false, 0}, {15, true, 3}, {0, true, 0}};
    for (const auto& sample : cases) {
        bank.results = sample.results;
        // Called directly, which avoids the delay after typing.
        toolbar.performSearch();
        QLDotView* dots = toolbar.dotView();
        EXPECT_EQ(dots->isVisibleTo(toolbar.view()), sample.shown) << sample.results;
        if (sample.shown)
            EXPECT_EQ(dots->count(), sample.dots) << sample.results;
    }
    // Copied from the last case, so the width is that of a view with no dots; it is still valid
    // after the toolbar grows because the count does not change.
    const QRect dots = toolbar.dotView()->geometry();
    const QRect panel = toolbar.controlsHolderView()->geometry();
    EXPECT_EQ(dots.x(), 600 - dots.width() / 2);
    // The lower edge of the dots lies 5 pixels above the middle of the panel.
    EXPECT_EQ(dots.y() + dots.height(), panel.y() + panel.height() / 2 - 5);
    // The main toolbar grows: the dots stay centred on it.
    toolbar.setMainToolbarRect(QRectF(0, 600, 1000, 60));
    // The middle moves from 600 to 500 along with the new width of 1000.
    EXPECT_EQ(toolbar.dotView()->x(), 500 - dots.width() / 2);
}

TEST_F(MultimediaToolbar, ABoxOfNoTypeIsHiddenAndTheOthersCloseUp)
{
    QLCheckButton* audio = box("Audio");
    QLCheckButton* photos = box("Photos");
    QLCheckButton* video = box("Video");
    // The bank offers none of these types, so their boxes stay hidden.
    for (const char* missing : {"Documents", "Illustrations", "Interactive", "QuilloraContent"})
        EXPECT_FALSE(box(missing)->isVisibleTo(toolbar.view())) << missing;
    EXPECT_EQ(audio->x(), 0);
    // Boxes follow one another with a gap of 8 pixels, and a hidden one between them takes no
    // room.
    EXPECT_EQ(photos->x(), audio->width() + 8);
    EXPECT_EQ(video->x(), photos->x() + photos->width() + 8);
    EXPECT_EQ(bank.parameters.value(keyTypes).toStringList(), (QStringList{"Audio", "Photos", "Video"}));

    // Takes the tick away; the type leaves the search, but its box stays where it is.
    QTest::mouseClick(photos, Qt::LeftButton);
    EXPECT_EQ(bank.parameters.value(keyTypes).toStringList(), (QStringList{"Audio", "Video"}));
    // A type the banks lose takes its box away; the banks' lists are read afresh.
    bank.types = {"Audio", "Video"};
    // The bank's list has just been changed; the toolbar learns of it through this notification.
    platform::NotificationCenter::defaultCenter().post(kUpdateTypesListNotification);
    EXPECT_EQ(bank.forgotten, 1);
    EXPECT_FALSE(photos->isVisibleTo(toolbar.view()));
    // Video moves up into the place that Photos had.
    EXPECT_EQ(video->x(), audio->width() + 8);
    EXPECT_EQ(bank.parameters.value(keyTypes).toStringList(), (QStringList{"Audio", "Video"}));
}

TEST_F(MultimediaToolbar, TheStoryboardTurnsTheCaptureFlagsOffUntilItEnds)
{
    // Runs both ways on one toolbar, so the second pass proves that leaving the storyboard turns
    // the flags on again.
    for (const bool storyBoard : {true, false}) {
        document.storyBoard = storyBoard;
        // Posted after the document's flag is set, because the toolbar has to find the new state
        // when it is told.
        platform::NotificationCenter::defaultCenter().post(kViewModeStateChangedNotification, &document);
        EXPECT_EQ(toolbar.buttonState(), !storyBoard);
        EXPECT_EQ(toolbar.captureStatus(), !storyBoard);
        EXPECT_EQ(toolbar.myFilesButton()->isEnabled(), !storyBoard);
    }
}

TEST_F(MultimediaToolbar, TheStatusTellsTheResultsShownAndTheDotFollows)
{
    toolbar.updateStatusString();
    EXPECT_EQ(toolbar.statusString(), QStringLiteral("1 to 7 of 23 results"));
    // Nothing scrolls here, so the current item is set by hand before the toolbar is told about
    // the scroll.
    toolbar.animationController().setCurrentItemIndex(7);
    toolbar.viewDidScrollToIndex(7);
    EXPECT_EQ(bank.start, 7);
    // Counted from 1 for the reader: index 7 is the eighth result, and the page ends at 7 + 7 =
    // 14. The dot is 7 / 7 = 1.
    EXPECT_EQ(toolbar.statusString(), QStringLiteral("8 to 14 of 23 results"));
    EXPECT_EQ(toolbar.dotView()->activeIndex(), 1);
    // Without results there is no range to show, so the status falls back to the plain text.
    bank.results = 0;
    toolbar.performSearch();
    EXPECT_EQ(toolbar.statusString(), text("SEARCH_COMPLETE_STR"));
}

TEST_F(MultimediaToolbar, OnlyAYesDeletesAnItemOfTheResults)
{
    // With 23 results the valid indexes are 0 to 22. For 23 and -1 the question is still asked,
    // but a Yes deletes nothing; the close box counts as a No.
    const struct {
        QString answer;
        int index;
        bool deletes;
    } cases[] = {
        {"confirmYesButtonClicked:", 3, true},   {"confirmNoButtonClicked:", 3, false},
        {testsupport::AlertScript::kCloseBox, 3, false}, {"confirmYesButtonClicked:", 23, false},
        {"confirmYesButtonClicked:", -1, false}, {"confirmYesButtonClicked:", 22, true},
    };
    for (const auto& sample : cases) {
        testsupport::AlertScript alerts({sample.answer});
        // The bank lives through all cases, so its record is emptied to keep the count to this
        // one.
        bank.deleted.clear();
        toolbar.mediaDeletedAtIndex(sample.index);
        ASSERT_EQ(alerts.shown().size(), 1);
        EXPECT_TRUE(alerts.shown().first().texts.contains(text("DELETE_ITEM_DESCRIPTION")));
        ASSERT_EQ(bank.deleted.size(), sample.deletes ? 1 : 0) << sample.answer.toStdString() << " " << sample.index;
        if (sample.deletes)
            EXPECT_EQ(bank.deleted.first(), sample.index);
    }
}

TEST_F(MultimediaToolbar, TaggingHandsTheItemsNodeToTheBank)
{
    // The bank needs both the node and its index; the node is fetched from the bank by that index
    // first.
    toolbar.tagMediaAtIndex(4);
    ASSERT_EQ(bank.tagged.size(), 1);
    EXPECT_EQ(bank.tagged.first().value("node").toString(), QStringLiteral("node 4"));
    EXPECT_EQ(bank.tagged.first().value("index").toInt(), 4);
}

TEST(MultimediaFilePanel, TheTypeEntryChoosesTheFilesAndFoldersOpen)
{
    // Without SortedKeys the types follow the map's key order, so entry 1 is Audio and entry 2 is
    // Photos. Entry 0 allows the files of all types.
    const QVariantMap types{{"Photos", QStringList{"jpg", "png"}}, {"Audio", QStringList{"mp3"}}};
    // SortedKeys overrides the key order: here entry 1 is Photos and entry 2 is Audio.
    const QVariantMap sorted{{"SortedKeys", QStringList{"Photos", "Audio"}}, {"Photos", QStringList{"jpg", "png"}},
                             {"Audio", QStringList{"mp3"}}};
    // Extensions match regardless of case. A folder opens as long as the entry is valid; entry 3
    // lies past the two types, so even a folder is refused, and -1 allows no file.
    const struct {
        const QVariantMap* table;
        int entry;
        QString path;
        bool folder;
        bool enabled;
    } cases[] = {
        {&types, 0, "/a/sea.JPG", false, true},   {&types, 0, "/a/song.mp3", false, true},
        {&types, 0, "/a/notes.txt", false, false}, {&types, 1, "/a/song.MP3", false, true},
        {&types, 1, "/a/sea.jpg", false, false},  {&types, 2, "/a/sea.png", false, true},
        {&sorted, 1, "/a/sea.png", false, true},  {&sorted, 2, "/a/song.mp3", false, true},
        {&types, 0, "/a/folder", true, true},     {&types, 3, "/a/folder", true, false},
        {&types, -1, "/a/sea.jpg", false, false},
    };
    for (const auto& sample : cases) {
        const QStringList allowed = mediafilepanel::allowedExtensions(*sample.table, sample.entry);
        EXPECT_EQ(mediafilepanel::enables(allowed, sample.path, sample.folder), sample.enabled)
            << sample.entry << " " << sample.path.toStdString();
    }
}

// No adopter is set here, so the toolbar has to show its fixed entries and come through the calls
// that would otherwise go to a bank.
TEST(MultimediaToolbarWithoutBank, ShowsNothingFoundAndTheAllEntries)
{
    FakeToolbarDocument lesson;
    QLMultimediaToolbarController toolbar(&lesson);
    ASSERT_NE(toolbar.view(), nullptr);
    EXPECT_EQ(toolbar.statusString(), text("SEARCH_COMPLETE_STR"));
    EXPECT_EQ(toolbar.catagoriesPopup()->popUpButtonDataSource(), QVariantList{text("AllCategory")});
    EXPECT_EQ(toolbar.mediaBankPopup()->popUpButtonDataSource(),
              (QVariantList{text("AllMediaBank"), text("CustomMediaBank")}));
    // Boxes appear for types a bank offers, and without one there are none.
    for (QLCheckButton* box : toolbar.typeBoxes())
        EXPECT_FALSE(box->isVisibleTo(toolbar.view()));
    // From here on the calls need nothing but to return; the checks at the end confirm that no
    // item was found or added.
    toolbar.mediaBankPopup()->popButtonSelectionDidChange(1);
    toolbar.catagoriesPopup()->popButtonSelectionDidChange(0);
    toolbar.refreshResourceType();
    toolbar.addMediaToCanvasForIndex(0);
    toolbar.tagMediaAtIndex(0);
    toolbar.updateMediaFileAtIndex(0, QStringLiteral("Frog"));
    // A Yes lets a deletion go past its question, so the step behind it is also tried without a
    // bank.
    testsupport::AlertScript alerts({"confirmYesButtonClicked:"});
    toolbar.mediaDeletedAtIndex(0);
    EXPECT_EQ(toolbar.numberOfMediaItems(), 0);
    EXPECT_TRUE(lesson.addedWidgets.isEmpty());
}

class MultimediaToolbarInLesson : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored in the shared settings before the controller is built, so that it starts with
        // this location; TearDown sets 0 again.
        QLGeneralSettingsManager::sharedManager().setToolbarLocation(1);
        lesson.mediaAdopter = &bank;
        content.resize(1024, 768);
        content.show();
        // Owned by content, which deletes it, so the fixture keeps a plain pointer.
        canvas = new QWidget(&content);
        controller = std::make_unique<QLToolbarController>(&lesson, &content, canvas);
    }
    void TearDown() override
    {
        // Destroyed before the setting changes back, so no live controller can react to that
        // change.
        controller.reset();
        QLGeneralSettingsManager::sharedManager().setToolbarLocation(0);
    }
    // Goes through the main toolbar's button tag as a user would. A failed ASSERT leaves this
    // helper alone, not the test that called it.
    void showMultimedia()
    {
        controller->showToolbarFor(controller->mainToolbarController().toolbarButtonWithTag(kMultimediaModeTag));
        ASSERT_EQ(controller->currentToolbarIdentifier(), kMultimediaToolbar);
    }

    FakeToolbarDocument lesson;
    FakeMediaBank bank;
    QWidget content;
    QWidget* canvas = nullptr;
    std::unique_ptr<QLToolbarController> controller;
};

TEST_F(MultimediaToolbarInLesson, AddingAnItemKeepsThePlayToolInPlayModeAndClosesTheToolbar)
{
    for (const int mode : {1, 0}) {
        // Adding an item closes the toolbar, so it is opened again for each mode.
        showMultimedia();
        lesson.mode = mode;
        // Opening the toolbar may leave actions behind; they are cleared so that the list below
        // holds those of the adding.
        lesson.mainActions.clear();
        lesson.addedWidgets.clear();
        controller->multimediaToolbar()->addMediaToCanvasForIndex(5);
        EXPECT_EQ(lesson.mode, mode);
        // Mode 1 is play mode and asks for the play tool again; otherwise the select tool is
        // chosen, ready for the new item.
        EXPECT_EQ(lesson.mainActions, QList<int>{mode == 1 ? kPlayModeTag : kSelectToolTag});
        ASSERT_EQ(lesson.addedWidgets.size(), 1);
        EXPECT_EQ(lesson.addedWidgets.first().value("Id").toInt(), 5);
        EXPECT_EQ(controller->currentToolbarController(), nullptr);
    }
}

TEST_F(MultimediaToolbarInLesson, MyFilesPutsTheFirstChosenFileOnThePageAndHidesTheToolbar)
{
    showMultimedia();
    QLMultimediaToolbarController* toolbar = controller->multimediaToolbar();
    // Opening the toolbar puts the keyboard focus into the search field, so typing searches
    // straight away.
    EXPECT_EQ(content.focusWidget(), toolbar->searchField());
    testsupport::TempDir folder;
    // The content is no real picture; the test follows the path and does not load the file.
    testsupport::writeFile(folder / "sea.png", "png");
    const QString picture = QString::fromStdString((folder / "sea.png").string());
    // The first panel returns no file, like a cancelled one: nothing is added and the toolbar
    // stays open.
    testsupport::PanelScript panels({QString()});
    QTest::mouseClick(toolbar->myFilesButton(), Qt::LeftButton);
    EXPECT_TRUE(lesson.addedFiles.isEmpty());
    EXPECT_EQ(controller->currentToolbarController(), toolbar);

    panels.answerWith({picture});
    QTest::mouseClick(toolbar->myFilesButton(), Qt::LeftButton);
    EXPECT_EQ(lesson.addedFiles, QStringList{picture});
    EXPECT_EQ(controller->currentToolbarController(), nullptr);
    // The closed toolbar's view is detached from the window but not deleted, so the toolbar
    // pointer is still usable here.
    EXPECT_EQ(toolbar->view()->parentWidget(), nullptr);
    ASSERT_EQ(panels.shown().size(), 2);
    // One entry for all types plus one for each of the bank's two, Photos and Audio.
    EXPECT_EQ(panels.shown().first().popupItems.size(), 3);
}

}  // namespace
