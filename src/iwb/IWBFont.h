#pragma once

#include "iwb/IWBTypes.h"

// Fonts: family, size (-100 not set), style 0-4, weight 0-14, stretch 0-12.

IWBHandle IWB_FontCreate(IWBHandle family, float size, int style, int weight, int stretch);
IWBHandle IWB_FontGetName(IWBHandle font);
float IWB_FontGetSize(IWBHandle font);
int IWB_FontGetStyle(IWBHandle font);
int IWB_FontGetWeight(IWBHandle font);
int IWB_FontGetStretch(IWBHandle font);
