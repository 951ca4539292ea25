/*
 * Creates colour records from checked channels and alpha, reads their fields back, and sets up the
 * stock colours at fixed handles. Errors are returned as negative values in place of a handle.
 */
#include "iwb/IWBColour.h"

#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"

#include <initializer_list>

namespace {

struct StockColour {
    IWBHandle handle;
    int red, green, blue;
};

constexpr StockColour kStockColours[] = {
    {IWBColourBlack, 0, 0, 0},     {IWBColourRed, 255, 0, 0},       {IWBColourGreen, 0, 255, 0},
    {IWBColourBlue, 0, 0, 255},    {IWBColourWhite, 255, 255, 255},
};

bool channelsValid(int red, int green, int blue)
{
    // The two markers apply to a colour as a whole, so green and blue must repeat the one in red.
    // Otherwise each channel must lie in 0 to 255: 255 passes and 256 fails.
    if (red == kIWBNotSet || red == kIWBNoneChannel)
        return green == red && blue == red;
    for (int channel : {red, green, blue})
        if (channel < 0 || channel > 255)
            return false;
    return true;
}

void fill(IWBColourRecord* record, int red, int green, int blue, float alpha)
{
    record->red = red;
    record->green = green;
    record->blue = blue;
    record->alpha = alpha;
}

}  // namespace

IWBHandle IWB_ColourCreate(int red, int green, int blue, float alpha)
{
    if (!channelsValid(red, green, blue))
        return IWBErrorInvalidArguments;
    if (!IWBP_IsUnsetOrFraction(alpha))
        return IWBErrorInvalidArguments;
    IWBHandle name = 0;
    // The name is made before the record, so a failure here returns its error with no colour
    // allocated. IWBP_ColourWrite later writes this name instead of channels.
    if (red == kIWBNoneChannel) {
        name = IWBP_StringFromUTF8("none");
        if (name < 0)
            return name;
    }
    IWBColourRecord* record = nullptr;
    IWBHandle colour = IWBP_CreateRecord<IWBColourRecord>(IWBTypeColour, &record);
    if (record) {
        fill(record, red, green, blue, alpha);
        record->name = name;
    }
    return colour;
}

int IWB_ColourGetRed(IWBHandle colour)
{
    return IWBP_ReadField(colour, IWBTypeColour, &IWBColourRecord::red);
}

int IWB_ColourGetGreen(IWBHandle colour)
{
    return IWBP_ReadField(colour, IWBTypeColour, &IWBColourRecord::green);
}

int IWB_ColourGetBlue(IWBHandle colour)
{
    return IWBP_ReadField(colour, IWBTypeColour, &IWBColourRecord::blue);
}

float IWB_ColourGetAlpha(IWBHandle colour)
{
    return IWBP_ReadField(colour, IWBTypeColour, &IWBColourRecord::alpha);
}

int IWBP_AllocateStockObjects()
{
    for (const StockColour& stock : kStockColours) {
        // A second initialisation replaces the colours of the first.
        if (IWBP_CheckRefFunc(stock.handle, IWBTypeObject) == 0)
            IWBP_FreeObject(stock.handle);
        // Asks for one particular handle, which is why an object already there has to be freed
        // first. Constants such as IWBColourBlack thus stay valid after another initialisation.
        IWBHandle handle = IWBP_AllocFuncEx(sizeof(IWBColourRecord), IWBTypeColour, stock.handle);
        if (handle < 0)
            return handle;
        // The alpha stays unset, so no opacity is written for a stock colour.
        fill(static_cast<IWBColourRecord*>(IWBP_GetAddress(handle)), stock.red, stock.green, stock.blue,
             kIWBNotSetFloat);
    }
    return 0;
}
