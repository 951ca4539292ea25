/*
 * Checks handle arrays, float arrays, hash tables and strings. A test builds one through the
 * handle functions and compares what comes back with plain C++ values, often collected by the
 * helpers into a vector. Errors travel through the same return value as results, as a float where
 * the function returns one. Array cells and table values hold bare numbers, so many tests store
 * small integers in place of handles to real objects. Strings double as table keys, which ties the
 * rules for changing a string to the tables it was added to.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBValueRecords.h"

#include <gmock/gmock.h>

#include <string>

using testing::ElementsAre;

namespace {

std::vector<IWBHandle> itemsOf(IWBHandle array)
{
    std::vector<IWBHandle> items;
    for (int index = 0; index < IWB_ArrayGetCount(array); ++index)
        items.push_back(IWB_ArrayGetAtIndex(array, index));
    return items;
}

std::vector<std::string> textsOf(IWBHandle array)
{
    std::vector<std::string> texts;
    for (IWBHandle item : itemsOf(array))
        texts.push_back(textOf(item));
    return texts;
}

int capacityOf(IWBHandle array)
{
    // Reads the record directly, so the handle must belong to an array: the cast checks nothing.
    return static_cast<IWBArrayRecord*>(IWBP_GetAddress(array))->cells.capacity;
}

}  // namespace

TEST_F(IWBTableTest, ArraysGrowByTheirFirstCapacity)
{
    // Capacity starts at 16 and grows by 16 instead of doubling: the 17th item brings 32, the 33rd
    // 48, and 100 items need seven steps of 16, which is 112.
    const std::pair<int, int> appendsToCapacity[] = {{0, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 48}, {100, 112}};
    for (auto [appends, capacity] : appendsToCapacity) {
        IWBHandle array = IWB_ArrayCreate();
        for (int item = 0; item < appends; ++item)
            ASSERT_EQ(IWB_ArrayAppend(array, item + 100), 0);
        EXPECT_EQ(capacityOf(array), capacity) << appends;
        EXPECT_EQ(IWB_ArrayGetCount(array), appends);
        if (appends > 0) {
            EXPECT_EQ(IWB_ArrayGetAtIndex(array, appends - 1), appends + 99);
        }
    }
}

TEST_F(IWBTableTest, ArrayIndicesOutsideTheArray)
{
    IWBHandle array = IWB_ArrayCreate();
    IWB_ArrayAppend(array, 40);
    // A negative index is handed back unchanged, so an error code passed in as an index comes out
    // as that same error.
    EXPECT_EQ(IWB_ArrayGetAtIndex(array, -3), -3);
    EXPECT_EQ(IWB_ArrayGetAtIndex(array, 1), IWBErrorInvalidIndex);
    EXPECT_EQ(IWB_ArrayGetAtIndex(0, 0), IWBErrorRefIsNull);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_StringFromUTF8("not an array")), IWBErrorRefIncorrectType);
    EXPECT_EQ(IWBP_ArrayInsert(array, 41, 2), IWBErrorInvalidIndex);
    EXPECT_EQ(IWBP_ArrayInsert(array, 41, -1), IWBErrorInvalidIndex);
}

TEST_F(IWBTableTest, InsertRemoveAndSort)
{
    IWBHandle array = IWB_ArrayCreate();
    for (IWBHandle item : {10, 20, 30, 20})
        IWB_ArrayAppend(array, item);
    EXPECT_EQ(IWBP_ArrayInsert(array, 5, 0), 0);
    // Inserting at the count appends: the array holds five items by now, so 5 is its end, while an
    // index beyond the count is refused.
    EXPECT_EQ(IWBP_ArrayInsert(array, 40, 5), 0);
    EXPECT_THAT(itemsOf(array), ElementsAre(5, 10, 20, 30, 20, 40));

    // Removing answers the index the item had, and the items behind it move down by one.
    EXPECT_EQ(IWBP_ArrayRemove(array, 20), 2);  // the first of two
    EXPECT_THAT(itemsOf(array), ElementsAre(5, 10, 30, 20, 40));
    EXPECT_EQ(IWBP_ArrayRemove(array, 99), IWBErrorRefInvalid);
    EXPECT_EQ(IWBP_ArrayItemIndex(array, 40), 4);
    EXPECT_EQ(IWBP_ArrayItemIndex(0, 40), IWBErrorRefInvalid);

    // The comparer receives the addresses of two cells, not the handles themselves. Subtraction
    // can overflow for values far apart, which these small ones are not.
    auto descending = [](const void* a, const void* b) {
        return *static_cast<const IWBHandle*>(b) - *static_cast<const IWBHandle*>(a);
    };
    EXPECT_EQ(IWBP_ArraySort(array, descending), 0);
    EXPECT_THAT(itemsOf(array), ElementsAre(40, 30, 20, 10, 5));
}

TEST_F(IWBTableTest, FloatArraysAnswerErrorsAsFloats)
{
    IWBHandle dashes = IWB_FloatArrayCreate();
    for (int value = 0; value < 20; ++value)
        ASSERT_EQ(IWB_FloatArrayAppend(dashes, 0.5f * float(value)), 0);
    EXPECT_EQ(IWB_FloatArrayGetCount(dashes), 20);
    EXPECT_FLOAT_EQ(IWB_FloatArrayGetAtIndex(dashes, 19), 9.5f);
    // Index 20 is one past the last of 20 items. The error is an ordinary negative float, so in an
    // array that stores negative values a caller can't tell the two apart by the result.
    EXPECT_FLOAT_EQ(IWB_FloatArrayGetAtIndex(dashes, 20), -8.0f);
    EXPECT_FLOAT_EQ(IWB_FloatArrayGetAtIndex(dashes, -2), -2.0f);
    EXPECT_FLOAT_EQ(IWB_FloatArrayGetAtIndex(IWB_ArrayCreate(), 0), -14.0f);
    EXPECT_EQ(IWB_FloatArrayAppend(0, 1.0f), IWBErrorRefIsNull);
}

TEST(HashFunction, ShiftsAndSignExtendsEachByte)
{
    // In these cases the bucket equals the low four bits of the last byte: b is 0x62 and gives 2,
    // 0xA9 gives 9, and the r of author is 0x72 and gives 2. A change to the hash moves keys
    // between buckets and with them the order of IWB_HashTableGetKeys.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", 0}, {"a", 1}, {"ab", 2}, {"\xC3", 3}, {"\xC3\xA9", 9}, {"metadata", 1}, {"title", 5}, {"author", 2},
    };
    for (auto [text, bucket] : cases)
        EXPECT_EQ(IWBP_Hash(text, 16), bucket) << text;
}

TEST_F(IWBTableTest, KeysComeBucketByBucketNewestFirst)
{
    IWBHandle table = IWB_HashTableCreate();
    for (const char* key : {"q", "a", "p", "b"})  // "q" and "a" share bucket 1
        ASSERT_EQ(IWB_HashTableAdd(table, IWB_StringFromUTF8(key), 1), 0);
    // p falls into bucket 0 and b into bucket 2. In bucket 1 the later a comes before q, as the
    // newest entry is listed first.
    EXPECT_THAT(textsOf(IWB_HashTableGetKeys(table)), ElementsAre("p", "a", "q", "b"));
}

TEST_F(IWBTableTest, AnIdentifierTableGrowsAndFindsEveryKey)
{
    IWBHandle table = IWBP_IdentifierTableCreate();
    constexpr int kKeys = 5000;
    for (int index = 0; index < kKeys; ++index)
        ASSERT_EQ(IWB_HashTableAdd(table, IWB_StringFromUTF8(("id" + std::to_string(index)).c_str()), index), 0);
    // Looks up with newly made strings, so a key has to be found by its text and not by its
    // handle.
    for (int index = 0; index < kKeys; index += 7)
        EXPECT_EQ(IWB_HashTableGetValue(table, IWB_StringFromUTF8(("id" + std::to_string(index)).c_str())), index);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_HashTableGetKeys(table)), kKeys);
    IWBHandle removed = IWB_StringFromUTF8("id42");
    EXPECT_EQ(IWBP_HashtableRemove(table, removed), 0);
    EXPECT_EQ(IWB_HashTableHasKey(table, removed), 0);
    EXPECT_EQ(IWB_HashTableGetValue(table, IWB_StringFromUTF8("id43")), 43);
}

TEST_F(IWBTableTest, AnIdentifierTableKeepsEveryOtherKeyAcrossRemovalsAndReAdds)
{
    IWBHandle table = IWBP_IdentifierTableCreate();
    constexpr int kKeys = 3000;
    auto text = [](int index) { return "u" + std::to_string(index); };
    for (int index = 0; index < kKeys; ++index)
        ASSERT_EQ(IWB_HashTableAdd(table, IWB_StringFromUTF8(text(index).c_str()), index), 0);
    // Removes 0, 3, 6 and so on up to 2997, which is 1000 of the 3000 keys. (kKeys + 2) / 3 is
    // that number, a third rounded up, and 2000 keys remain.
    for (int index = 0; index < kKeys; index += 3)
        ASSERT_EQ(IWBP_HashtableRemove(table, IWB_StringFromUTF8(text(index).c_str())), 0);
    for (int index = 0; index < kKeys; ++index)
        EXPECT_EQ(IWBP_HashTableGetValueOfText(table, text(index).c_str()), index % 3 ? index : IWBErrorInvalidKey)
            << index;
    EXPECT_EQ(IWB_ArrayGetCount(IWB_HashTableGetKeys(table)), kKeys - (kKeys + 2) / 3);
    // The removed keys return with negated values, so a value left over from before the removal
    // would show.
    for (int index = 0; index < kKeys; index += 3)
        ASSERT_EQ(IWBP_HashTableAddNew(table, IWB_StringFromUTF8(text(index).c_str()), -index), 0);
    for (int index = 2 * kKeys; index < 3 * kKeys; ++index)  // grows with the re-added keys in place
        ASSERT_EQ(IWB_HashTableAdd(table, IWB_StringFromUTF8(text(index).c_str()), index), 0);
    // A result of 1 means the key was already there. Its value stays: the loop below still finds 1
    // for u1, not the 0 passed here.
    EXPECT_EQ(IWBP_HashTableAddNew(table, IWB_StringFromUTF8(text(1).c_str()), 0), 1);
    for (int index = 0; index < kKeys; ++index)
        EXPECT_EQ(IWBP_HashTableGetValueOfText(table, text(index).c_str()), index % 3 ? index : -index) << index;
    // 2000 keys kept, 1000 added again and 3000 new ones from u6000 to u8999 make 6000.
    EXPECT_EQ(IWB_ArrayGetCount(IWB_HashTableGetKeys(table)), 2 * kKeys);
}

TEST_F(IWBTableTest, AnEqualTextReplacesTheValueAndKeepsTheFirstKey)
{
    IWBHandle table = IWB_HashTableCreate();
    IWBHandle first = IWB_StringFromUTF8("title");
    IWBHandle second = IWB_StringFromUTF8("title");
    IWB_HashTableAdd(table, first, 10);
    IWB_HashTableAdd(table, second, 20);
    // Both strings read title, so they are one key: the second add changes the value to 20, yet
    // the key list still holds the first handle.
    EXPECT_EQ(IWB_HashTableGetValue(table, first), 20);
    EXPECT_THAT(itemsOf(IWB_HashTableGetKeys(table)), ElementsAre(first));
    EXPECT_EQ(IWB_HashTableHasKey(table, second), 1);
}

TEST_F(IWBTableTest, HashTableMissesAndBadArguments)
{
    IWBHandle table = IWB_HashTableCreate();
    IWBHandle key = IWB_StringFromUTF8("k");
    IWBHandle notAString = IWB_ArrayCreate();
    EXPECT_EQ(IWB_HashTableGetValue(table, key), IWBErrorInvalidKey);
    EXPECT_EQ(IWB_HashTableGetValue(table, notAString), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_HashTableGetValue(notAString, key), IWBErrorRefIncorrectType);
    // The same bad key gives IWBErrorInvalidArguments when reading and IWBErrorRefInvalid when
    // adding. IWB_HashTableHasKey answers 0 for a bad key and for a null table, just as for a
    // missing key, so it can't be used to detect errors.
    EXPECT_EQ(IWB_HashTableAdd(table, notAString, 1), IWBErrorRefInvalid);
    EXPECT_EQ(IWB_HashTableHasKey(table, notAString), 0);
    EXPECT_EQ(IWB_HashTableHasKey(0, key), 0);
    EXPECT_EQ(IWBP_HashtableRemove(table, key), IWBErrorInvalidKey);
    IWB_HashTableAdd(table, key, 7);
    EXPECT_EQ(IWBP_HashtableRemove(table, IWB_StringFromUTF8("k")), 0);
    EXPECT_EQ(IWB_HashTableHasKey(table, key), 0);
}

TEST_F(IWBTableTest, AKeyStringRefusesAppendingButNotReplacing)
{
    IWBHandle key = IWB_StringFromUTF8("id1");
    EXPECT_EQ(IWB_StringAppendUTF8(key, "0"), 0);
    IWB_HashTableAdd(IWB_HashTableCreate(), key, 1);
    // Once a string has been added to a table, appending is refused, since it would change the
    // text that the bucket was chosen by. IWBP_StringReplace isn't held back by this, so its
    // callers have to know whether the string is a key.
    EXPECT_EQ(IWB_StringAppendUTF8(key, "x"), IWBErrorInvalidOperation);
    EXPECT_EQ(IWBP_StringReplace(key, "other"), 0);
    EXPECT_EQ(textOf(key), "other");
}

TEST_F(IWBTableTest, StringsRefuseBadArguments)
{
    EXPECT_EQ(IWB_StringAppendUTF8(IWB_ArrayCreate(), "x"), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_StringAppendUTF8(IWB_StringFromUTF8("a"), nullptr), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_StringFromUTF8(nullptr), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_StringGetUTF8(0), nullptr);
    EXPECT_EQ(IWB_StringGetUTF8ByteLength(0), IWBErrorRefIsNull);
    // A negative handle comes back as it is, so an earlier error survives the call.
    EXPECT_EQ(IWBP_StringReplace(-18, "x"), -18);
}

TEST_F(IWBTableTest, CharacterLengthsStepByLeadBytes)
{
    struct Case {
        const char* text;
        int characters;
        int bytes;
    };
    // The lead byte sets the step, and the end of the text cuts it short: 0xF0 steps over four
    // bytes, but behind the a it is the last byte, so that text counts two characters.
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {"a\xC3\xA9", 2, 3},           // a plain and an accented letter
        {"\xE2\x82\xAC", 1, 3},        // euro sign
        {"\xF0\x9F\x98\x80x", 2, 5},   // emoji and a letter
        {"\x80\x80", 2, 2},            // stray continuation bytes count one each
        {"a\xF0", 2, 2},               // a sequence cut short by the end of the text
        {"\xFC\x80", 1, 2},
    };
    for (const Case& check : cases) {
        IWBHandle string = IWB_StringFromUTF8(check.text);
        EXPECT_EQ(IWB_StringGetUTF8CharLength(string), check.characters) << check.text;
        EXPECT_EQ(IWB_StringGetUTF8ByteLength(string), check.bytes) << check.text;
        EXPECT_EQ(IWBP_StringGetByteIndex(check.text, check.characters), std::size_t(check.bytes)) << check.text;
    }
    // One byte for a and two for the accented letter put the third character at byte 3.
    EXPECT_EQ(IWBP_StringGetByteIndex("a\xC3\xA9z", 2), 3u);
}

TEST_F(IWBTableTest, AppendingKeepsTheLengthsOfTheWholeText)
{
    // Pieces that cut characters apart measure as the whole text they make.
    const char* pieces[] = {"a\xC3", "\xA9\xE2", "\x82", "\xAC", "", "\xF0\x9F\x98\x80x"};
    IWBHandle string = IWB_StringFromUTF8("");
    std::string whole;
    for (const char* piece : pieces) {
        ASSERT_EQ(IWB_StringAppendUTF8(string, piece), 0);
        whole += piece;
        IWBHandle measured = IWB_StringFromUTF8(whole.c_str());
        // Counted one by one, the pieces would give 2 + 2 + 1 + 1 + 0 + 2 = 8 characters, because
        // stray bytes count singly, but the whole text has 5. The length after appending therefore
        // depends on a sequence left open at the old end.
        EXPECT_EQ(IWB_StringGetUTF8CharLength(string), IWB_StringGetUTF8CharLength(measured)) << whole;
        EXPECT_EQ(IWB_StringGetUTF8ByteLength(string), int(whole.size()));
    }
    EXPECT_EQ(textOf(string), whole);
    EXPECT_EQ(IWBP_StringReplace(string, "xy"), 0);
    EXPECT_EQ(IWB_StringGetUTF8CharLength(string), 2);
}

TEST_F(IWBTableTest, StringsFromCountedText)
{
    // One character is two bytes here. A count beyond the end of the text stops at the end, so 10
    // gives both letters of ab.
    EXPECT_EQ(textOf(IWB_StringFromUTF8AndCharCount("\xC3\xA9" "ab", 1)), "\xC3\xA9");
    EXPECT_EQ(textOf(IWB_StringFromUTF8AndCharCount("ab", 10)), "ab");
    EXPECT_EQ(textOf(IWB_StringFromUTF8AndByteCount("abcdef", 3)), "abc");
    IWBHandle string = IWB_StringFromUTF8("con");
    EXPECT_EQ(IWB_StringAppendUTF8(string, "tent"), 0);
    EXPECT_EQ(textOf(string), "content");
}

TEST_F(IWBTableTest, TextsGrowingPastThePooledSizesKeepTheirLengths)
{
    // Runs of plain letters with accented ones between them, appended until the text is
    // far longer than the pool's blocks, then measured against the whole text made at once.
    IWBHandle string = IWB_StringFromUTF8("start");
    std::string whole = "start";
    for (int piece = 0; piece < 60; ++piece) {
        // Adds 0 to 10 plain letters, then b on every third piece and the accented letter on the
        // others. Over 60 pieces the text reaches 390 bytes, above the 300 checked below.
        const std::string added = std::string(std::size_t(piece % 11), 'a') + (piece % 3 ? "\xC3\xA9" : "b");
        ASSERT_EQ(IWB_StringAppendUTF8(string, added.c_str()), 0);
        whole += added;
        IWBHandle measured = IWB_StringFromUTF8(whole.c_str());
        ASSERT_EQ(IWB_StringGetUTF8CharLength(string), IWB_StringGetUTF8CharLength(measured)) << whole;
    }
    EXPECT_GT(whole.size(), 300u);
    EXPECT_EQ(textOf(string), whole);
    EXPECT_EQ(IWBP_StringReplace(string, whole.substr(0, 20).c_str()), 0);
    EXPECT_EQ(textOf(string), whole.substr(0, 20));
}

TEST_F(IWBTableTest, ItemsOutgrowingThePooledSizesKeepTheirValues)
{
    // Handle arrays and float arrays move from pooled blocks to the heap as they grow.
    IWBHandle array = IWB_ArrayCreate();
    IWBHandle floats = IWB_FloatArrayCreate();
    for (int item = 0; item < 150; ++item) {
        ASSERT_EQ(IWB_ArrayAppend(array, item + 7), 0);
        ASSERT_EQ(IWB_FloatArrayAppend(floats, float(item) / 4), 0);
    }
    // Reading starts after both arrays have reached 150 items, so a value lost in an earlier move
    // would show. Quarters are exact in binary floating point, so the floats can be compared with
    // EXPECT_EQ.
    for (int item = 0; item < 150; ++item) {
        EXPECT_EQ(IWB_ArrayGetAtIndex(array, item), item + 7) << item;
        EXPECT_EQ(IWB_FloatArrayGetAtIndex(floats, item), float(item) / 4) << item;
    }
}
