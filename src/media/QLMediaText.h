#pragma once

// How the media banks compare texts: prefix matching without regard to letter case and
// the one case-blind order of titles and category names.

#include <string>
#include <string_view>

class QLSearchIndexNode;

namespace QLMediaText {

// The text with ASCII letters lowered byte by byte; a text holding other bytes is lowered
// by Unicode rules as well, so that "É" and "é" fold alike.
std::string folded(const std::string& text);

// Whether the text, or one of the comma-separated keywords (blanks after a comma
// skipped), begins with the prefix; all three already folded.
bool beginsWith(std::string_view text, std::string_view prefix);
bool oneOfKeywordsBeginsWith(std::string_view keywords, std::string_view prefix);

// Byte order after lowering ASCII letters, bytes from 0x80 up taken as signed (so before
// every ASCII character); a text that ends first sorts first; case variants are equal.
bool compareStringsForSort(const std::string& first, const std::string& second);
// Same length and equal after lowering ASCII letters.
bool equalStrings(const std::string& first, const std::string& second);
// Items of the system and widget banks before the custom bank's, each group by title.
bool compareSearchIndexNodes(QLSearchIndexNode* const& first, QLSearchIndexNode* const& second);

}  // namespace QLMediaText
