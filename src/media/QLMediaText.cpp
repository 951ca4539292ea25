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
