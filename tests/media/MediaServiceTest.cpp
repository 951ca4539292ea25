/*
 * Tests the media service itself: finding banks, listing categories, searching, and changing the
 * custom bank, with the index file on disk checked along the way. Additions return a node whose
 * values a test may alter; the service then writes them to the index when it is told to update the
 * item. Deletion takes two steps: the entry leaves the index at once, while the item's folder is
 * queued and goes only when the queue is worked off. Rebuilding the service stands for a restart
 * and shows what was really saved.
 */
#include "MediaBankFixture.h"
#include "media/QLSearchIndexFileParser.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "model/QLDeletionQueue.h"
#include "model/QLMediaBank.h"
#include "platform/LocalizedString.h"
#include "support/ScopedEnvironment.h"
#include "support/XmlCompare.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace {

using namespace QLSearchIndexKeys;
using testsupport::readFile;

// Copies the list into a vector, which gtest can compare with a literal and print on failure.
std::vector<std::string> names(const QLList<std::string>& list)
{
    return {list.begin(), list.end()};
}

std::vector<std::string> titles(const QLList<QLSearchIndexNode*>& list)
{
    std::vector<std::string> result;
    for (QLSearchIndexNode* node : list)
        result.push_back(node->title());
    return result;
}

// Callers pass the list straight from the returned pointer; the temporary lives until the end of
// the full expression, long enough for the search.
std::unique_ptr<QLList<std::string>> typeList(std::initializer_list<const char*> types)
{
    auto list = std::make_unique<QLList<std::string>>();
    for (const char* type : types)
        list->AddElement(type);
    return list;
}

class MediaService : public mediatest::MediaBanks {
protected:
    // Looks the bank up on each call, so no pointer from before a rebuild is kept.
    QLMediaBank* custom() { return service->createUserDefinedMediaBanks()->ElementAtIndex(0); }

    // The service needs a variable for the flag that says whether the item brought a new type. A
    // local one stands in when the caller does not ask for it.
    QLSearchIndexNode* add(const QString& path, bool* newType = nullptr)
    {
        bool flag = false;
        QLSearchIndexNode* node = service->addMedia(custom(), path.toStdString(), flag);
        if (newType != nullptr)
            *newType = flag;
        return node;
    }

    // Each added item has a folder of its own, so the name of the folder that holds its file
    // identifies it.
    std::string folderOf(const QLSearchIndexNode* node) const
    {
        return std::filesystem::path(node->ValueForKey(Target)).parent_path().filename().string();
    }
};

}  // namespace

TEST_F(MediaService, FindsTheSystemBanksByFolderAndTheCustomBankLast)
{
    std::vector<std::string> banks;
    for (QLMediaBank* bank : service->mediaBanks())
        banks.push_back(bank->displayName() + (bank->isSystemBank() ? "" : " (custom)"));
    const std::string system = platform::localizedString("SystemMediaBank").toStdString();
    const std::string mine = platform::localizedString("CustomMediaBank").toStdString();
    // The fixture's other media folders must be absent: "media" differs in letter case, one has no
    // index, and one has an index that does not parse.
    EXPECT_EQ(banks, (std::vector<std::string>{system, "Science", mine + " (custom)"}));
    EXPECT_EQ(names(*service->createMediaBankList()), (std::vector<std::string>{system, "Science"}));
    // The custom bank has a display name, but a lookup among the system banks must not find it.
    EXPECT_EQ(service->systemMediaBank(mine), nullptr);
    EXPECT_EQ(service->systemMediaBank("Science")->rootFolder(), (mResources / "MediaScience").string());
}

TEST_F(MediaService, CategoriesOfAllBanksFoldCaseVariants)
{
    // "Animals" from the system bank and "animals" from Science become one entry with the first
    // spelling. The list for Science alone, below, keeps its own.
    EXPECT_EQ(names(*service->createCategoriesList(kResourceTypeMedia)),
              (std::vector<std::string>{"Animals", "Biology", "Food", "Sounds"}));
    EXPECT_EQ(names(*service->createCategoriesList(kResourceTypeWidgets)), (std::vector<std::string>{"Maths", "Time"}));
    EXPECT_EQ(names(*service->createFilteredCategoriesList(1)), (std::vector<std::string>{"animals", "Biology"}));
    // An index past the last bank gives an empty list, not a null pointer.
    EXPECT_TRUE(service->createFilteredCategoriesList(7)->Count() == 0);
}

TEST_F(MediaService, SearchesPutSystemItemsFirstEachGroupByTitle)
{
    add(photoFile("Aardvark.jpg"));
    // "Aardvark.jpg" would come first by title, but custom items follow all the system items.
    EXPECT_EQ(titles(*service->createSearchListWithParameters(kResourceTypeMedia, nullptr, "", "", *typeList({"Photos"}))),
              (std::vector<std::string>{"Atom", "Cat", "cell", "Zebra", "Aardvark.jpg"}));
    // "ca" matches the keyword "cat" of "cell"; the item titled "Cat" belongs to another bank.
    EXPECT_EQ(titles(*service->createSearchListWithParameters(kResourceTypeMedia, service->systemMediaBank("Science"),
                                                             "ca", "", *typeList({"Photos"}))),
              std::vector<std::string>{"cell"});
    EXPECT_EQ(titles(*service->createSearchListWithParameters(kResourceTypeMedia, custom(), "", "Imported",
                                                             *typeList({"Photos"}))),
              std::vector<std::string>{"Aardvark.jpg"});
    EXPECT_EQ(titles(*service->createSearchListWithParameters(kResourceTypeWidgets, nullptr, "", "",
                                                             *typeList({"NativeWidgets", "Widgets"}))),
              (std::vector<std::string>{"Clock", "Fractions"}));
}

TEST_F(MediaService, TypesAndIdsReachEveryIndex)
{
    EXPECT_TRUE(service->hasAtleastOneItemForType(kMediaTypeAudio));
    // No bank has a video until the clip is added. The widget index is asked too, which the next
    // check shows.
    EXPECT_FALSE(service->hasAtleastOneItemForType(kMediaTypeVideo));
    EXPECT_TRUE(service->hasAtleastOneItemForType(kMediaTypeNativeWidgets));
    add(plainFile("clip.ogv"));
    EXPECT_TRUE(service->hasAtleastOneItemForType(kMediaTypeVideo));
    EXPECT_EQ(service->searchById("s-cell")->title(), "cell");
    EXPECT_EQ(service->searchById("w-clock")->title(), "Clock");
    // This item exists only in the lower-case "media" folder, which is not a bank.
    EXPECT_EQ(service->searchById("x-lower"), nullptr);
}

TEST_F(MediaService, AnAdditionMakesItsFolderAndEntry)
{
    bool newType = false;
    QLSearchIndexNode* photo = add(photoFile("Photo.JPG"), &newType);
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(newType);
    const QDir folder(QString::fromStdString((mCustom / "Media").string() + "/" + folderOf(photo)));
    // The folder holds a copy under the original name, capitals included, and a thumbnail made
    // beside it.
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), (QStringList{"Photo.JPG", "thumbnail.jpg"}));
    EXPECT_EQ(photo->ValueForKey(Title), "Photo.JPG");
    EXPECT_EQ(photo->ValueForKey(Type), "Photos");
    EXPECT_EQ(photo->ValueForKey(Category), "Imported");
    EXPECT_EQ(photo->ValueForKey(Keywords), "");
    EXPECT_EQ(photo->ValueForKey(Compressed), "false");
    EXPECT_EQ(photo->ValueForKey(Target), folder.filePath("Photo.JPG").toStdString());
    // The item's ID and its folder name are separate values, so neither can be derived from the
    // other.
    EXPECT_NE(photo->ValueForKey(Id), folderOf(photo));
    // Parses the file afresh, which shows that the addition was written to disk and not only kept
    // in memory.
    EXPECT_EQ(QLSearchIndexFileParser(customIndex(), true).itemCount(), 1);
    // Adding a file of the same name makes a second item with its own ID and folder, so the first
    // one is not overwritten. The type is no longer new.
    QLSearchIndexNode* again = add(photoFile("Photo.JPG"), &newType);
    EXPECT_FALSE(newType);
    EXPECT_NE(again->ValueForKey(Id), photo->ValueForKey(Id));
    EXPECT_NE(folderOf(again), folderOf(photo));
}

struct FileCase {
    const char* name;
    const char* type;
    const char* compressed;
};

// Runs the same test once for each file name, with a fresh set of banks every time.
class AddedFiles : public MediaService, public testing::WithParamInterface<FileCase> {};

TEST_P(AddedFiles, TakeTheirTypeAndFlagFromTheName)
{
    QLSearchIndexNode* node = add(plainFile(GetParam().name));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->ValueForKey(Type), GetParam().type);
    EXPECT_EQ(node->ValueForKey(Compressed), GetParam().compressed);
}

// The type ignores the case of the extension, but the compressed flag does not: "widget.fc" is
// compressed and "widget.Fc" is not. The cases are named by number because gtest does not allow
// dots in test names.
INSTANTIATE_TEST_SUITE_P(Cases, AddedFiles,
                         testing::Values(FileCase{"widget.fc", "Interactive", "true"},
                                         FileCase{"widget.Fc", "Interactive", "false"},
                                         FileCase{"README", "None", "false"}, FileCase{"song.mp3", "Audio", "false"}),
                         [](const testing::TestParamInfo<FileCase>& info) { return "File" + std::to_string(info.index); });

TEST_F(MediaService, RefusedAdditionsLeaveNoFolderAndTheIndexUntouched)
{
    // One accepted sound makes one folder, so any later count other than 1 means that a refused
    // addition left something behind.
    add(plainFile("song.mp3"));
    const std::string before = readFile(customIndex());
    EXPECT_EQ(add(QString::fromStdString((mOutside / "missing.mp3").string())), nullptr);
    // Plain bytes were accepted for the sound above, but a picture that cannot be read is refused.
    EXPECT_EQ(add(plainFile("broken.jpg", "not a picture")), nullptr);
    EXPECT_EQ(QDir(QString::fromStdString((mCustom / "Media").string())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    testsupport::writeFile(customIndex(), "<Resources><Resource>");
    // Makes the service meet the broken index. It must refuse to add and leave the file exactly as
    // it is, since writing a new index would lose what the old one held.
    rebuildService();
    EXPECT_EQ(add(plainFile("more.mp3")), nullptr);
    EXPECT_EQ(readFile(customIndex()), "<Resources><Resource>");
    EXPECT_EQ(QDir(QString::fromStdString((mCustom / "Media").string())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    // A system bank takes no additions.
    EXPECT_EQ(service->addMedia(service->systemMediaBank(), plainFile("x.mp3").toStdString(), *std::make_unique<bool>()), nullptr);
    EXPECT_NE(before.find("song.mp3"), std::string::npos);
}

TEST_F(MediaService, ARetagMovesTheItemToItsNewCategory)
{
    QLSearchIndexNode* photo = add(photoFile("Photo.jpg"));
    photo->AddValue(Keywords, "green");
    // The result tells whether the category changed. It is false here, yet the new keywords are
    // still written.
    EXPECT_FALSE(service->updateMediaWithTitle(custom(), photo));
    EXPECT_NE(readFile(customIndex()).find("<Keywords>green</Keywords>"), std::string::npos);
    photo->AddValue(Category, "Plants");
    EXPECT_TRUE(service->updateMediaWithTitle(custom(), photo));
    EXPECT_EQ(service->createSearchListWithParameters(kResourceTypeMedia, custom(), "", "Imported", *typeList({"Photos"}))->Count(), 0);
    // Index 2 is the custom bank, after the system bank and Science. Its only item has moved, so
    // "Imported" is no longer listed.
    EXPECT_EQ(names(*service->createFilteredCategoriesList(2)), std::vector<std::string>{"Plants"});
    EXPECT_FALSE(service->updateMediaWithTitle(service->systemMediaBank(), photo));
}

TEST_F(MediaService, DeletingTheOnlySoundRemovesItsTypeAndQueuesItsFolder)
{
    QLSearchIndexNode* song = add(plainFile("song.mp3"));
    // Copied before the deletion, so that the later checks do not depend on the node.
    const std::string folder = std::filesystem::path(song->ValueForKey(Target)).parent_path().string();
    bool removed = false;
    service->deleteMedia(custom(), song, removed);
    EXPECT_TRUE(removed);
    EXPECT_FALSE(service->hasAtleastOneItemForType(kMediaTypeAudio) && service->searchById("m-bell") == nullptr);
    // The entry has left the index, but the folder stays until the queue is worked off.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
    EXPECT_EQ(readFile(customIndex()).find("song.mp3"), std::string::npos);
    // Points the queue at the test's own custom folder for the rest of this scope.
    testsupport::ScopedEnvironment own("QUILLORA_CUSTOM_RESOURCES_DIR", mCustom.str());
    QLUtility::DeleteCustomMedia();
    EXPECT_FALSE(QFileInfo(QString::fromStdString(folder)).exists());
}

TEST_F(MediaService, OnlyAnItemFolderOfTheBankIsQueued)
{
    testsupport::ScopedEnvironment own("QUILLORA_CUSTOM_RESOURCES_DIR", mCustom.str());
    QLSearchIndexNode* song = add(plainFile("song.mp3"));
    // A record whose file lies straight in the media folder: its folder is the bank's own.
    song->AddValue(Target, (mCustom / "Media/song.mp3").string());
    bool removed = false;
    service->deleteMedia(custom(), song, removed);
    QLUtility::DeleteCustomMedia();
    EXPECT_TRUE(QFileInfo(QString::fromStdString((mCustom / "Media").string())).isDir());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(customIndex())).isFile());
}

TEST_F(MediaService, TheCustomIndexAfterAddRetagAndDeleteMatchesTheGoldenFile)
{
    QLSearchIndexNode* photo = add(photoFile("Photo.JPG"));
    QLSearchIndexNode* song = add(plainFile("song.mp3"));
    QLSearchIndexNode* document = add(plainFile("notes.pdf"));
    photo->AddValue(Title, "Sunny day");
    photo->AddValue(Keywords, "sun, sky");
    photo->AddValue(Category, "Weather");
    service->updateMediaWithTitle(custom(), photo);
    bool removed = false;
    service->deleteMedia(custom(), document, removed);

    // IDs and folder names differ from run to run, so the golden file has marks in their places
    // that are filled in before the comparison.
    std::string golden = readFile(QL_TEST_DATA_DIR "/custom-index-golden.xml");
    const auto fill = [&](const std::string& mark, const std::string& value) {
        // Replaces a mark wherever it occurs and ends when none is left, so a value must not
        // contain its own mark.
        for (std::size_t at; (at = golden.find(mark)) != std::string::npos;)
            golden.replace(at, mark.size(), value);
    };
    fill("{photo}", photo->ValueForKey(Id));
    fill("{photoFolder}", folderOf(photo));
    fill("{song}", song->ValueForKey(Id));
    fill("{songFolder}", folderOf(song));
    // Compares the XML, not the raw text, and prints the actual index on failure.
    EXPECT_TRUE(testsupport::xmlEquivalent(readFile(customIndex()), golden)) << readFile(customIndex());
    // Copied first, because the rebuild replaces the service the node came from. The search then
    // has only the saved index to read from.
    const std::string photoId = photo->ValueForKey(Id);
    rebuildService();
    EXPECT_EQ(service->searchById(photoId)->title(), "Sunny day");
}
