/*
 * Creates font records and reads their fields back. Every argument is checked at creation, before
 * a record exists, and the getters go through the shared field reader, which turns a wrong handle
 * into -21, as a float for the size.
 */
#include "iwb/IWBFont.h"

#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBStyleRecords.h"

IWBHandle IWB_FontCreate(IWBHandle family, float size, int style, int weight, int stretch)
{
    if (style < 0 || style > kIWBLastFontStyle || weight < 0 || weight > kIWBLastFontWeight || stretch < 0
        || stretch > kIWBLastFontStretch || !IWBP_IsNoneOr(family, IWBTypeString) || !IWBP_IsUnsetOrExtent(size))
        return IWBErrorInvalidArguments;
    IWBFontRecord* record = nullptr;
    IWBHandle font = IWBP_CreateRecord<IWBFontRecord>(IWBTypeFont, &record);
    // The assignment replaces the whole record, so the type word has to be given again. Without a
    // record, `font` carries the error.
    if (record)
        *record = {{IWBTypeFont}, family, size, style, weight, stretch};
    return font;
}

IWBHandle IWB_FontGetName(IWBHandle font)
{
    return IWBP_ReadField(font, IWBTypeFont, &IWBFontRecord::family);
}

float IWB_FontGetSize(IWBHandle font)
{
    return IWBP_ReadField(font, IWBTypeFont, &IWBFontRecord::size);
}

int IWB_FontGetStyle(IWBHandle font)
{
    return IWBP_ReadField(font, IWBTypeFont, &IWBFontRecord::style);
}

int IWB_FontGetWeight(IWBHandle font)
{
    return IWBP_ReadField(font, IWBTypeFont, &IWBFontRecord::weight);
}

int IWB_FontGetStretch(IWBHandle font)
{
    return IWBP_ReadField(font, IWBTypeFont, &IWBFontRecord::stretch);
}
