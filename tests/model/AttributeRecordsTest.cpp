/*
 * Builds raw SAX2 attribute arrays by hand and checks the names and values read from them. The
 * recordsFor helper covers a single well-formed record, while the later tests lay out their own
 * arrays to control the end pointer or leave fields null.
 */
#include "model/QLAttributeRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One SAX2 record (local name, prefix, URI, value start, value end) over `value`.
std::vector<QLAttributeRecord> recordsFor(const char* name, const std::string& value)
{
    const auto* start = reinterpret_cast<const xmlChar*>(value.data());
    // The end pointer is one past the last character, so an empty value has equal start and end.
    const xmlChar* record[5] = {reinterpret_cast<const xmlChar*>(name), nullptr, nullptr, start,
                                start + value.size()};
    return readAttributeRecords(record, 1);
}

struct DecodeCase {
    const char* raw;
    const char* value;
};

}  // namespace

TEST(AttributeRecords, EscapedAmpersandsAreDecodedOnce)
{
    // Decoding is a single pass: "&#38;#38;" becomes "&#38;" and isn't decoded again. Without its
    // semicolon, or with another digit as in "&#380;", the text stays unchanged.
    const DecodeCase cases[] = {
        {"a&#38;b", "a&b"},   {"&#38;#38;", "&#38;"}, {"&#38;&#38;", "&&"},
        {"&#38", "&#38"},     {"plain", "plain"},     {"", ""},
        {"&#380;", "&#380;"},
    };
    for (const DecodeCase& c : cases) {
        std::vector<QLAttributeRecord> records = recordsFor("Fill", c.raw);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].name, "Fill");
        EXPECT_EQ(records[0].value, c.value) << c.raw;
    }
}

TEST(AttributeRecords, TheValueEndsAtItsEndPointer)
{
    std::string buffer = "12.5\" Next=\"x";
    const auto* start = reinterpret_cast<const xmlChar*>(buffer.data());
    const xmlChar* record[5] = {reinterpret_cast<const xmlChar*>("Left"), nullptr, nullptr, start,
                                start + 4};
    // Four characters from the start give "12.5"; the rest of the buffer must not leak in.
    EXPECT_EQ(readAttributeRecords(record, 1).at(0).value, "12.5");
}

TEST(AttributeRecords, MissingRecordsGiveNone)
{
    EXPECT_TRUE(readAttributeRecords(nullptr, 2).empty());
    const xmlChar* record[5] = {};
    EXPECT_TRUE(readAttributeRecords(record, 0).empty());
    // A count of one with a null name also yields no record.
    EXPECT_TRUE(readAttributeRecords(record, 1).empty());
}
