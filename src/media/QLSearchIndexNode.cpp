/*
 * Holds one media item as a flat list of key and text pairs, filled from an XML element and
 * written back as a new one. Values enter through AddValue, which also refreshes the cached title,
 * the folded title and keywords and the custom flag. Prefix tests read only those folded copies,
 * so a search neither scans the list nor folds the item's text again.
 */
#include "media/QLSearchIndexNode.h"

#include "media/QLMediaIndexDocument.h"
#include "media/QLMediaText.h"
#include "media/QLSearchIndexKeys.h"

#include <cstdio>
#include <string_view>

namespace {

// Borrows the string's buffer, so the string must outlive the use. The libxml2 calls below copy
// what they are given.
const xmlChar* xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

}  // namespace

QLSearchIndexNode::QLSearchIndexNode(const xmlNode* element)
{
    using namespace QLSearchIndexKeys;
    mValues.reserve(8);
    // A missing attribute adds no entry, so hasValue can tell it from an empty one.
    for (const std::string* key : {&Id, &Type, &Category, &Compressed})
        if (std::optional<std::string> value = QLMediaIndexDocument::attributeText(element, *key))
            AddValue(*key, std::move(*value));
    for (const xmlNode* child = element->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            AddValue(reinterpret_cast<const char*>(child->name), QLMediaIndexDocument::contentText(child));
}

const std::string* QLSearchIndexNode::findValue(const std::string& key) const
{
    for (const auto& [name, value] : mValues)
        if (name == key)
            return &value;
    return nullptr;
}

const std::string& QLSearchIndexNode::ValueForKey(const std::string& key) const
{
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    const std::string* value = findValue(key);
    return value != nullptr ? *value : none;
}

void QLSearchIndexNode::AddValue(std::string key, std::string value)
{
    // The cached copies are taken first, because the value is moved away further down.
    if (key == QLSearchIndexKeys::Title) {
        mTitle = value;
        mFoldedTitle = QLMediaText::folded(value);
    } else if (key == QLSearchIndexKeys::IsCustom) {
        mCustom = value == "true";
    } else if (key == QLSearchIndexKeys::Keywords)
        mFoldedKeywords = QLMediaText::folded(value);
    // A known key is overwritten in place, which keeps keys unique and in the order they were
    // first set.
    for (auto& [name, held] : mValues)
        if (name == key) {
            held = std::move(value);
            return;
        }
    // Adding a key can move the vector's storage and invalidate references obtained earlier from
    // ValueForKey.
    mValues.emplace_back(std::move(key), std::move(value));
}

// The caller owns the element until it is attached to a tree. Keys outside the eight listed here,
// such as "IsCustom", are not written.
xmlNode* QLSearchIndexNode::resourceNode() const
{
    using namespace QLSearchIndexKeys;
    xmlNode* element = xmlNewNode(nullptr, xml(Resource));
    for (const std::string* key : {&Id, &Compressed, &Type, &Category})
        xmlSetProp(element, xml(*key), xml(ValueForKey(*key)));
    for (const std::string* key : {&Title, &Target, &Thumbnail, &Keywords}) {
        xmlNode* child = xmlNewChild(element, nullptr, xml(*key), nullptr);
        // xmlNewChild would parse its content for entities, so a title with "&" goes in as a
        // separate text node, which takes raw text.
        xmlAddChild(child, xmlNewText(xml(ValueForKey(*key))));
    }
    return element;
}

void QLSearchIndexNode::printDiscription() const
{
    for (const auto& [key, value] : mValues)
        std::printf("\t\t\t%s ---- %s\n", key.c_str(), value.c_str());
    std::printf("\n\n");
}

bool QLSearchIndexNode::isTitleStartsWithSubstring(const std::string& text) const
{
    return titleStartsWithFolded(QLMediaText::folded(text));
}

bool QLSearchIndexNode::hasOneOfKeywordsStartsWithSubstring(const std::string& text) const
{
    return keywordStartsWithFolded(QLMediaText::folded(text));
}

bool QLSearchIndexNode::matchesFoldedPrefix(const std::string& foldedText) const
{
    return titleStartsWithFolded(foldedText) || keywordStartsWithFolded(foldedText);
}

bool QLSearchIndexNode::titleStartsWithFolded(const std::string& foldedText) const
{
    return QLMediaText::beginsWith(mFoldedTitle, foldedText);
}

bool QLSearchIndexNode::keywordStartsWithFolded(const std::string& foldedText) const
{
    return QLMediaText::oneOfKeywordsBeginsWith(mFoldedKeywords, foldedText);
}
