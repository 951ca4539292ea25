#pragma once

#include <libxml/xmlstring.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QLAttribute;

// One attribute of a start tag as the reading constructors see it.
struct QLAttributeRecord {
    std::string_view name;  // the local name; the prefix and namespace are not looked at
    std::string value;
};

// The attribute records of libxml2's SAX2 start-element callback (`count` records of five
// pointers: local name, prefix, namespace URI, value start, value end), in document order.
// This is the one place where reading copies attribute values: the parser hands an escaped
// ampersand over as "&#38;", which is turned back into "&" here, so that a value read and
// written again stays the same.
std::vector<QLAttributeRecord> readAttributeRecords(const xmlChar** attributes, int count);

// Moves the record's value into the attribute among `attributes` whose XML name equals the
// record's name (exact, case-sensitive). Null entries are skipped. False when none matches,
// and the record is left as it was.
bool readAttributeInto(QLAttributeRecord& record, std::span<QLAttribute* const> attributes);
bool readAttributeInto(QLAttributeRecord& record,
                       std::initializer_list<QLAttribute*> attributes);
