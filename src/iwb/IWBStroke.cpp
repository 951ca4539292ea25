/*
 * Makes stroke records from checked arguments and reads their fields back by handle, each getter
 * naming the stroke type so that the shared field read can check it.
 */
#include "iwb/IWBStroke.h"

#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBStyleRecords.h"

IWBHandle IWB_StrokeCreate(IWBHandle colour, float width, int lineCap, int lineJoin, IWBHandle dashes)
{
    // All arguments are checked before a record is made, so a refused call leaves nothing behind.
    // Zero passes for colour, cap, join and dashes, as it stands for not set.
    if (lineCap < 0 || lineCap > kIWBLastLineCap || lineJoin < 0 || lineJoin > kIWBLastLineJoin
        || !IWBP_IsNoneOr(colour, IWBTypeColour) || !IWBP_IsNoneOr(dashes, IWBTypeFloatArray)
        || !IWBP_IsUnsetOrExtent(width))
        return IWBErrorInvalidArguments;
    IWBStrokeRecord* record = nullptr;
    IWBHandle stroke = IWBP_CreateRecord<IWBStrokeRecord>(IWBTypeStroke, &record);
    // The pointer stays null when creation fails, and the handle then carries the error.
    if (record)
        *record = {{IWBTypeStroke}, width, colour, lineCap, lineJoin, dashes};
    return stroke;
}

IWBHandle IWB_StrokeGetColour(IWBHandle stroke)
{
    return IWBP_ReadField(stroke, IWBTypeStroke, &IWBStrokeRecord::colour);
}

float IWB_StrokeGetWidth(IWBHandle stroke)
{
    return IWBP_ReadField(stroke, IWBTypeStroke, &IWBStrokeRecord::width);
}

int IWB_StrokeGetLineCap(IWBHandle stroke)
{
    return IWBP_ReadField(stroke, IWBTypeStroke, &IWBStrokeRecord::lineCap);
}

int IWB_StrokeGetLineJoin(IWBHandle stroke)
{
    return IWBP_ReadField(stroke, IWBTypeStroke, &IWBStrokeRecord::lineJoin);
}

IWBHandle IWB_StrokeGetDashes(IWBHandle stroke)
{
    return IWBP_ReadField(stroke, IWBTypeStroke, &IWBStrokeRecord::dashes);
}
