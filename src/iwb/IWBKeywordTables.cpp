/*
 * Translates between the keywords of the content XML and the small integers that stand for them. A
 * keyword's position in its array is its number, so reordering or inserting entries changes what
 * existing numbers mean. The arrays are gathered with their lengths in one list indexed by table
 * number, and the general lookups go through a range check on that number. Required extensions
 * also have a search of their own, which accepts looser spellings than the exact lookup.
 */
#include "iwb/IWBKeywordTables.h"

#include "iwb/IWBContainerLayout.h"
#include "iwb/IWBFormatNames.h"

#include <cstring>
#include <iterator>
#include <string_view>
#include <strings.h>

// The header declares these arrays with their lengths, so a list with a keyword too many or too
// few does not compile.
const char* const glineCapArray[] = {"", "butt", "round", "square", "inherit"};
const char* const glineJoinArray[] = {"", "miter", "round", "bevel", "inherit"};
const char* const glineShapeArray[] = {"", "none", "arrow", "circle", "line"};
const char* const gTextAlignArray[] = {"", "start", "end", "center", "justify"};
const char* const gFontStyleArray[] = {"", "normal", "italic", "oblique", "inherit"};
// The numbers do not rise with the weight: "bold" is 2, "100" is 6 and "700" is 12, so they cannot
// be compared to find the heavier font.
const char* const gFontWeightArray[] = {
    "", "normal", "bold", "bolder", "lighter", "inherit", "100", "200", "300", "400", "500", "600", "700", "800", "900",
};
const char* const gFontStretchArray[] = {
    "",          "normal",         "wider",          "narrower",      "ultra-condensed", "extra-condensed", "condensed",
    "semi-condensed", "semi-expanded", "expanded", "extra-expanded", "ultra-expanded",  "inherit",
};
const char* const gTransformationTypeArray[] = {"", "rotate", "translate"};
const char* const gLinkArray[] = {"", "internal", "external"};
const char* const gFlipArray[] = {"", "none", "horizontal", "vertical", "both"};
const char* const gBackgroundPostureArray[] = {"", "scaled-to-fit", "stretched-to-fill", "repeated", "by-position"};
const char* const gListTypeArray[] = {"", "normal", "list"};
const char* const gListStyleTypeArray[] = {
    "",           "none",           "disc",           "circle",      "square",      "decimal",
    "decimal-leading-zero", "lower-roman", "upper-roman", "lower-alpha", "upper-alpha", "lower-greek",
    "lower-latin", "upper-latin",   "hebrew",         "armenian",    "georgian",    "cjk-ideographic",
    "hiragana",   "katakana",       "hiragana-iroha", "katakana-iroha",
};
// False is 2, not 0, so a tri-state value must be compared with its number and not tested as a
// boolean.
const char* const gTriState[] = {"", "true", "false"};
const char* const gTextDecorationArray[] = {"", "none", "underline", "inherit"};
// The entries follow the numbering of the media records' extension field, from 1 for jpg to 11 for
// wav. Each one after the first must contain a "/", because the extension search takes the word
// after the last one.
const char* const gRequiredExtensionTypeArray[] = {
    "",
    IWB_CFF_NAMESPACE_NAME "/jpg",
    IWB_CFF_NAMESPACE_NAME "/bmp",
    IWB_CFF_NAMESPACE_NAME "/gif",
    IWB_CFF_NAMESPACE_NAME "/wmf",
    IWB_CFF_NAMESPACE_NAME "/emf",
    IWB_CFF_NAMESPACE_NAME "/png",
    IWB_CFF_NAMESPACE_NAME "/tif",
    IWB_CFF_NAMESPACE_NAME "/mpg",
    IWB_CFF_NAMESPACE_NAME "/swf",
    IWB_CFF_NAMESPACE_NAME "/mp3",
    IWB_CFF_NAMESPACE_NAME "/wav",
};

namespace {

struct KeywordTable {
    const char* const* keywords;
    int count;
};

// Taking the array by reference keeps its length in the type, so the count cannot drift from the
// list. It includes the empty keyword.
template <std::size_t Count>
constexpr KeywordTable tableOf(const char* const (&keywords)[Count])
{
    return {keywords, int(Count)};
}

// In the numbering of eIWBKeywordTable.
const KeywordTable kTables[kIWBKeywordTableCount] = {
    tableOf(glineCapArray),         tableOf(glineJoinArray),         tableOf(glineShapeArray),
    tableOf(gTextAlignArray),       tableOf(gFontStyleArray),        tableOf(gFontWeightArray),
    tableOf(gFontStretchArray),     tableOf(gTransformationTypeArray), tableOf(gLinkArray),
    tableOf(gFlipArray),            tableOf(gBackgroundPostureArray), tableOf(gListTypeArray),
    tableOf(gListStyleTypeArray),   tableOf(gTriState),              tableOf(gFolderTypeArray),
    tableOf(gTextDecorationArray),  tableOf(gRequiredExtensionTypeArray),
};

// Null for a number outside the list; each caller tests for it before use.
const KeywordTable* tableAt(int table)
{
    return table >= 0 && table < kIWBKeywordTableCount ? &kTables[table] : nullptr;
}

}  // namespace

// An empty text gives 0, so callers can tell a value that is not set from an unknown one. For line
// caps "round" gives 2 and "Round" gives -1.
int IWBP_EnumArrayGetIndex(int table, const char* text)
{
    const KeywordTable* keywords = tableAt(table);
    if (!keywords || !text)
        return IWBErrorNotDefined;
    for (int index = 0; index < keywords->count; ++index)
        if (std::strcmp(keywords->keywords[index], text) == 0)
            return index;
    return IWBErrorNotDefined;
}

// For "a/b/PNG c/gif" the first word is "PNG", which matches "png" and returns 6 before the second
// URI is looked at. The part before the last slash is not compared.
int IWBP_RequiredExtensionIndex(const char* value)
{
    if (!value)
        return IWBErrorNotDefined;
    const char* cursor = value;
    while (*cursor) {
        std::size_t length = std::strcspn(cursor, " \t\r\n");
        std::string_view uri(cursor, length);
        // A URI without a slash is taken whole; one that ends in a slash leaves an empty word,
        // which matches nothing.
        std::string_view word = uri.substr(uri.rfind('/') == std::string_view::npos ? 0 : uri.rfind('/') + 1);
        // Starts at 1 because the empty keyword has no slash for the search below to find.
        for (int index = 1; index <= kIWBLastRequiredExtension; ++index) {
            const char* keyword = gRequiredExtensionTypeArray[index];
            const char* known = std::strrchr(keyword, '/') + 1;
            // Equal lengths are required first, so "jpeg" or "pn" cannot match on a prefix. The
            // word is not terminated, hence the comparison limited by length.
            if (!word.empty() && word.size() == std::strlen(known)
                && strncasecmp(word.data(), known, word.size()) == 0)
                return index;
        }
        // Leading white space gives a URI of length 0, and the second step then skips it, so each
        // round moves forward.
        cursor += length;
        cursor += std::strspn(cursor, " \t\r\n");
    }
    return IWBErrorNotDefined;
}

// Index 0 gives an empty string, not null. The result points into the static tables and must not
// be freed.
const char* IWBP_EnumArrayGetKeyword(int table, int index)
{
    const KeywordTable* keywords = tableAt(table);
    if (!keywords || index < 0 || index >= keywords->count)
        return nullptr;
    return keywords->keywords[index];
}

// One more than the highest valid index: 5 for line caps, whose indices run from 0 to 4.
int IWBP_EnumArrayGetCount(int table)
{
    const KeywordTable* keywords = tableAt(table);
    return keywords ? keywords->count : 0;
}
