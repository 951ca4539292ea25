#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Nodes of a content read, as the text reader gave them, kept in batches.

// Where a text lies in its batch's text.
using IWBTextOffset = std::uint32_t;
inline constexpr IWBTextOffset kIWBNoText = ~IWBTextOffset(0);

// An attribute of an element as a lookup finds it: its namespace name (or none), its local
// name and its value.
struct IWBRecordedAttribute {
    IWBTextOffset space;
    IWBTextOffset name;
    IWBTextOffset value;
};

struct IWBRecordedNode {
    int type;  // as xmlTextReaderNodeType
    int depth;
    int attributeCount;  // as xmlTextReaderAttributeCount
    bool empty;  // an empty element
    // An element of a document whose internal subset declares entities, or not in a
    // document; no attributes are recorded for it, and no node after it.
    bool refused;
    IWBTextOffset name;  // as IWBP_NodeName spells it
    IWBTextOffset value;  // the text of a node other than an element, or none
    // The attributes of the element the node starts or ends: attributes [first, end).
    std::uint32_t firstAttribute;
    std::uint32_t attributeEnd;
};

struct IWBNodeBatch {
    std::vector<IWBRecordedNode> nodes;
    std::vector<IWBRecordedAttribute> attributes;
    std::string text;  // every text of the batch, each ended by a null character
    bool ended = false;  // the reader had no node after these

    const char* textAt(IWBTextOffset offset) const { return offset == kIWBNoText ? nullptr : text.data() + offset; }
};
