#pragma once

#include "iwb/IWBTypes.h"

// The keyword tables of the content XML, shared by the reader and the writer.
// Index 0 of every table is the empty keyword, which means not set.

// The tables in their fixed numbering.
enum eIWBKeywordTable : int {
    IWBTableLineCap = 0,
    IWBTableLineJoin = 1,
    IWBTableLineShape = 2,
    IWBTableTextAlign = 3,
    IWBTableFontStyle = 4,
    IWBTableFontWeight = 5,
    IWBTableFontStretch = 6,
    IWBTableTransformation = 7,
    IWBTableLink = 8,
    IWBTableFlip = 9,
    IWBTableBackgroundPosture = 10,
    IWBTableListType = 11,
    IWBTableListStyleType = 12,
    IWBTableTriState = 13,
    IWBTableFolderType = 14,
    IWBTableTextDecoration = 15,
    IWBTableRequiredExtension = 16,
};
inline constexpr int kIWBKeywordTableCount = 17;

extern const char* const glineCapArray[kIWBLastLineCap + 1];
extern const char* const glineJoinArray[kIWBLastLineJoin + 1];
extern const char* const glineShapeArray[kIWBLastLineShape + 1];
extern const char* const gTextAlignArray[kIWBLastTextAlign + 1];
extern const char* const gFontStyleArray[kIWBLastFontStyle + 1];
extern const char* const gFontWeightArray[kIWBLastFontWeight + 1];
extern const char* const gFontStretchArray[kIWBLastFontStretch + 1];
extern const char* const gTransformationTypeArray[3];
extern const char* const gLinkArray[kIWBLastLinkType + 1];
extern const char* const gFlipArray[kIWBLastFlip + 1];
extern const char* const gBackgroundPostureArray[kIWBLastBackgroundPosture + 1];
extern const char* const gListTypeArray[kIWBLastListType + 1];
extern const char* const gListStyleTypeArray[kIWBLastListStyleType + 1];
extern const char* const gTriState[kIWBLastTriState + 1];
extern const char* const gTextDecorationArray[kIWBLastTextDecoration + 1];
// Whole "requiredExtension" values: the format's namespace name, "/" and the extension.
extern const char* const gRequiredExtensionTypeArray[kIWBLastRequiredExtension + 1];

// The index of the keyword that equals the whole text (case-sensitive, index 0 included),
// or -1 when none does or the table number is unknown.
int IWBP_EnumArrayGetIndex(int table, const char* text);
// The "requiredExtension" index of a value: the first of its white-space separated URIs
// whose last path word (any letter case) is one of the table's extension words; -1 when none is.
int IWBP_RequiredExtensionIndex(const char* value);
// The keyword at an index, or null when the index lies outside the table.
const char* IWBP_EnumArrayGetKeyword(int table, int index);
// The number of keywords of a table, index 0 included; 0 for an unknown table.
int IWBP_EnumArrayGetCount(int table);
