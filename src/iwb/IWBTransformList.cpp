/*
 * Parses SVG transform lists into items and turns items into affine matrices. One table serves
 * both: its names and number counts steer the parsing, and its build functions make the matrices,
 * found by the item's kind. A single cursor moves through the text from name to arguments to
 * separator. Optional values are filled in while parsing, so later steps need not know how many
 * numbers were written.
 */
#include "iwb/IWBTransformList.h"

#include "iwb/IWBNumberText.h"
#include "iwb/IWBTypes.h"

#include <cstring>
#include <strings.h>

namespace {

IWBAffine matrixOf(const double* v)
{
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// The build functions take no count and read every value their kind can have, so the optional ones
// must be filled in beforehand.
struct ItemGrammar {
    const char* name;
    eIWBTransformItemKind kind;
    int fewest, most;  // numbers; rotate takes one or three
    IWBAffine (*build)(const double* values);
};

// In the order of eIWBTransformItemKind.
constexpr ItemGrammar kItems[] = {
    {"matrix", IWBTransformMatrix, 6, 6, matrixOf},
    {"translate", IWBTransformTranslate, 1, 2, [](const double* v) { return IWBP_AffineTranslate(v[0], v[1]); }},
    {"scale", IWBTransformScale, 1, 2, [](const double* v) { return IWBP_AffineScale(v[0], v[1]); }},
    {"rotate", IWBTransformRotate, 1, 3, [](const double* v) { return IWBP_AffineRotate(v[0], v[1], v[2]); }},
    {"skewX", IWBTransformSkewX, 1, 1, [](const double* v) { return IWBP_AffineSkewX(v[0]); }},
    {"skewY", IWBTransformSkewY, 1, 1, [](const double* v) { return IWBP_AffineSkewY(v[0]); }},
};

bool isListSeparatorSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

const char* skipSpaces(const char* cursor)
{
    while (isListSeparatorSpace(*cursor))
        ++cursor;
    return cursor;
}

// White space with at most one comma inside.
const char* skipSeparator(const char* cursor)
{
    cursor = skipSpaces(cursor);
    if (*cursor == ',')
        cursor = skipSpaces(cursor + 1);
    return cursor;
}

// Compares only the name's length, so whatever follows is left to the argument reader: "scaled(2)"
// matches "scale" and then fails because "d" is not "(". No name in the table is the beginning of
// another, so the order of the table does not affect the match. The cursor moves only on a match.
const ItemGrammar* grammarAt(const char*& cursor)
{
    for (const ItemGrammar& grammar : kItems) {
        std::size_t length = std::strlen(grammar.name);
        if (strncasecmp(cursor, grammar.name, length) == 0) {
            cursor += length;
            return &grammar;
        }
    }
    return nullptr;
}

// The numbers inside the parentheses, moving past the ")"; the count, or -1.
int readTransformArguments(const char*& cursor, double values[6])
{
    cursor = skipSpaces(cursor);
    if (*cursor != '(')
        return -1;
    cursor = skipSpaces(cursor + 1);
    int count = 0;
    while (*cursor != ')') {
        float value = 0;
        // A seventh number is never read: it counts as no number and fails the list, which keeps
        // the writes inside the six values.
        std::size_t used = count < 6 ? IWBP_ParseNumberPrefix(cursor, &value) : 0;
        if (!used)
            return -1;
        values[count++] = value;
        cursor = skipSpaces(cursor + used);
        if (*cursor == ',') {
            cursor = skipSpaces(cursor + 1);
            if (*cursor == ')')
                return -1;  // a comma before the end
        }
    }
    ++cursor;
    return count;
}

// "scale(2)" becomes 2, 2 and "rotate(30)" becomes 30, 0, 0. Other counts are left alone, as the
// caller has already refused the wrong ones.
void fillOptionalValues(IWBTransformItem& item, int count)
{
    if (item.kind == IWBTransformTranslate && count == 1)
        item.values[1] = 0;
    if (item.kind == IWBTransformScale && count == 1)
        item.values[1] = item.values[0];
    if (item.kind == IWBTransformRotate && count == 1)
        item.values[1] = item.values[2] = 0;
}

}  // namespace

// An empty or blank text succeeds with no items. Items are appended, and those read before an
// error stay in the vector, so callers should use it only after a 0.
int IWBP_ParseTransformList(const char* text, std::vector<IWBTransformItem>& items)
{
    const char* cursor = skipSpaces(text);
    while (*cursor) {
        const ItemGrammar* grammar = grammarAt(cursor);
        if (!grammar)
            return IWBErrorInvalidArguments;
        IWBTransformItem item{grammar->kind, {}};
        int count = readTransformArguments(cursor, item.values);
        // The reader's -1 is below every minimum, so this test also catches its failures. Rotate's
        // range of 1 to 3 would let 2 numbers through, hence the extra condition.
        if (count < grammar->fewest || count > grammar->most || (grammar->kind == IWBTransformRotate && count == 2))
            return IWBErrorInvalidArguments;
        fillOptionalValues(item, count);
        items.push_back(item);
        cursor = skipSeparator(cursor);
    }
    return 0;
}

IWBAffine IWBP_TransformItemMatrix(const IWBTransformItem& item)
{
    // The kind is the table index, so a new kind has to be added at the same place in the
    // enumeration and in the table.
    return kItems[item.kind].build(item.values);
}

IWBAffine IWBP_TransformListMatrix(const std::vector<IWBTransformItem>& items)
{
    // The product is built in list order, and the order matters: moving an item changes the
    // result. An empty list gives the default matrix.
    IWBAffine matrix;
    for (const IWBTransformItem& item : items)
        matrix = matrix * IWBP_TransformItemMatrix(item);
    return matrix;
}

// An empty list also counts as true.
bool IWBP_IsRotateTranslateList(const std::vector<IWBTransformItem>& items)
{
    for (const IWBTransformItem& item : items)
        if (item.kind != IWBTransformTranslate && item.kind != IWBTransformRotate)
            return false;
    return true;
}
