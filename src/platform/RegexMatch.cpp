/*
 * Compiles a pattern, runs it once over the string's UTF-8 bytes and frees it before looking at
 * the outcome.
 */
#include "platform/RegexMatch.h"

#include <regex.h>

namespace platform {

std::optional<RegexMatch> rangeOfStringWithPattern(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return std::nullopt;
    regex_t expression;
    if (regcomp(&expression, pattern.toUtf8().constData(), REG_EXTENDED | REG_NEWLINE) != 0)
        return std::nullopt;
    const QByteArray subject = text.toUtf8();
    regmatch_t match;
    const bool found = regexec(&expression, subject.constData(), 1, &match, 0) == 0;
    regfree(&expression);
    if (!found)
        return std::nullopt;
    // The offsets count bytes: "a" in "éa" gives location 2, length 1.
    return RegexMatch{qsizetype(match.rm_so), qsizetype(match.rm_eo - match.rm_so)};
}

}  // namespace platform
