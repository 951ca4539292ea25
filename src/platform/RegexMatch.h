#pragma once

#include <QString>

#include <optional>

namespace platform {

// A match's start and length in the UTF-8 text of the string.
struct RegexMatch {
    qsizetype location = 0;
    qsizetype length = 0;
    bool operator==(const RegexMatch&) const = default;
};

// The first match of a POSIX extended regular expression (newline-sensitive) in the UTF-8
// text; none for an empty pattern, one that does not compile, or no match.
std::optional<RegexMatch> rangeOfStringWithPattern(const QString& text, const QString& pattern);

}  // namespace platform
