#pragma once

// One media item of a bank's index file: a map from key to text, read from and written as
// one "Resource" element.

#include <libxml/tree.h>

#include <string>
#include <utility>
#include <vector>

class QLSearchIndexNode {
public:
    QLSearchIndexNode() = default;
    // The four attributes "Id", "Type", "Category", "Compressed" when present and the text of
    // every element child (a later child of a name replaces an earlier one).
    explicit QLSearchIndexNode(const xmlNode* element);

    // The value, empty when the key is absent.
    const std::string& ValueForKey(const std::string& key) const;
    void AddValue(std::string key, std::string value);

    // A new, unattached "Resource" element with the four attributes and the four children
    // "Title", "Target", "Thumbnail", "Keywords"; absent values are written empty.
    xmlNode* resourceNode() const;

    // Dumps the map to standard output.
    void printDiscription() const;

    // The title, or one of the comma-separated keywords (blanks after a comma skipped),
    // begins with the text. Letter case is not told apart: ASCII letters by their bytes,
    // other letters by Unicode lower-casing.
    bool isTitleStartsWithSubstring(const std::string& text) const;
    bool hasOneOfKeywordsStartsWithSubstring(const std::string& text) const;
    // Either of the two, for a text already folded with QLMediaText::folded.
    bool matchesFoldedPrefix(const std::string& foldedText) const;

    // Each key once, in the order it was first set.
    const std::vector<std::pair<std::string, std::string>>& values() const { return mValues; }
    bool hasValue(const std::string& key) const { return findValue(key) != nullptr; }
    // Quick reads for sorting: the title, and whether "IsCustom" is "true".
    const std::string& title() const { return mTitle; }
    bool isCustom() const { return mCustom; }
    // The title and keywords as QLMediaText::folded gives them.
    const std::string& foldedTitle() const { return mFoldedTitle; }
    const std::string& foldedKeywords() const { return mFoldedKeywords; }

private:
    const std::string* findValue(const std::string& key) const;
    bool titleStartsWithFolded(const std::string& foldedText) const;
    bool keywordStartsWithFolded(const std::string& foldedText) const;

    // A handful of keys: a flat list costs one allocation where a map costs one a key.
    std::vector<std::pair<std::string, std::string>> mValues;
    std::string mTitle;
    bool mCustom = false;
    // The title and keywords folded once, when they are set.
    std::string mFoldedTitle;
    std::string mFoldedKeywords;
};
