#include "media/QLSearchIndexNode.h"

#include "media/QLMediaIndexDocument.h"
#include "media/QLMediaText.h"
#include "media/QLSearchIndexKeys.h"

#include <cstdio>
#include <string_view>

namespace {

const xmlChar* xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

QLSearchIndexNode::QLSearchIndexNode(const xmlNode* element)
{
    using namespace QLSearchIndexKeys;
    for (const std::string* key : {&Id, &Type, &Category, &Compressed})
        if (std::optional<std::string> value = QLMediaIndexDocument::attributeText(element, *key))
            AddValue(*key, std::move(*value));
    for (const xmlNode* child = element->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            AddValue(reinterpret_cast<const char*>(child->name), QLMediaIndexDocument::contentText(child));
}

const std::string& QLSearchIndexNode::ValueForKey(const std::string& key) const
{
    static const std::string none;
    const auto found = mValues.find(key);
    return found != mValues.end() ? found->second : none;
}

void QLSearchIndexNode::AddValue(std::string key, std::string value)
{
    if (key == QLSearchIndexKeys::Title) {
        mTitle = value;
        mFoldedTitle = QLMediaText::folded(value);
    } else if (key == QLSearchIndexKeys::IsCustom) {
        mCustom = value == "true";
    } else if (key == QLSearchIndexKeys::Keywords)
        mFoldedKeywords = QLMediaText::folded(value);
    mValues[std::move(key)] = std::move(value);
}

xmlNode* QLSearchIndexNode::resourceNode() const
{
    using namespace QLSearchIndexKeys;
    xmlNode* element = xmlNewNode(nullptr, xml(Resource));
    for (const std::string* key : {&Id, &Compressed, &Type, &Category})
        xmlSetProp(element, xml(*key), xml(ValueForKey(*key)));
    for (const std::string* key : {&Title, &Target, &Thumbnail, &Keywords}) {
        xmlNode* child = xmlNewChild(element, nullptr, xml(*key), nullptr);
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
    return startsWith(mFoldedTitle, foldedText);
}

bool QLSearchIndexNode::keywordStartsWithFolded(const std::string& foldedText) const
{
    // Each keyword runs from its first non-blank up to the next comma; the last one up to
    // the end, as if a comma followed it.
    std::string_view rest = mFoldedKeywords;
    while (true) {
        const std::size_t comma = rest.find(',');
        std::string_view keyword = rest.substr(0, comma);
        const std::size_t start = keyword.find_first_not_of(' ');
        keyword.remove_prefix(start == std::string_view::npos ? keyword.size() : start);
        if (startsWith(keyword, foldedText))
            return true;
        if (comma == std::string_view::npos)
            return false;
        rest.remove_prefix(comma + 1);
    }
}
