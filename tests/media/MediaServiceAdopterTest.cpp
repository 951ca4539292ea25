/*
 * Checks how a media service adopter keeps its searched list, and how several adopters over one
 * service stay in step when an item is added, retagged or deleted. Tests make adopters on the
 * fixture's banks, set search parameters and compare the titles in list order. Adding a file runs
 * the tagging dialog, which the fixture replaces with a scripted one, and posts notifications that
 * a counter records. Where an addition brings a new type, the test clears the recent searches
 * before it reads the lists again.
 */
#include "MediaBankFixture.h"
#include "media/QLMediaNotifications.h"
#include "media/QLMediaTaggingDialog.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "platform/LocalizedString.h"
#include "support/WaitFor.h"

#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

QString text(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

// Answers the tagging dialog as told and remembers what it was shown.
struct ScriptedTagging : QLMediaTaggingDialog {
    bool runTaggingDialog(Fields& fields) override
    {
        // The fields are recorded before they are answered, so the list holds what the adopter
        // proposed, not the reply.
        shown.append(fields);
        onMainThread.append(QThread::currentThread() == qApp->thread());
        if (!confirm)
            return false;
        fields.title = title;
        fields.keywords = keywords;
        fields.categoryIndex = int(fields.categories.indexOf(category));
        return true;
    }

    // The dialog cancels unless a test says otherwise, so added items keep the title and category
    // proposed for them.
    bool confirm = false;
    QString title, keywords, category;
    QList<Fields> shown;
    QList<bool> onMainThread;
};

// Counts the posts of a notification and who posted them.
struct PostCounter {
    // The observer holds a pointer to this counter, so the counter must stay where it was built.
    // The null argument leaves the sender open, and the posts of different adopters are all
    // counted.
    explicit PostCounter(const QString& name)
        : token(platform::NotificationCenter::defaultCenter().addObserver(
              name, nullptr, [this](const platform::Notification& note) { senders.append(note.sender); }))
    {
    }
    QList<const void*> senders;
    // Declared after the list, so the list exists before the observer is registered.
    platform::ObserverToken token;
};

class MediaAdopter : public mediatest::MediaBanks {
protected:
    MediaAdopter() { QLMediaTaggingDialog::setShared(&tagging); }
    // Takes the shared dialog away before the member it points to is destroyed.
    ~MediaAdopter() override { QLMediaTaggingDialog::setShared(nullptr); }

    static QVariantMap parameters(const QString& bank, const QString& category, const QStringList& types)
    {
        return {{keyMediaBankName, bank}, {keyCategoryName, category}, {keyTypes, types}};
    }

    // The names for all banks and all categories are localized texts, so they must come from the
    // same string table the adopter uses.
    static QVariantMap everything(const QStringList& types)
    {
        return parameters(text("AllMediaBank"), text("AllCategory"), types);
    }

    static QStringList titles(QLMediaServiceAdopter& adopter)
    {
        QStringList result;
        for (int index = 0; index < adopter.numberOfMedias(); ++index)
            result << adopter.mediaInfoAtIndex(index).value(keyTitle).toString();
        return result;
    }

    ScriptedTagging tagging;
};

}  // namespace

TEST_F(MediaAdopter, ANewMediaAdopterOffersNothingUntilTypesAreSet)
{
    QLMediaServiceAdopter& adopter = newAdopter(kResourceTypeMedia);
    // Before any parameters are set the list is empty, and asking for an index beyond it gives an
    // empty map, not a failure.
    EXPECT_EQ(adopter.numberOfMedias(), 0);
    EXPECT_TRUE(adopter.mediaInfoAtIndex(0).isEmpty());
    adopter.setMSearchParameters(everything({"Photos", "Audio"}));
    // The titles of both banks are merged and sorted without regard to case, which puts "cell"
    // between "Cat" and "Zebra". "Apple pie" is an illustration and stays out.
    EXPECT_EQ(titles(adopter), (QStringList{"Atom", "Bell", "Cat", "cell", "Zebra"}));
    const QVariantMap cat = adopter.mediaInfoAtIndex(2);
    EXPECT_EQ(cat.value(keyMediaPath).toString(), QString::fromStdString((mResources / "Media/m-cat/file").string()));
    EXPECT_EQ(cat.value(keyTypeValue).toInt(), int(kMediaTypePhotos));
    EXPECT_FALSE(cat.value(keyShowDeleteButton).toBool());
    // Details fetched by index carry the type as a number only; those fetched by ID, in a later
    // test, also carry its name.
    EXPECT_FALSE(cat.contains(keyType));
    EXPECT_EQ(adopter.getMediaBankArray(), (QStringList{text("SystemMediaBank"), "Science"}));
    // Index 1 is the Science bank in the array above. Its categories keep that bank's own
    // spelling, "animals" in lower case.
    EXPECT_EQ(adopter.getAvailableCategoriesFromMediaIndex(1), (QStringList{"animals", "Biology"}));
}

TEST_F(MediaAdopter, TextSearchesBuildOnTheLongestCachedBeginning)
{
    QLMediaServiceAdopter& adopter = newAdopter(kResourceTypeMedia);
    adopter.setMSearchParameters(everything({"Photos"}));
    for (const char* typed : {"c", "ca", "cat"})
        adopter.searchWithString(QString::fromLatin1(typed));
    EXPECT_EQ(adopter.cachedSearchTexts(), (QStringList{"c", "ca", "cat"}));
    // "cell" is found through its keyword "cat", not its title.
    EXPECT_EQ(titles(adopter), (QStringList{"Cat", "cell"}));
    adopter.searchWithString("AT");
    // Matching ignores case but starts at the beginning of a word, so "AT" finds "Atom" and not
    // "Cat".
    EXPECT_EQ(titles(adopter), QStringList{"Atom"});
    adopter.searchWithString("");
    EXPECT_EQ(titles(adopter).size(), 4);
    // The cache holds "c", "ca", "cat" and the search for "AT"; an empty text adds no entry.
    EXPECT_EQ(adopter.cachedSearchTexts().size(), 4);

    adopter.searchWithString("ze");
    // Setting the same parameters again keeps both the typed text and the cache, which now has
    // "ze" as its fifth entry. Changing the types below drops both, or "Bell" would not be listed.
    adopter.setMSearchParameters(everything({"Photos"}));
    EXPECT_EQ(titles(adopter), QStringList{"Zebra"});
    EXPECT_EQ(adopter.cachedSearchTexts().size(), 5);
    adopter.setMSearchParameters(everything({"Audio"}));
    EXPECT_EQ(titles(adopter), QStringList{"Bell"});
    EXPECT_TRUE(adopter.cachedSearchTexts().isEmpty());
}

TEST_F(MediaAdopter, TypedAccentsFindTheirCapitals)
{
    testsupport::writeFile(mResources / "MediaScience/MediaIndex.xml",
                           mediatest::indexOf({{"s-ecole", "Photos", "Places", "École", ""}}, " Name=\"Science\""));
    // The service must be rebuilt to read the changed index. Rebuilding also destroys the adopters
    // made so far, so the adopter is made afterwards.
    rebuildService();
    QLMediaServiceAdopter& adopter = newAdopter(kResourceTypeMedia);
    adopter.setMSearchParameters(everything({"Photos"}));
    adopter.searchWithString(QStringLiteral("É"));
    EXPECT_EQ(titles(adopter), QStringList{QStringLiteral("École")});
}

TEST_F(MediaAdopter, IdsAreFoundWithoutRegardToCaseInTheCurrentList)
{
    QLMediaServiceAdopter& adopter = newAdopter(kResourceTypeMedia);
    adopter.setMSearchParameters(parameters("Science", text("AllCategory"), {"Photos"}));
    const QVariantMap cell = adopter.mediaInfoWithUUID("S-CELL");
    EXPECT_EQ(cell.value(keyTitle).toString(), "cell");
    EXPECT_EQ(cell.value(keyType).toString(), "Photos");
    // This item exists, but in the system bank, and the current list covers only Science.
    EXPECT_TRUE(adopter.mediaInfoWithUUID("m-cat").isEmpty());
    EXPECT_TRUE(adopter.mediaInfoWithUUID("").isEmpty());
}

TEST_F(MediaAdopter, TheWidgetAdopterOffersTheWholeWidgetBank)
{
    // Unlike a media adopter, this one lists its items without any search parameters.
    QLMediaServiceAdopter& widgets = newAdopter(kResourceTypeWidgets);
    EXPECT_EQ(widgets.getTypes(), (QStringList{"NativeWidgets", "Widgets"}));
    EXPECT_EQ(titles(widgets), (QStringList{"Clock", "Fractions"}));
    EXPECT_EQ(widgets.getCategories(), (QStringList{"Maths", "Time"}));
    // Parameters may name just the category; the bank and the types can be left out.
    widgets.setMSearchParameters({{keyCategoryName, "Time"}});
    EXPECT_EQ(titles(widgets), QStringList{"Clock"});
    EXPECT_EQ(widgets.mediaInfoOfBankItem("ae8b7941-4198-43f4-a7ef-81c81a4a5847").value(keyTypeValue).toInt(),
              int(kMediaTypeNativeWidgets));
    EXPECT_EQ(newAdopter(kResourceTypeMedia).getTypes(), (QStringList{"Audio", "Illustrations", "Photos"}));
}

TEST_F(MediaAdopter, AnAdditionReachesTheOtherLessonOnce)
{
    QLMediaServiceAdopter& adding = newAdopter(kResourceTypeMedia);
    QLMediaServiceAdopter& other = newAdopter(kResourceTypeMedia);
    for (QLMediaServiceAdopter* adopter : {&adding, &other})
        adopter->setMSearchParameters(everything({"Photos", "Audio"}));
    // The first photo in the custom bank brings a new type and is announced differently. It is
    // added before the counters exist, so that they see only an ordinary addition.
    adding.addMediaFile(photoFile("first.jpg"), nullptr);
    PostCounter refreshes(kRefreshListNotification);
    PostCounter added(kMediaAddedNotification);
    QVariantMap info;
    const int position = adding.addMediaFile(photoFile("Beach.jpg"), &info);
    EXPECT_EQ(added.senders, QList<const void*>{&adding});
    EXPECT_EQ(refreshes.senders.size(), 2);  // the other lesson's, and the cancelled dialog's
    EXPECT_TRUE(titles(other).contains("Beach.jpg"));
    // The returned position is the new item's row in the list of the adopter that added it.
    EXPECT_EQ(position, titles(adding).indexOf("Beach.jpg"));
    EXPECT_EQ(info.value(keyTitle).toString(), "Beach.jpg");
    EXPECT_TRUE(info.value(keyShowDeleteButton).toBool());
}

TEST_F(MediaAdopter, TheFirstItemOfATypeUpdatesTheTypesInstead)
{
    QLMediaServiceAdopter& adopter = newAdopter(kResourceTypeMedia);
    adopter.setMSearchParameters(everything({"Audio"}));
    PostCounter types(kUpdateTypesListNotification);
    PostCounter added(kMediaAddedNotification);
    // The system bank already has a sound, but this is the first one in the custom bank, and that
    // is what counts as a new type here.
    adopter.addMediaFile(plainFile("song.mp3"), nullptr);
    EXPECT_EQ(types.senders.size(), 1);
    EXPECT_TRUE(added.senders.isEmpty());
}

TEST_F(MediaAdopter, OnlyAllBanksOrTheCustomBankTakeAddedItems)
{
    QLMediaServiceAdopter& adding = newAdopter(kResourceTypeMedia);
    QLMediaServiceAdopter& system = newAdopter(kResourceTypeMedia);
    QLMediaServiceAdopter& mine = newAdopter(kResourceTypeMedia);
    adding.addMediaFile(photoFile("first.jpg"), nullptr);
    adding.setMSearchParameters(parameters("Science", text("AllCategory"), {"Photos"}));
    system.setMSearchParameters(parameters(text("SystemMediaBank"), text("AllCategory"), {"Photos"}));
    mine.setMSearchParameters(parameters(text("CustomMediaBank"), text("AllCategory"), {"Photos"}));
    adding.addMediaFile(photoFile("second.jpg"), nullptr);
    // Even the adopter that makes the addition does not list the item while it shows another bank.
    EXPECT_FALSE(titles(adding).contains("second.jpg"));
    EXPECT_FALSE(titles(system).contains("second.jpg"));
    EXPECT_EQ(titles(mine), (QStringList{"first.jpg", "second.jpg"}));
}

TEST_F(MediaAdopter, TheTaggingDialogRetagsOrKeepsTheItem)
{
    QLMediaServiceAdopter& adopter = newAdopter(kResourceTypeMedia);
    adopter.setMSearchParameters(everything({"Photos"}));
    QVariantMap info;
    adopter.addMediaFile(photoFile("Sunset.jpeg"), &info);
    // The first photo of the bank brings a new type: the lists are searched afresh.
    adopter.clearRecentListSearchList();
    ASSERT_EQ(tagging.shown.size(), 1);
    // The file is stored with the extension "jpg", and the proposed title follows the stored name.
    // The source file stays where it was: it is copied, not moved.
    EXPECT_EQ(tagging.shown.first().title, "Sunset.jpg");
    EXPECT_EQ(tagging.shown.first().categories.value(tagging.shown.first().categoryIndex), text("IMPORTED_ITEMS"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString((mOutside / "Sunset.jpeg").string())).isFile());
    EXPECT_TRUE(info.value(keyMediaPath).toString().endsWith("/Sunset.jpg"));
    EXPECT_TRUE(adopter.getCategories().contains(text("IMPORTED_ITEMS")));

    // The answers must be set before the dialog is asked for, because it runs inside the call.
    tagging.confirm = true;
    tagging.title = "Evening";
    tagging.keywords = "red, sky";
    tagging.category = "Animals";
    PostCounter types(kUpdateTypesListNotification);
    const int sunset = int(titles(adopter).indexOf("Sunset.jpg"));
    ASSERT_GE(sunset, 0) << titles(adopter).join(",").toStdString();
    adopter.showMediaTaggingDialogForIndexValue({{"node", adopter.getSearchIndexNode(sunset)}, {"index", sunset}});
    EXPECT_EQ(types.senders.size(), 1);
    adopter.clearRecentListSearchList();
    adopter.searchWithString("red");
    // The word occurs only in the new keywords, so the match shows that they reached the search.
    // The ID must survive the retag.
    EXPECT_EQ(titles(adopter), QStringList{"Evening"});
    EXPECT_EQ(adopter.mediaInfoAtIndex(0).value(keyId), info.value(keyId));
}

TEST_F(MediaAdopter, ADeletionLeavesNoListHoldingTheItem)
{
    QLMediaServiceAdopter& first = newAdopter(kResourceTypeMedia);
    QLMediaServiceAdopter& second = newAdopter(kResourceTypeMedia);
    first.addMediaFile(photoFile("gone.jpg"), nullptr);
    for (QLMediaServiceAdopter* adopter : {&first, &second}) {
        adopter->setMSearchParameters(everything({"Photos"}));
        // Gives both adopters a cached search that holds the item besides their full list, so the
        // deletion has to clear it from both places.
        adopter->searchWithString("go");
    }
    // The index refers to the current list, which the search has narrowed to the added photo.
    first.deleteMediaFileAtIndex(0);
    for (QLMediaServiceAdopter* adopter : {&first, &second}) {
        EXPECT_EQ(adopter->numberOfMedias(), 0);
        // Going back to the full list must not bring the deleted item back. It also puts a system
        // item at index 0 for the last step.
        adopter->searchWithString("");
        EXPECT_FALSE(titles(*adopter).contains("gone.jpg"));
    }
    first.deleteMediaFileAtIndex(0);  // a system item: nothing
    EXPECT_EQ(titles(first).size(), 4);
}

TEST_F(MediaAdopter, AWorkerThreadsAdditionRunsTheBankOnTheMainThread)
{
    QLMediaServiceAdopter& adopter = newAdopter(kResourceTypeMedia);
    adopter.setMSearchParameters(everything({"Photos"}));
    const QString photo = photoFile("worker.jpg");
    std::atomic<bool> done = false;
    QVariantMap info;
    std::thread worker([&] {
        adopter.addMediaFile(photo, &info);
        done = true;
    });
    // The bank's work has to run on the main thread, so this thread must keep handling events
    // until the worker is done. Joining at once would block it and leave both waiting for each
    // other.
    EXPECT_TRUE(waitFor([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(tagging.onMainThread, QList<bool>{true});
    // Read only after the join, so the worker has finished writing the map.
    EXPECT_EQ(info.value(keyTitle).toString(), "worker.jpg");
    adopter.clearRecentListSearchList();
    EXPECT_TRUE(titles(adopter).contains("worker.jpg"));
}
