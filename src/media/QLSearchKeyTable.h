#pragma once

// The folded titles and keywords of a search list's items side by side in one buffer, so
// that a text search over the whole list reads them in order rather than visiting each
// item where it lies.

#include "model/QLList.h"

#include <cstdint>
#include <string>
#include <vector>

class QLSearchIndexNode;

class QLSearchKeyTable {
public:
    void build(const QLList<QLSearchIndexNode*>& list);
    void clear();
    bool isBuilt() const { return mBuilt; }

    // Appends the items (of the whole list, or those at the places among) whose title or
    // one of whose keywords begins with the folded text, in the list's order, and their
    // places.
    void addMatching(const std::string& foldedText, const std::vector<std::uint32_t>* among,
                     QLList<QLSearchIndexNode*>& into, std::vector<std::uint32_t>& places) const;

private:
    struct Entry {
        QLSearchIndexNode* node;
        std::uint32_t title;
        std::uint32_t keywords;
        std::uint32_t end;
    };
    std::string mText;
    std::vector<Entry> mEntries;
    bool mBuilt = false;
};
