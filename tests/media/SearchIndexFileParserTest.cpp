/*
 * Writes media index files to a temporary folder, has the parser read them and checks the
 * resulting tree of types, categories and items. The tests cover lookup, search, removal, moves
 * and additions, then input that must be refused or kept small: paths that leave the folder,
 * broken XML and nested entities. Warnings that Qt emits during a read are collected in a global
 * list, which each read clears first.
 */
#include "MediaBankFixture.h"
#include "media/QLSearchIndexFileParser.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "support/EntityExpansion.h"
#include "support/TempDir.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

using namespace QLSearchIndexKeys;
using mediatest::indexOf;

// Global because Qt takes a plain function as message handler, which can't carry a fixture with
// it.
QStringList gWarnings;

void recordWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gWarnings.append(message);
}

class IndexReader : public testing::Test {
protected:
    // The handler is swapped only while the parser is being constructed, which is when the file is
    // read. Afterwards gWarnings holds the messages of that one read, until the next call clears
    // them.
    std::unique_ptr<QLSearchIndexFileParser> read(const std::string& xml, bool custom = false)
    {
        testsupport::writeFile(mFolder / "MediaIndex.xml", xml);
        gWarnings.clear();
        QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        auto reader = std::make_unique<QLSearchIndexFileParser>((mFolder / "MediaIndex.xml").string(), custom);
        qInstallMessageHandler(previous);
        return reader;
    }

    // A caller may dereference the result inside a call, since the temporary list lives to the end
    // of the full expression.
    static std::unique_ptr<QLList<std::string>> typeList(std::initializer_list<const char*> names)
    {
        auto list = std::make_unique<QLList<std::string>>();
        for (const char* name : names)
            list->AddElement(name);
        return list;
    }

    static std::vector<std::string> titles(const QLList<QLSearchIndexNode*>& list)
    {
        std::vector<std::string> result;
        for (QLSearchIndexNode* node : list)
            result.push_back(node->title());
        return result;
    }

    testsupport::TempDir mFolder;
};

// "Animals" occurs under two types, which lets the tests tell a category of one type from the same
// name under another.
const std::string kIndex = indexOf({{"p1", "Photos", "Animals", "Cat", "pet"},
                                    {"p2", "Photos", "Birds", "Owl", "night"},
                                    {"a1", "Audio", "Animals", "Moo", "cow"}});

}  // namespace

TEST_F(IndexReader, GroupsItemsByTypeAndCategoryWithFullPaths)
{
    const auto reader = read(kIndex, true);
    EXPECT_EQ(reader->itemCount(), 3);
    QLSearchIndexNode* cat = reader->searchById("p1");
    ASSERT_NE(cat, nullptr);
    // The index gives paths relative to its own folder; the reader returns them with that folder
    // in front.
    EXPECT_EQ(cat->ValueForKey(Target), mFolder.str() + "/p1/file");
    EXPECT_EQ(cat->ValueForKey(Thumbnail), mFolder.str() + "/p1/thumbnail.jpg");
    EXPECT_TRUE(cat->isCustom());
    // Ids are compared with case.
    EXPECT_EQ(reader->searchById("P1"), nullptr);
    EXPECT_TRUE(reader->hasAtleastOneItemForType("Audio"));
    EXPECT_FALSE(reader->hasAtleastOneItemForType("Video"));
    QLList<std::string> categories;
    reader->getAllCategories(categories);
    // Three items in two types, but "Animals" is counted once: the categories are Animals and
    // Birds.
    EXPECT_EQ(categories.Count(), 2);
}

TEST_F(IndexReader, SearchesTypesInOrderAndCategoriesExactly)
{
    const auto reader = read(kIndex);
    // A type given twice is searched twice, so its items appear twice; nothing is merged.
    EXPECT_EQ(titles(*reader->createSearchListWithParameters("", "", *typeList({"Photos", "Photos"}))),
              (std::vector<std::string>{"Cat", "Owl", "Cat", "Owl"}));
    // Unlike the search text, the category must match in case, so "animals" finds nothing.
    EXPECT_EQ(titles(*reader->createSearchListWithParameters("", "animals", *typeList({"Photos"}))),
              std::vector<std::string>{});
    // The results follow the order of the types asked for, not that of the file: Audio's Moo comes
    // first.
    EXPECT_EQ(titles(*reader->createSearchListWithParameters("", "Animals", *typeList({"Audio", "Photos"}))),
              (std::vector<std::string>{"Moo", "Cat"}));
    // The title is Owl; the match comes from its keyword "night", without regard to case.
    EXPECT_EQ(titles(*reader->createSearchListWithParameters("NIG", "", *typeList({"Photos"}))),
              std::vector<std::string>{"Owl"});
}

TEST_F(IndexReader, TheLastItemOfATypeTakesTheTypeAlong)
{
    const auto reader = read(kIndex);
    // Starts with the opposite of the expected answer, so that a call which left it unset would
    // fail.
    bool removed = true;
    reader->deleteIndexNode(reader->searchById("p1"), removed);
    EXPECT_FALSE(removed);
    // Moo is the only Audio item, so its type goes with it, whereas Photos still had Owl after the
    // deletion above.
    reader->deleteIndexNode(reader->searchById("a1"), removed);
    EXPECT_TRUE(removed);
    EXPECT_FALSE(reader->hasAtleastOneItemForType("Audio"));
    QLList<std::string> categories;
    reader->getAllCategories(categories);
    ASSERT_EQ(categories.Count(), 1);
    // Both items in Animals are gone now, so the category is no longer listed.
    EXPECT_EQ(categories.ElementAtIndex(0), "Birds");
}

TEST_F(IndexReader, AMovedItemLeavesItsEmptyCategory)
{
    const auto reader = read(kIndex);
    QLSearchIndexNode* owl = reader->searchById("p2");
    // The node gets its new category first; updateIndexNode is then told the old one, which can no
    // longer be read from the node.
    owl->AddValue(Category, "Night");
    reader->updateIndexNode(owl, "Birds");
    QLList<std::string> categories;
    reader->getAllCategories(categories);
    // Still two: Night has come and Birds, left empty, has gone, next to Animals.
    EXPECT_EQ(categories.Count(), 2);
    EXPECT_EQ(titles(*reader->createSearchListWithParameters("", "Night", *typeList({"Photos"}))),
              std::vector<std::string>{"Owl"});
    bool newType = false;
    // Made with new and not deleted here after it is handed to the reader. Video is a type the
    // index didn't have, hence the true flag.
    auto* video = new QLSearchIndexNode;
    video->AddValue(Type, "Video");
    reader->addIndexNode(video, newType);
    EXPECT_TRUE(newType);
}

TEST_F(IndexReader, FilesOutsideTheIndexFolderAreRefused)
{
    // The first item climbs out with "..", and the second has a good target but an absolute
    // thumbnail, which is enough to refuse the whole item. In the third the two dots are only part
    // of a file name, so it stays.
    const auto reader = read(
        "<Resources><Resource Id=\"up\" Type=\"Photos\"><Target>../secret.jpg</Target></Resource>"
        "<Resource Id=\"abs\" Type=\"Photos\"><Target>a/b.jpg</Target><Thumbnail>/etc/passwd</Thumbnail></Resource>"
        "<Resource Id=\"ok\" Type=\"Photos\"><Target>ok/a..b.jpg</Target></Resource></Resources>");
    EXPECT_EQ(reader->searchById("up"), nullptr);
    EXPECT_EQ(reader->searchById("abs"), nullptr);
    EXPECT_NE(reader->searchById("ok"), nullptr);
    // One warning for each refused item.
    EXPECT_EQ(gWarnings.size(), 2) << gWarnings.join('\n').toStdString();
}

TEST_F(IndexReader, UnreadableAndEmptyIndexesGiveEmptyReaders)
{
    for (const std::string& xml : {std::string("<Resources><Resource>"), std::string("<Resources/>")}) {
        const auto reader = read(xml);
        EXPECT_EQ(reader->itemCount(), 0);
        EXPECT_TRUE(reader->getNodeMap().empty());
    }
    // Looks only at the last read of the loop, the well-formed index without items, which is no
    // reason for a warning.
    EXPECT_TRUE(gWarnings.isEmpty());
    // The broken text is read once more because the loop's second read has cleared its warning.
    read("<Resources><Resource>");
    ASSERT_EQ(gWarnings.size(), 1);
    EXPECT_TRUE(gWarnings.first().startsWith("Media bank file parsing failed for path: "));
    // Built directly, as read() would first write a file.
    QLSearchIndexFileParser missing((mFolder / "none.xml").string(), false);
    EXPECT_EQ(missing.itemCount(), 0);
}

TEST_F(IndexReader, NestedEntitiesAreNotExpanded)
{
    const long before = testsupport::peakResidentKilobytes();
    std::string xml = testsupport::entityExpansionDocument("Resources", "Name=\"x\"");
    // The document's last self-closing tag is opened up to hold an item that refers to the entity
    // in its id and title.
    xml.replace(xml.rfind("/>"), 2, "><Resource Id=\"&e4;\" Type=\"Photos\"><Title>&e4;&e4;&e4;</Title></Resource></Resources>");
    const auto reader = read(xml);
    for (const auto& [type, categories] : reader->getNodeMap())
        for (const auto& [category, list] : *categories)
            for (QLSearchIndexNode* node : *list)
                EXPECT_LT(node->title().size(), 1000u);
    // The peak may grow by 200 MB at most, so an expansion that was built and then thrown away
    // would be noticed too.
    EXPECT_LT(testsupport::peakResidentKilobytes() - before, 200 * 1024);
}
