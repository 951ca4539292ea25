/*
 * Turns the pointer array of a start tag into name and value records, then moves a record's value
 * into the attribute object with the same XML name. Reading constructors call readAttributeRecords
 * first and offer the records to readAttributeInto. A match empties the record's value by moving
 * it, so a record serves one attribute.
 */
#include "model/QLAttributeRecords.h"

#include "model/QLAttribute.h"

namespace {

constexpr int kRecordSize = 5;
constexpr std::string_view kEscapedAmpersand = "&#38;";

std::string decodedValue(const xmlChar* start, const xmlChar* end)
{
    if (!start || !end || end < start)
        return {};
    std::string_view raw(reinterpret_cast<const char*>(start), std::size_t(end - start));
    std::string value;
    value.reserve(raw.size());
    std::size_t from = 0;
    // The search resumes behind each replaced escape, so text is decoded once: "a&#38;b" gives
    // "a&b", and "&#38;#38;" gives "&#38;", not "&".
    for (std::size_t at = raw.find(kEscapedAmpersand); at != std::string_view::npos;
         at = raw.find(kEscapedAmpersand, from)) {
        value.append(raw, from, at - from);
        value.push_back('&');
        from = at + kEscapedAmpersand.size();
    }
    value.append(raw, from);
    return value;
}

}  // namespace

std::vector<QLAttributeRecord> readAttributeRecords(const xmlChar** attributes, int count)
{
    std::vector<QLAttributeRecord> records;
    if (!attributes || count <= 0)
        return records;
    records.reserve(std::size_t(count));
    for (int index = 0; index < count; ++index) {
        const xmlChar** record = attributes + index * kRecordSize;
        if (!record[0])
            continue;
        // The name is only a view of the parser's string, so records must not outlive it. The
        // value is a copy of its own.
        records.push_back({reinterpret_cast<const char*>(record[0]),
                           decodedValue(record[3], record[4])});
    }
    return records;
}

bool readAttributeInto(QLAttributeRecord& record,
                       std::initializer_list<QLAttribute*> attributes)
{
    return readAttributeInto(record, std::span(attributes.begin(), attributes.size()));
}

bool readAttributeInto(QLAttributeRecord& record, std::span<QLAttribute* const> attributes)
{
    for (QLAttribute* attribute : attributes) {
        if (attribute && attribute->xmlName() == record.name) {
            attribute->setText(std::move(record.value));
            return true;
        }
    }
    return false;
}
