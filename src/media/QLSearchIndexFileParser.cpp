/*
 * Loads one media index file into a map from type to category to item list, then serves searches
 * and edits from that map. The constructor does the reading, after which the add, update and
 * delete methods change the map alone. The map owns the items although its lists hold raw
 * pointers, so lists returned by a search only borrow them. Emptied categories are dropped on
 * update and delete, and an emptied type on delete, which lets lookups take a key's presence as
 * proof of an item.
 */
#include "media/QLSearchIndexFileParser.h"

#include "media/QLMediaIndexDocument.h"
#include "media/QLMediaText.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "model/QLUtility.h"

#include <QtDebug>

#include <cstdio>
#include <string_view>

namespace {

using namespace QLSearchIndexKeys;

// A stored path that stays inside the index folder: relative, without a ".." part.
bool isInsideIndexFolder(std::string_view stored)
{
    // An empty path passes both tests, so an item without a target or thumbnail is kept.
    if (stored.starts_with('/'))
        return false;
    // Whole parts are compared: "img/../x" is refused at its second part, while "a..b/x" passes.
    while (!stored.empty()) {
        const std::size_t slash = stored.find('/');
        if (stored.substr(0, slash) == "..")
            return false;
        // The last part has no slash, and npos + 1 would wrap to 0 and remove nothing, so its full
        // size is taken to end the loop.
        stored.remove_prefix(slash == std::string_view::npos ? stored.size() : slash + 1);
    }
    return true;
}

}  // namespace

QLSearchIndexFileParser::QLSearchIndexFileParser(std::string path, bool custom)
    : mPath(std::move(path)), mCustom(custom)
{
    read();
}

QLSearchIndexFileParser::~QLSearchIndexFileParser()
{
    // Destroying the map frees the lists but not the items they point to.
    deleteNodeObjects();
}

void QLSearchIndexFileParser::read()
{
    const std::string folder = QLUtility::GetParentDirectory(mPath) + QLUtility::DirectorySeparatorChar;
    // The element pointers below lead into this document's tree, so it has to live until the loop
    // ends. The items keep their own copies of the text and outlive it.
    const QLXmlDocumentOwner document = QLMediaIndexDocument::read(mPath);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr)
        return;
    for (const xmlNode* element = root->children; element != nullptr; element = element->next) {
        // libxml2 also links the white space and comments between elements as siblings.
        if (element->type != XML_ELEMENT_NODE)
            continue;
        // Counts the elements found in the file, skipped ones included; later additions and
        // deletions leave it alone.
        ++mItemCount;
        auto node = std::make_unique<QLSearchIndexNode>(element);
        const std::string& target = node->ValueForKey(Target);
        const std::string& thumbnail = node->ValueForKey(Thumbnail);
        if (!isInsideIndexFolder(target) || !isInsideIndexFolder(thumbnail)) {
            qWarning("Media index %s: item %s names a file outside its folder; skipped", mPath.c_str(),
                     node->ValueForKey(Id).c_str());
            continue;
        }
        // The record now holds full paths: with the index in "/m", "a.jpg" becomes "/m/a.jpg".
        node->AddValue(Target, folder + target);
        node->AddValue(Thumbnail, folder + thumbnail);
        node->AddValue(IsCustom, mCustom ? "true" : "false");
        bool newType = false;
        // The map takes over ownership here. Whether the type is new matters only to outside
        // callers.
        addIndexNode(node.release(), newType);
    }
}

QLSearchIndexNode* QLSearchIndexFileParser::searchById(const std::string& identifier) const
{
    // Visits the items one by one, since the map is not keyed by identifier. An absent "Id" reads
    // as empty, so an empty identifier finds the first item without one.
    for (const auto& [type, categories] : mNodeMap)
        for (const auto& [category, list] : *categories)
            for (QLSearchIndexNode* node : *list)
                if (node->ValueForKey(Id) == identifier)
                    return node;
    return nullptr;
}

std::unique_ptr<QLSearchIndexFileParser::NodeList> QLSearchIndexFileParser::createSearchListWithParameters(
    const std::string& text, const std::string& category, const QLList<std::string>& types) const
{
    auto result = std::make_unique<NodeList>();
    for (const std::string& type : types) {
        const auto found = mNodeMap.find(type);
        if (found == mNodeMap.end())
            continue;
        const CategoryMap& categories = *found->second;
        if (category.empty()) {
            for (const auto& [name, list] : categories)
                result->AddElements(list.get());
        } else if (const auto named = categories.find(category); named != categories.end()) {
            result->AddElements(named->second.get());
        }
    }
    // The caller frees the list only; the items in it stay with this reader.
    if (text.empty())
        return result;
    // The search text is folded once for the whole list, because each item already holds its title
    // and keywords folded.
    const std::string folded = QLMediaText::folded(text);
    auto filtered = std::make_unique<NodeList>();
    for (QLSearchIndexNode* node : *result)
        if (node->matchesFoldedPrefix(folded))
            filtered->AddElement(node);
    return filtered;
}

void QLSearchIndexFileParser::getAllCategories(QLList<std::string>& categories) const
{
    // One category can occur under several types, and its first occurrence fixes its position:
    // type A with x and z, then type B with x and y, yields x, z, y. Names already in the caller's
    // list are not checked.
    std::map<std::string, bool> seen;
    for (const auto& [type, byCategory] : mNodeMap)
        for (const auto& [category, list] : *byCategory)
            if (seen.emplace(category, true).second)
                categories.AddElement(category);
}

bool QLSearchIndexFileParser::hasAtleastOneItemForType(const std::string& type) const
{
    return mNodeMap.contains(type);
}

void QLSearchIndexFileParser::addIndexNode(QLSearchIndexNode* node, bool& newType)
{
    newType = false;
    // The lookup creates an empty slot for an unknown type, and that null pointer is what marks
    // the type as new. An item without a type is filed under the empty name.
    std::unique_ptr<CategoryMap>& categories = mNodeMap[node->ValueForKey(Type)];
    if (!categories) {
        categories = std::make_unique<CategoryMap>();
        newType = true;
    }
    std::unique_ptr<NodeList>& list = (*categories)[node->ValueForKey(Category)];
    if (!list)
        list = std::make_unique<NodeList>();
    list->AddElement(node);
}

// The item must already carry its new category and still have its old type, since the type finds
// the map entry and the former category finds the list to leave. If either is not found, the item
// is not moved.
void QLSearchIndexFileParser::updateIndexNode(QLSearchIndexNode* node, const std::string& formerCategory)
{
    const auto type = mNodeMap.find(node->ValueForKey(Type));
    if (type == mNodeMap.end())
        return;
    CategoryMap& categories = *type->second;
    const auto former = categories.find(formerCategory);
    if (former == categories.end())
        return;
    former->second->DeleteElement(node);
    // An empty list left behind would make getAllCategories report a category without items.
    if (former->second->Count() == 0)
        categories.erase(former);
    bool newType = false;
    // The type entry stays in place even if its last category was just erased, so the item returns
    // to the same type and the flag is of no interest.
    addIndexNode(node, newType);
}

void QLSearchIndexFileParser::deleteIndexNode(QLSearchIndexNode* node, bool& typeRemoved)
{
    typeRemoved = false;
    const auto type = mNodeMap.find(node->ValueForKey(Type));
    if (type == mNodeMap.end())
        return;
    CategoryMap& categories = *type->second;
    if (const auto category = categories.find(node->ValueForKey(Category)); category != categories.end()) {
        category->second->DeleteElement(node);
        if (category->second->Count() == 0)
            categories.erase(category);
    }
    // hasAtleastOneItemForType tests only for the key, so a type must go together with its last
    // category.
    if (categories.empty()) {
        mNodeMap.erase(type);
        typeRemoved = true;
    }
    // Keeps getCurrentParsingIndexNode from returning a freed item.
    if (mCurrentNode == node)
        mCurrentNode = nullptr;
    // Comes last because the type and category used above are read from the item itself. Search
    // lists that still hold the pointer must not use it afterwards.
    delete node;
}

void QLSearchIndexFileParser::deleteNodeObjects()
{
    for (const auto& [type, categories] : mNodeMap)
        for (const auto& [category, list] : *categories) {
            for (QLSearchIndexNode* node : *list)
                delete node;
            list->RemoveAllElements();
        }
}

void QLSearchIndexFileParser::printDiscription() const
{
    // Counts the items filed now, which can differ from itemCount.
    int count = 0;
    for (const auto& [type, categories] : mNodeMap) {
        std::printf("\t%s --->Begin\n", type.c_str());
        for (const auto& [category, list] : *categories) {
            std::printf("\t\t%s --->Begin\n\n", category.c_str());
            for (QLSearchIndexNode* node : *list) {
                node->printDiscription();
                ++count;
            }
            std::printf("\t\t%s --->End\n\n", category.c_str());
        }
        std::printf("\t%s --->End\n\n", type.c_str());
    }
    std::printf("Total Nodes - %d\n\n", count);
}
