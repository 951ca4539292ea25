/*
 * Checks a single media item and the helpers around it: reading it from XML and writing it back,
 * matching by title or keyword prefix, and the ordering of strings and items in lists. Small
 * functions turn text into a node and a node into text through libxml2, so the XML tests can
 * compare whole strings. The matching cases put the same question to the node's own methods and to
 * the key table built from a list, which must agree.
 */
#include "media/QLMediaText.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "media/QLSearchKeyTable.h"
#include "model/QLList.h"
#include "model/QLXmlOwners.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace QLSearchIndexKeys;

// Entity substitution is not asked for, so references stay in the tree as nodes of their own,
// which the entity test below relies on. The network is barred. Text that can't be parsed gives an
// owner of a null document.
QLXmlDocumentOwner parse(const std::string& xml)
{
    return QLXmlDocumentOwner(xmlReadMemory(xml.data(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
}

// The document is freed on return, so the node must have copied what it needs from the element.
QLSearchIndexNode nodeOf(const std::string& element)
{
    const QLXmlDocumentOwner document = parse(element);
    return QLSearchIndexNode(xmlDocGetRootElement(document.get()));
}

// The element as libxml2 writes it.
std::string written(const QLSearchIndexNode& node)
{
    QLXmlDocumentOwner document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    // Links the new element into the document, which then frees it together with itself.
    xmlDocSetRootElement(document.get(), node.resourceNode());
    xmlBuffer* buffer = xmlBufferCreate();
    // Level 0 and format 0 add no indentation or line breaks, so the expected strings can be
    // written out exactly.
    xmlNodeDump(buffer, document.get(), xmlDocGetRootElement(document.get()), 0, 0);
    // Copied before the buffer that owns the characters is freed.
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return text;
}

// The custom flag is stored as the text "true" or "false", like the other values.
QLSearchIndexNode titled(const std::string& title, const std::string& keywords = {}, bool custom = false)
{
    QLSearchIndexNode node;
    node.AddValue(Title, title);
    node.AddValue(Keywords, keywords);
    node.AddValue(IsCustom, custom ? "true" : "false");
    return node;
}

}  // namespace

TEST(SearchIndexNode, ReadsTheAttributesAndEveryChild)
{
    const QLSearchIndexNode node = nodeOf(
        "<Resource Id=\"a1\" Type=\"Photos\" Category=\"Animals\" Other=\"x\"><Title>First</Title><Title>Second</Title>"
        "<Target>a1/cat.jpg</Target><Extra>kept</Extra><Keywords/></Resource>");
    EXPECT_EQ(node.ValueForKey(Id), "a1");
    EXPECT_EQ(node.ValueForKey(Type), "Photos");
    EXPECT_EQ(node.ValueForKey(Category), "Animals");
    // Of two children with the same name the later one wins.
    EXPECT_EQ(node.ValueForKey(Title), "Second");
    // An unknown child element is kept, whereas the unknown attribute Other is dropped, as checked
    // below.
    EXPECT_EQ(node.ValueForKey("Extra"), "kept");
    EXPECT_FALSE(node.hasValue(Compressed));
    // An empty element still counts as a value, while Compressed, which is absent, does not.
    EXPECT_TRUE(node.hasValue(Keywords));
    EXPECT_FALSE(node.hasValue("Other"));
    // A key without a value reads as the empty string, so ValueForKey alone can't tell absent from
    // empty.
    EXPECT_EQ(node.ValueForKey(IsCustom), "");
}

TEST(SearchIndexNode, RewritesOnlyTheFormatsParts)
{
    const QLSearchIndexNode node = nodeOf("<Resource Id=\"a1\" Type=\"Photos\" Category=\"Animals\"><Title>Cat</Title>"
                                          "<Extra>lost</Extra></Resource>");
    // The missing parts are written empty, among them Compressed, and Extra is left out. Reading
    // and writing an item back is therefore not lossless.
    EXPECT_EQ(written(node), "<Resource Id=\"a1\" Compressed=\"\" Type=\"Photos\" Category=\"Animals\"><Title>Cat</Title>"
                             "<Target></Target><Thumbnail></Thumbnail><Keywords></Keywords></Resource>");
}

TEST(SearchIndexNode, AnEmptyRecordWritesFourEmptyAttributesAndChildren)
{
    EXPECT_EQ(written(QLSearchIndexNode()),
              "<Resource Id=\"\" Compressed=\"\" Type=\"\" Category=\"\"><Title></Title><Target></Target>"
              "<Thumbnail></Thumbnail><Keywords></Keywords></Resource>");
}

TEST(SearchIndexNode, EscapedTextRoundTrips)
{
    // Covers both directions: the value holds plain characters, the file holds the escaped ones,
    // and reading restores them without escaping twice.
    QLSearchIndexNode node;
    node.AddValue(Title, "Salt & <pepper>");
    const std::string xml = written(node);
    EXPECT_NE(xml.find("Salt &amp; &lt;pepper&gt;"), std::string::npos) << xml;
    EXPECT_EQ(nodeOf(xml).ValueForKey(Title), "Salt & <pepper>");
}

TEST(SearchIndexNode, EntityReferencesAreNotExpanded)
{
    const QLSearchIndexNode node = nodeOf("<!DOCTYPE Resource [<!ENTITY big \"xxxxxxxxxx\">]>"
                                          "<Resource Id=\"&big;\"><Title>a&big;b&amp;</Title></Resource>");
    // The declared entity vanishes from the text while the predefined &amp; is kept: "a", nothing,
    // "b" and "&". The id consists of the reference alone and so ends up empty.
    EXPECT_EQ(node.ValueForKey(Title), "ab&");
    EXPECT_EQ(node.ValueForKey(Id), "");
}

struct MatchCase {
    const char* title;
    const char* keywords;
    const char* pattern;
    bool matches;
};

class Matching : public testing::TestWithParam<MatchCase> {};

TEST_P(Matching, ByTitleOrKeywordPrefix)
{
    const MatchCase& row = GetParam();
    const QLSearchIndexNode node = titled(row.title, row.keywords);
    // A match in either place is enough, and both functions take the pattern as typed.
    EXPECT_EQ(node.isTitleStartsWithSubstring(row.pattern) || node.hasOneOfKeywordsStartsWithSubstring(row.pattern),
              row.matches);
    // Here the pattern is folded by the caller, so one folding can serve many nodes.
    EXPECT_EQ(node.matchesFoldedPrefix(QLMediaText::folded(row.pattern)), row.matches);
    // The key table of a list answers alike.
    QLSearchIndexNode item = node;
    // The list takes pointers to non-const nodes, hence the copy, which must outlive the list's
    // use.
    QLList<QLSearchIndexNode*> list;
    list.AddElement(&item);
    QLSearchKeyTable keys;
    keys.build(list);
    QLList<QLSearchIndexNode*> found;
    std::vector<std::uint32_t> places;
    // A null second argument searches the whole list. The places returned are positions in that
    // list, so the one item here is place 0.
    keys.addMatching(QLMediaText::folded(row.pattern), nullptr, found, places);
    EXPECT_EQ(found.Count(), row.matches ? 1 : 0);
    EXPECT_EQ(places, row.matches ? std::vector<std::uint32_t>{0} : std::vector<std::uint32_t>{});
}

// Only the start of a title counts, so "pie" doesn't find "Apple pie". Keywords are split at
// commas and blanks before them are skipped: "green" matches the second one, but "red g" can't run
// across the comma. Accented letters fold as well, so "é" finds "École".
INSTANTIATE_TEST_SUITE_P(
    Cases, Matching,
    testing::Values(MatchCase{"Apple pie", "", "", true}, MatchCase{"Apple pie", "", "a", true},
                    MatchCase{"Apple pie", "", "APP", true}, MatchCase{"Apple pie", "", "apple p", true},
                    MatchCase{"Apple pie", "", "pie", false}, MatchCase{"x", " red , green", "red", true},
                    MatchCase{"x", " red , green", "green", true}, MatchCase{"x", " red , green", "red g", false},
                    MatchCase{"x", " red , green", "red ", true}, MatchCase{"x", "cat, Dog", "do", true},
                    MatchCase{"x", "cat, Dog", "og", false}, MatchCase{"x", "a,,b", "c", false},
                    MatchCase{"École", "", "É", true}, MatchCase{"École", "", "é", true},
                    MatchCase{"x", "Éte, mer", "ét", true}, MatchCase{"Zebra", "", "ZEB", true}));

TEST(Matching, TheKeyTableSearchesTheWholeListOrThePlacesGivenInListOrder)
{
    // Dog is there to match "ca" through its keyword "cattle", and Cab to show that a custom item
    // is treated like the others.
    QLSearchIndexNode items[] = {titled("Cat"), titled("Dog", "cattle"), titled("Car"), titled("Cab", "", true)};
    QLList<QLSearchIndexNode*> list;
    for (QLSearchIndexNode& item : items)
        list.AddElement(&item);
    QLSearchKeyTable keys;
    keys.build(list);
    QLList<QLSearchIndexNode*> ca;
    std::vector<std::uint32_t> caPlaces;
    keys.addMatching("ca", nullptr, ca, caPlaces);
    EXPECT_EQ(caPlaces, (std::vector<std::uint32_t>{0, 1, 2, 3}));
    QLList<QLSearchIndexNode*> cat;
    std::vector<std::uint32_t> catPlaces;
    // Places from an earlier, shorter search can narrow the next one. "cat" fits places 0 and 1,
    // but only 1 and 2 are looked at, so Dog alone is found.
    const std::vector<std::uint32_t> among{1, 2};
    keys.addMatching("cat", &among, cat, catPlaces);
    ASSERT_EQ(cat.Count(), 1);
    EXPECT_EQ(cat.ElementAtIndex(0), &items[1]);
    // The place still refers to the whole list; an index into the narrowed set would have been 0.
    EXPECT_EQ(catPlaces, std::vector<std::uint32_t>{1});
    keys.clear();
    EXPECT_FALSE(keys.isBuilt());
}

TEST(Matching, AnEmptyKeywordMatchesOnlyTheEmptyPattern)
{
    // Without keywords there is still an empty one, which begins with the empty pattern and with
    // nothing longer.
    const QLSearchIndexNode node = titled("x", "");
    EXPECT_TRUE(node.hasOneOfKeywordsStartsWithSubstring(""));
    EXPECT_FALSE(node.hasOneOfKeywordsStartsWithSubstring("a"));
}

TEST(MediaOrder, StringsSortCaseBlindWithSignedBytes)
{
    using QLMediaText::compareStringsForSort;
    EXPECT_TRUE(compareStringsForSort("abc", "abcd"));
    EXPECT_FALSE(compareStringsForSort("abcd", "abc"));
    // Neither string comes before the other, in this order or the next, which is how the
    // comparison says that they are equal. Returning true for equal strings would break sorting.
    EXPECT_FALSE(compareStringsForSort("ABC", "abc"));
    EXPECT_FALSE(compareStringsForSort("abc", "ABC"));
    // As a signed byte 0xC3 is -61, below the 97 of "a", so accented capitals sort before ASCII
    // letters. The literal is in two pieces because the "c" that follows would otherwise be read
    // as part of the hex escape.
    EXPECT_TRUE(compareStringsForSort("\xc3\x89" "cole", "a"));
    EXPECT_TRUE(compareStringsForSort("Apple", "banana"));
}

TEST(MediaOrder, EqualStringsFoldAsciiCaseOnly)
{
    EXPECT_TRUE(QLMediaText::equalStrings("Imported", "IMPORTED"));
    // Length counts: a trailing space makes the strings differ.
    EXPECT_FALSE(QLMediaText::equalStrings("Imported", "Imported "));
}

TEST(MediaOrder, CustomItemsComeAfterSystemItems)
{
    // The titles would sort the other way round, so the result shows that the custom flag
    // outweighs the title.
    QLSearchIndexNode custom = titled("a", "", true);
    QLSearchIndexNode system = titled("z", "", false);
    QLList<QLSearchIndexNode*> list;
    list.AddElement(&custom);
    list.AddElement(&system);
    list.setCompareFunction(QLMediaText::compareSearchIndexNodes);
    list.Sort();
    EXPECT_EQ(list.ElementAtIndex(0), &system);
    EXPECT_EQ(list.ElementAtIndex(1), &custom);
}

TEST(MediaOrder, SortedInsertionGoesAfterEqualItems)
{
    QLSearchIndexNode first = titled("a"), second = titled("b"), equal = titled("B");
    QLList<QLSearchIndexNode*> list;
    list.setCompareFunction(QLMediaText::compareSearchIndexNodes);
    // The returned index is the place at insertion time. "b" goes to 0, "B" after its equal to 1,
    // and "a" to 0, which moves "B" on to 2.
    EXPECT_EQ(list.InserAtProperLocation(&second), 0);
    EXPECT_EQ(list.InserAtProperLocation(&equal), 1);
    EXPECT_EQ(list.InserAtProperLocation(&first), 0);
    EXPECT_EQ(list.ElementAtIndex(2), &equal);
    QLList<QLSearchIndexNode*> unordered;
    unordered.AddElement(&first);
    // Without a compare function there is no proper place, and the item goes to the front.
    EXPECT_EQ(unordered.InserAtProperLocation(&second), 0);
    EXPECT_EQ(unordered.ElementAtIndex(1), &second);
}

TEST(MediaOrder, DuplicatesGoOnlyWhenSorted)
{
    QLList<std::string> names;
    for (const char* name : {"a", "b", "A"})
        names.AddElement(name);
    // The list has one compare function for two uses: an equality test when duplicates are
    // removed, an ordering when it sorts. It has to be set again before each.
    names.setCompareFunction(QLMediaText::equalStrings);
    names.RemoveDuplicates();
    // "a" and "A" are not neighbours while "b" stands between them, so nothing is removed.
    EXPECT_EQ(names.Count(), 3);
    names.setCompareFunction(QLMediaText::compareStringsForSort);
    names.Sort();
    names.setCompareFunction(QLMediaText::equalStrings);
    names.RemoveDuplicates();
    // Sorting has brought "a" and "A" together; one of them goes and "b" moves up to index 1.
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.ElementAtIndex(1), "b");
    // Index 4 lies beyond the end of a list of two, and the call leaves the list unchanged.
    names.InsertElementAtIndex("c", 4);
    EXPECT_EQ(names.Count(), 2);
}
