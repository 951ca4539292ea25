#pragma once

#include "iwb/IWBTypes.h"

#include <string>

class QLFlowDocument;
class QLListItem;
class QLParagraph;
class QLTextList;

// A colour's channels (0-255) and alpha (0-1) as the library is given them.
struct QLCFFColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    float alpha = 0;
};

// Conversions shared by the IWB export and import: lesson colour texts ("#AARRGGBB") and
// library colours, library strings, files and folders, the plain text of rich-text blocks.
class QLCFFUtility {
public:
    // The library's value for a number or channel that is not set.
    static constexpr int getUndefined() { return kIWBNotSet; }
    static constexpr IWBHandle getIWBNULL() { return 0; }
    static constexpr int getIWBFalse() { return 0; }
    // The channel value of the "none" colour.
    static constexpr int getColorValue() { return kIWBNoneChannel; }

    // A hexadecimal digit's value in the low place (0-15) and in the high place (0-240);
    // any other character counts 0.
    static int ComputeDecimalForHexadecimalOnePlaceUnit(char digit);
    static int ComputeDecimalForHexadecimalTenPlaceUnit(char digit);
    // The pair of digits at `offset` of the text (0-255); digits past the end count 0.
    static int GetDecimalFromHexaDecimal(const std::string& text, std::size_t offset);
    static float GetAlphainDecimalFromHexadecimal(const std::string& text, std::size_t offset);

    // A new library colour for the colour text; missing digit pairs count 0.
    static IWBHandle GetIWBColorFromColorAsString(const std::string& color);
    // The colour of the text, read as GetIWBColorFromColorAsString reads it, and a new
    // library colour of it.
    static QLCFFColour GetColourFromColorAsString(const std::string& color);
    static IWBHandle GetIWBColor(const QLCFFColour& colour);
    // The colour text of a library colour; "#FF" and the channels when alpha is not set.
    static std::string GetColorFromRef(IWBHandle colour);

    // The string's UTF-8 text; a new UUID when the library gives no text.
    static std::string GetString(IWBHandle string);

    // Copies the bytes; true when both files opened. Nothing is made when the source cannot
    // be read.
    static bool CopyFile(const std::string& source, const std::string& target);
    static bool DirectoryExists(const char* path);
    // True when both files can be read and hold the same bytes.
    static bool SameFileContents(const std::string& first, const std::string& second);

    static std::string GetParagraphString(const QLParagraph* paragraph);
    // Whether GetParagraphString would give a text that is not empty.
    static bool HasParagraphString(const QLParagraph* paragraph);
    static std::string GetListItemString(const QLListItem* item);
    static std::string GetTextListString(QLTextList* list);
    static std::string GetFlowDocumentString(QLFlowDocument* flowDocument);

    // The code points from `start` up to, not including, `end` of a UTF-8 text (positions
    // clamped to the text), and the number of code points.
    static std::string CodePointSubString(const std::string& text, int start, int end);
    static int CodePointCount(const std::string& text);

    static std::string PointsCombine(const std::string& first, const std::string& second);
    static std::string PathCombine(const std::string& first, const std::string& second);
};
