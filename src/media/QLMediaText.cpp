/*
 * Folds, matches and orders the texts of media items. Searches fold both sides once with folded
 * and then compare plain bytes in the prefix tests. Sorting lowers ASCII letters as it goes,
 * without building new strings, and compareSearchIndexNodes builds the order of item lists on it.
 */
#include "media/QLMediaText.h"

#include "media/QLSearchIndexNode.h"

#include <QString>

#include <algorithm>

namespace QLMediaText {

namespace {

char lowered(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

}  // namespace

// Bytes are lowered and checked for non-ASCII in one pass, so plain ASCII text never goes through
// QString.
std::string folded(const std::string& text)
{
    std::string result(text.size(), '\0');
    bool ascii = true;
    for (std::size_t index = 0; index < text.size(); ++index) {
        result[index] = lowered(text[index]);
        ascii = ascii && (static_cast<unsigned char>(text[index]) < 0x80);
    }
    if (ascii)
        return result;
    return QString::fromUtf8(result.data(), qsizetype(result.size())).toLower().toStdString();
}

bool beginsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a shorter text, which then differs from the prefix; an empty
    // prefix matches every text.
    return text.substr(0, prefix.size()) == prefix;
}

bool oneOfKeywordsBeginsWith(std::string_view keywords, std::string_view prefix)
{
    // Each keyword runs from its first non-blank up to the next comma; the last one up to
    // the end, as if a comma followed it.
    while (true) {
        // In "sea, blue sky" the prefix "blue" matches the second keyword, but "sky" matches none,
        // as only commas separate keywords.
        const std::size_t comma = keywords.find(',');
        std::string_view keyword = keywords.substr(0, comma);
        const std::size_t start = keyword.find_first_not_of(' ');
        keyword.remove_prefix(start == std::string_view::npos ? keyword.size() : start);
        if (beginsWith(keyword, prefix))
            return true;
        if (comma == std::string_view::npos)
            return false;
        keywords.remove_prefix(comma + 1);
    }
}

bool compareStringsForSort(const std::string& first, const std::string& second)
{
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t index = 0; index < common; ++index) {
        const auto a = static_cast<signed char>(lowered(first[index]));
        const auto b = static_cast<signed char>(lowered(second[index]));
        if (a != b)
            return a < b;
    }
    return first.size() < second.size();
}

bool equalStrings(const std::string& first, const std::string& second)
{
    // Only ASCII case is ignored, so "É" and "é" differ here although folded makes them alike.
    return first.size() == second.size()
           && std::equal(first.begin(), first.end(), second.begin(),
                         [](char a, char b) { return lowered(a) == lowered(b); });
}

bool compareSearchIndexNodes(QLSearchIndexNode* const& first, QLSearchIndexNode* const& second)
{
    if (first->isCustom() != second->isCustom())
        return !first->isCustom();
    return compareStringsForSort(first->title(), second->title());
}

}  // namespace QLMediaText
