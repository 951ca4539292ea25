#pragma once

#include "iwb/IWBTypes.h"

// Colours: channels 0-255, all -100 for a colour that only carries an alpha, all
// 300 for "none"; alpha -100 (not set) or 0-1.

enum eIWBStockColours : IWBHandle {
    IWBColourBlack = 1,
    IWBColourRed = 2,
    IWBColourGreen = 3,
    IWBColourBlue = 4,
    IWBColourWhite = 5,
};

IWBHandle IWB_ColourCreate(int red, int green, int blue, float alpha);
int IWB_ColourGetRed(IWBHandle colour);
int IWB_ColourGetGreen(IWBHandle colour);
int IWB_ColourGetBlue(IWBHandle colour);
float IWB_ColourGetAlpha(IWBHandle colour);

// Creates the five stock colours at handles 1 to 5 (session start).
int IWBP_AllocateStockObjects();
