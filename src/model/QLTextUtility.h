#pragma once

// Localised strings and UTF-16 substrings.

#include <string>

namespace QLUtility {

// The text for the key in the "Localizable" strings table; the key itself when it has no
// entry.
std::string LocalizableStringForKey(const std::string& key);

// The part of the text from start up to but not including end, counted in UTF-16 code
// units. Positions are clamped to the text; text that is not UTF-8 gives the empty text.
std::string GetSubString(const std::string& text, int start, int end);

}  // namespace QLUtility
