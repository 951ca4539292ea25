/*
 * Converts between lesson values and library values: colour texts to channels and back, library
 * strings to standard ones and rich text to plain text, with small file helpers beside them.
 * Nothing keeps state between calls. Colour reading counts missing or odd digits as 0, and colour
 * writing clamps, so the written text has nine characters. The rich-text methods build on one
 * another, from paragraph to list item, list and document.
 */
#include "cff/QLCFFUtility.h"

#include "iwb/IWBColour.h"
#include "iwb/IWBString.h"
#include "model/QLElementNameSpace.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLTextList.h"
#include "model/QLUtility.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int hexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return 0;
}

int channel(int value)
{
    // Keeps the value within two hexadecimal digits; writeHexPair indexes its digit table with it,
    // and a value below 0 or above 255 would reach outside the table.
    return std::clamp(value, 0, 255);
}

// The byte's two upper-case hexadecimal digits.
void writeHexPair(char* out, int value)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    out[0] = kDigits[value >> 4];
    out[1] = kDigits[value & 15];
}

// Byte offset of code point `index` (the text's length when it has fewer).
std::size_t byteOffsetOfCodePoint(const std::string& text, int index)
{
    std::size_t offset = 0;
    for (int counted = 0; offset < text.size(); ++offset) {
        // Bytes of the form 10xxxxxx continue a code point and are not counted: in "aéb" index 2
        // is at byte 3, as é takes bytes 1 and 2.
        if ((static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
            continue;
        if (counted++ == index)
            return offset;
    }
    return text.size();
}

}  // namespace

int QLCFFUtility::ComputeDecimalForHexadecimalOnePlaceUnit(char digit)
{
    return hexDigitValue(digit);
}

int QLCFFUtility::ComputeDecimalForHexadecimalTenPlaceUnit(char digit)
{
    return 16 * hexDigitValue(digit);
}

int QLCFFUtility::GetDecimalFromHexaDecimal(const std::string& text, std::size_t offset)
{
    auto at = [&text](std::size_t index) { return index < text.size() ? text[index] : '0'; };
    // The first digit weighs 16: "#FF" at offset 1 gives 240 + 15 = 255.
    return ComputeDecimalForHexadecimalTenPlaceUnit(at(offset)) + ComputeDecimalForHexadecimalOnePlaceUnit(at(offset + 1));
}

float QLCFFUtility::GetAlphainDecimalFromHexadecimal(const std::string& text, std::size_t offset)
{
    return float(GetDecimalFromHexaDecimal(text, offset) / 255.0);
}

IWBHandle QLCFFUtility::GetIWBColorFromColorAsString(const std::string& color)
{
    return GetIWBColor(GetColourFromColorAsString(color));
}

QLCFFColour QLCFFUtility::GetColourFromColorAsString(const std::string& color)
{
    // The usual full "#AARRGGBB" read in one pass.
    if (color.size() == 9) {
        int channels[4];
        // Index 0 reads characters 1 and 2, the alpha, followed by red, green and blue, so alpha
        // moves to the end in the result.
        for (std::size_t index = 0; index < 4; ++index)
            channels[index] = 16 * hexDigitValue(color[2 * index + 1]) + hexDigitValue(color[2 * index + 2]);
        return {channels[1], channels[2], channels[3], float(channels[0] / 255.0)};
    }
    // Texts of other lengths go through the bounds-checked reader: "#80FF" gives alpha 128 / 255,
    // red 255, green and blue 0.
    return {GetDecimalFromHexaDecimal(color, 3), GetDecimalFromHexaDecimal(color, 5),
            GetDecimalFromHexaDecimal(color, 7), GetAlphainDecimalFromHexadecimal(color, 1)};
}

IWBHandle QLCFFUtility::GetIWBColor(const QLCFFColour& colour)
{
    return IWB_ColourCreate(colour.red, colour.green, colour.blue, colour.alpha);
}

std::string QLCFFUtility::GetColorFromRef(IWBHandle colour)
{
    int red = channel(IWB_ColourGetRed(colour));
    int green = channel(IWB_ColourGetGreen(colour));
    int blue = channel(IWB_ColourGetBlue(colour));
    float alpha = IWB_ColourGetAlpha(colour);
    // An unset alpha counts as opaque. Otherwise rounding restores the byte that was read: 128 /
    // 255 is held as a float near 0.502 and returns as 128, where cutting off the fraction could
    // give 127.
    int opacity = alpha == float(getUndefined()) ? 255 : channel(int(std::nearbyint(alpha * 255)));
    std::string text(9, '#');
    writeHexPair(&text[1], opacity);
    writeHexPair(&text[3], red);
    writeHexPair(&text[5], green);
    writeHexPair(&text[7], blue);
    return text;
}

std::string QLCFFUtility::GetString(IWBHandle string)
{
    // Only a null pointer gets a UUID, a new one at each call; an empty text stays empty.
    const char* text = IWB_StringGetUTF8(string);
    return text ? std::string(text) : QLUtility::CreateNewUUID();
}

bool QLCFFUtility::CopyFile(const std::string& source, const std::string& target)
{
    int input = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return false;
    // Opened after the source, so that a source that cannot be opened leaves an existing target
    // untouched; O_TRUNC empties it here.
    int output = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool copied = output >= 0;
    // The kernel moves the bytes, a few calls for a file of any size.
    constexpr std::size_t kMostBytesACall = 1 << 30;
    // Starting at 1 only lets the loop begin. Calls continue from the input's own position until 0
    // marks its end; a call interrupted by a signal is repeated.
    for (ssize_t sent = 1; copied && sent != 0;) {
        sent = sendfile(output, input, nullptr, kMostBytesACall);
        copied = sent >= 0 || errno == EINTR;
    }
    // close stands first so that it runs after a failed copy too, and its own failure makes the
    // copy count as failed.
    if (output >= 0)
        copied = close(output) == 0 && copied;
    close(input);
    return copied;
}

bool QLCFFUtility::DirectoryExists(const char* path)
{
    struct stat status {};
    return path && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool QLCFFUtility::SameFileContents(const std::string& first, const std::string& second)
{
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    if (!a || !b)
        return false;
    // Compared block by block: a short block is the end of both files.
    constexpr std::streamsize kBlockBytes = 4096;
    char blockA[kBlockBytes];
    char blockB[kBlockBytes];
    for (;;) {
        std::streamsize count = a.read(blockA, kBlockBytes).gcount();
        if (b.read(blockB, kBlockBytes).gcount() != count || std::memcmp(blockA, blockB, std::size_t(count)) != 0)
            return false;
        // Two equal files of exactly 4096 bytes need a second round, in which both counts are 0
        // and the comparison holds.
        if (count < kBlockBytes)
            return true;
    }
}

std::string QLCFFUtility::GetParagraphString(const QLParagraph* paragraph)
{
    if (!paragraph)
        return {};
    std::string text = paragraph->characters();
    for (QLRun* run : *const_cast<QLParagraph*>(paragraph)->elementContainer())
        text += run->characters();
    return text;
}

bool QLCFFUtility::HasParagraphString(const QLParagraph* paragraph)
{
    if (!paragraph)
        return false;
    const QLList<QLRun*>& runs = *const_cast<QLParagraph*>(paragraph)->elementContainer();
    // Stops at the first text found and builds no string.
    return !paragraph->characters().empty()
           || std::any_of(runs.begin(), runs.end(), [](const QLRun* run) { return !run->characters().empty(); });
}

std::string QLCFFUtility::GetListItemString(const QLListItem* item)
{
    return item ? GetParagraphString(item->paragraph()) : std::string();
}

std::string QLCFFUtility::GetTextListString(QLTextList* list)
{
    std::string text;
    for (QLListItem* item : *list->elementContainer())
        text += GetListItemString(item);
    return text;
}

std::string QLCFFUtility::GetFlowDocumentString(QLFlowDocument* flowDocument)
{
    std::string text;
    for (QLElement* block : *flowDocument->elementContainer()) {
        // The name decides which static cast applies, so it is tested first; blocks of other names
        // add nothing, and texts are joined without a separator.
        if (block->name() == QLElementNameSpace::textList)
            text += GetTextListString(static_cast<QLTextList*>(block));
        else if (block->name() == QLElementNameSpace::paragraph)
            text += GetParagraphString(static_cast<QLParagraph*>(block));
    }
    return text;
}

std::string QLCFFUtility::CodePointSubString(const std::string& text, int start, int end)
{
    // With "aéb", start 1 and end 2 take bytes 1 and 2, which is "é"; an end at or before the
    // start gives an empty text.
    std::size_t from = byteOffsetOfCodePoint(text, std::max(start, 0));
    std::size_t to = byteOffsetOfCodePoint(text, std::max(end, 0));
    return to > from ? text.substr(from, to - from) : std::string();
}

int QLCFFUtility::CodePointCount(const std::string& text)
{
    return int(std::count_if(text.begin(), text.end(),
                             [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

std::string QLCFFUtility::PointsCombine(const std::string& first, const std::string& second)
{
    return first + "," + second;
}

std::string QLCFFUtility::PathCombine(const std::string& first, const std::string& second)
{
    return first + "/" + second;
}
