#pragma once

#include "iwb/IWBTypes.h"

// Strokes: width (-100 not set), colour, line cap and join (0-4), dash pattern.

IWBHandle IWB_StrokeCreate(IWBHandle colour, float width, int lineCap, int lineJoin, IWBHandle dashes);
IWBHandle IWB_StrokeGetColour(IWBHandle stroke);
float IWB_StrokeGetWidth(IWBHandle stroke);
int IWB_StrokeGetLineCap(IWBHandle stroke);
int IWB_StrokeGetLineJoin(IWBHandle stroke);
IWBHandle IWB_StrokeGetDashes(IWBHandle stroke);
