#pragma once

// One media index file held in memory for the whole run: its items grouped by resource
// type and category, searched, and changed as the custom bank changes. The reader never
// writes the file.

#include "model/QLList.h"

#include <map>
#include <memory>
#include <string>

class QLSearchIndexNode;

class QLSearchIndexFileParser {
public:
    using NodeList = QLList<QLSearchIndexNode*>;
    using CategoryMap = std::map<std::string, std::unique_ptr<NodeList>>;
    using NodeMap = std::map<std::string, std::unique_ptr<CategoryMap>>;

    // Reads the file; a missing or unreadable one leaves the reader empty. Items whose
    // "Target" or "Thumbnail" is absolute or climbs out of the index folder are skipped.
    QLSearchIndexFileParser(std::string path, bool custom);
    ~QLSearchIndexFileParser();
    QLSearchIndexFileParser(const QLSearchIndexFileParser&) = delete;
    QLSearchIndexFileParser& operator=(const QLSearchIndexFileParser&) = delete;

    // The first item with that "Id" (letter case counts), types and categories by name.
    QLSearchIndexNode* searchById(const std::string& identifier) const;
    // A new list, the caller's, of the items of the types in order (each type's categories
    // by name, or only the named one), filtered by title or keyword prefix when the text
    // is not empty.
    std::unique_ptr<NodeList> createSearchListWithParameters(const std::string& text, const std::string& category,
                                                             const QLList<std::string>& types) const;
    // Appends every category name once, types by name, categories by name.
    void getAllCategories(QLList<std::string>& categories) const;
    bool hasAtleastOneItemForType(const std::string& type) const;
    // Takes the new item; the flag tells whether its type had no item before.
    void addIndexNode(QLSearchIndexNode* node, bool& newType);
    // Moves the item after its "Category" changed from the former one.
    void updateIndexNode(QLSearchIndexNode* node, const std::string& formerCategory);
    // Takes the item out and destroys it; the flag tells whether its type went with it.
    void deleteIndexNode(QLSearchIndexNode* node, bool& typeRemoved);

    const NodeMap& getNodeMap() const { return mNodeMap; }
    const std::string& path() const { return mPath; }
    int itemCount() const { return mItemCount; }
    bool isCustom() const { return mCustom; }

    void setCurrentParsingIndexNode(QLSearchIndexNode* node) { mCurrentNode = node; }
    QLSearchIndexNode* getCurrentParsingIndexNode() const { return mCurrentNode; }

    void printDiscription() const;

private:
    void read();
    void deleteNodeObjects();

    std::string mPath;
    NodeMap mNodeMap;
    int mItemCount = 0;
    bool mCustom;
    QLSearchIndexNode* mCurrentNode = nullptr;
};
