// The bank files' reader and the panels' data sources over it.

#include "BankFolder.h"
#include "support/EntityExpansion.h"
#include "model/QLBank.h"
#include "teaching/QLBankDataSources.h"

#include <gtest/gtest.h>

namespace {

// A Qt message handler is a plain function and cannot capture anything, so the messages go to this
// global; a test clears it before recording.
QStringList gWarnings;

void recordWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gWarnings.append(message);
}

// Copies the list into a vector, which can be compared with an expected value in one step and is
// printed whole on failure.
std::vector<std::string> entries(const QLList<std::string>& list)
{
    std::vector<std::string> all;
    for (int i = 0; i < list.Count(); ++i)
        all.push_back(list.ElementAtIndex(i));
    return all;
}

// Reads the bank's groups by position through a symbol data source.
struct GroupsFixture : testing::Test {
    BankFolder banks;
    // The fixture is placed as the symbol bank, so reads of that type find it instead of the
    // shipped file.
    void SetUp() override { banks.place(BankFolder::fixture("groups.xml"), kBankTypeSymbols); }
};

TEST_F(GroupsFixture, GroupNamesComeInFileOrderWhateverTheElementNames)
{
    const auto names = QLBank::sharedBank()->createGroupNameListForBankType(kBankTypeSymbols);
    // Nothing is merged or dropped: the repeated name, the empty name and the name differing only
    // in case each keep their place.
    EXPECT_EQ(entries(*names), (std::vector<std::string>{"Same", "Empty", "Same", "", "same"}));
}

TEST_F(GroupsFixture, ItemsOfTheFirstGroupOfTheNameWithSpacesKeptTextSkippedAndValuelessItemsLeftOut)
{
    const auto items = QLBank::sharedBank()->createItemListForForBankTypeWithGroupName(kBankTypeSymbols, "Same");
    // The last item is the division sign in UTF-8 bytes. An unknown group name gives a list with
    // no entries, not a null one.
    EXPECT_EQ(entries(*items), (std::vector<std::string>{"b", " spaced  out ", "\xc3\xb7"}));
    EXPECT_EQ(QLBank::sharedBank()->createItemListForForBankTypeWithGroupName(kBankTypeSymbols, "Missing")->Count(), 0);
}

TEST_F(GroupsFixture, TwoGroupsOfOneNameBothShowTheFirstOnesItems)
{
    QLSymbolBankDS source;
    const QStringList first{QStringLiteral("b"), QStringLiteral(" spaced  out "), QStringLiteral("\u00f7")};
    // The items are looked up by name once the position has given the name, so the later group
    // called "Same" ends up with the first one's items.
    EXPECT_EQ(source.mathSymbols(), first);
    EXPECT_EQ(source.punctuationSymbols(), first);
}

TEST_F(GroupsFixture, AnEmptyGroupGivesAnEmptyArrayThatStaysCached)
{
    QLSymbolBankDS source;
    // Taken after the data source is built, so reads made by its construction are not counted.
    const int reads = QLBank::fileReadCount();
    EXPECT_EQ(source.languageSymbols(), QStringList());
    EXPECT_EQ(QLBank::fileReadCount(), reads + 1);
    EXPECT_EQ(source.languageSymbols(), QStringList());
    EXPECT_EQ(source.mathSymbols()->size(), 3);
    EXPECT_EQ(source.languageSymbols(), QStringList());
    // Two reads in all: one for the language symbols and one for the math symbols. The repeated
    // calls add none, so an empty list counts as loaded.
    EXPECT_EQ(QLBank::fileReadCount(), reads + 2);
}

TEST(BankReader, APositionPastTheLastGroupGivesNoneAndIsAskedAgainNextTime)
{
    BankFolder banks;
    banks.write("<r><g name=\"only\"><i value=\"1\"/></g></r>", kBankTypePlaceValueCards);
    QLPlaceValueCardsDS source;
    // The file has one group and the decimals are the second, so the answer is nullopt, which
    // differs from the empty list of a group without items. Asking twice checks that the answer
    // stays the same.
    EXPECT_EQ(source.decimals(), std::nullopt);
    EXPECT_EQ(source.decimals(), std::nullopt);
    EXPECT_EQ(source.wholeNumbers(), QStringList{QStringLiteral("1")});
}

TEST(BankReader, AMissingFileGivesEmptyListsNoGroupsAndTheLog)
{
    BankFolder banks;
    const std::string path = banks.bankFile(kBankTypeWordBuilderCards).string();
    gWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    EXPECT_EQ(QLBank::sharedBank()->createGroupNameListForBankType(kBankTypeWordBuilderCards)->Count(), 0);
    EXPECT_EQ(QLBank::sharedBank()->createItemListForForBankTypeWithGroupName(kBankTypeWordBuilderCards, "")->Count(), 0);
    QLWordBuilderBankDS source;
    // The earlier handler returns before the checks. Three messages are expected by then: one from
    // the group names, one from the item list and one from building the data source.
    qInstallMessageHandler(previous);
    EXPECT_EQ(source.beginGroupItems(), std::nullopt);
    EXPECT_EQ(source.letterGroupItems(), std::nullopt);
    EXPECT_EQ(gWarnings, QStringList(3, QStringLiteral("No File Exists In Path ") + QString::fromStdString(path)));
}

TEST(BankReader, FilesThatAreNotUsableXmlGiveEmptyLists)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case is well formed and has a group "a" with an item, so only its size can make it
    // fail: 4194304 spaces already fill 4 MiB, and the tags take it over.
    const Case cases[] = {
        {"not XML", testsupport::readFile(BankFolder::fixture("not-xml.txt"))},
        {"invalid UTF-8", testsupport::readFile(BankFolder::fixture("invalid-utf8.xml"))},
        {"empty", ""},
        {"an entity declared", testsupport::entityExpansionDocument("Bank", "name=\"x\"")},
        {"larger than 4 MiB", "<r><g name=\"a\">" + std::string(4 * 1024 * 1024, ' ') + "<i value=\"1\"/></g></r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankFolder banks;
        banks.write(c.bytes, kBankTypeSymbols);
        // The peak never falls, so the difference is how far this case pushed it up; the bound of
        // 100 * 1024 kilobytes is 100 MiB.
        const long before = testsupport::peakResidentKilobytes();
        EXPECT_EQ(QLBank::sharedBank()->createGroupNameListForBankType(kBankTypeSymbols)->Count(), 0);
        EXPECT_EQ(QLBank::sharedBank()->createItemListForForBankTypeWithGroupName(kBankTypeSymbols, "a")->Count(), 0);
        EXPECT_LT(testsupport::peakResidentKilobytes() - before, 100 * 1024);
        QLSymbolBankDS source;
        EXPECT_EQ(source.mathSymbols(), std::nullopt);
    }
}

TEST(ShippedBanks, ParseWithTheirGroupsAndNoEmptyItem)
{
    struct Case {
        eBankType type;
        const char* file;
        int groups;
    };
    const Case cases[] = {
        {kBankTypeWordBuilderCards, "WordBuilderCardBank/WordBuilderCards.xml", 4},
        {kBankTypePlaceValueCards, "PlaceValueCardBank/placevaluecards.xml", 2},
        {kBankTypeSymbols, "SymbolBank/symbols.xml", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Reads the shipped file by its path, without going through the folder that the other
        // tests fill.
        const std::string path = BankFolder::shipped(c.file).string();
        const auto names = QLBank::groupNamesInFile(path);
        // Asserted, so a wrong group count stops the test before the groups are walked.
        ASSERT_EQ(names->Count(), c.groups);
        for (int group = 0; group < names->Count(); ++group) {
            EXPECT_FALSE(names->ElementAtIndex(group).empty());
            const auto items = QLBank::itemsInFile(path, names->ElementAtIndex(group));
            EXPECT_GT(items->Count(), 0);
            for (int i = 0; i < items->Count(); ++i)
                EXPECT_FALSE(items->ElementAtIndex(i).empty()) << group << " " << i;
        }
    }
}

}  // namespace
