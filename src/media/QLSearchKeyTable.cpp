/*
 * Copies the folded titles and keywords of a list into one string and tests search prefixes
 * against slices of it. Items are borrowed and their text is copied, so the table must be built
 * again after the list or its texts change.
 */
#include "media/QLSearchKeyTable.h"

#include "media/QLMediaText.h"
#include "media/QLSearchIndexNode.h"

#include <string_view>

void QLSearchKeyTable::build(const QLList<QLSearchIndexNode*>& list)
{
    clear();
    mEntries.reserve(std::size_t(list.Count()));
    for (QLSearchIndexNode* node : list) {
        // Offsets mark the slices: "cat" with "pet,fur" as first item gives title 0, keywords 3
        // and end 10.
        const auto title = std::uint32_t(mText.size());
        mText += node->foldedTitle();
        const auto keywords = std::uint32_t(mText.size());
        mText += node->foldedKeywords();
        mEntries.push_back({node, title, keywords, std::uint32_t(mText.size())});
    }
    // Set for an empty list too, which isBuilt thus tells from a cleared table.
    mBuilt = true;
}

void QLSearchKeyTable::clear()
{
    mText.clear();
    mEntries.clear();
    mBuilt = false;
}

void QLSearchKeyTable::addMatching(const std::string& foldedText, const std::vector<std::uint32_t>* among,
                                   QLList<QLSearchIndexNode*>& into, std::vector<std::uint32_t>& places) const
{
    const std::string_view text = mText;
    const auto test = [&](std::uint32_t place) {
        const Entry& entry = mEntries[place];
        if (QLMediaText::beginsWith(text.substr(entry.title, entry.keywords - entry.title), foldedText) ||
            QLMediaText::oneOfKeywordsBeginsWith(text.substr(entry.keywords, entry.end - entry.keywords), foldedText)) {
            into.AddElement(entry.node);
            places.push_back(place);
        }
    };
    // A null pointer means the whole list, an empty vector no items. It must not be the same
    // vector as places, which grows during this loop.
    if (among != nullptr) {
        for (const std::uint32_t place : *among)
            test(place);
    } else {
        for (std::uint32_t place = 0; place < std::uint32_t(mEntries.size()); ++place)
            test(place);
    }
}
