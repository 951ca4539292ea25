#pragma once

#include "iwb/IWBSaveContext.h"

// The diagnostic log of IWB_LogRef.

int IWBP_LogRef(IWBHandle object, IWBHandle message, IWBHandle logPath);
// Describes a live object inside "log": pages and elements as they are written, other
// objects as attributes or children.
void IWBP_RefWrite(IWBHandle object, IWBSaveContext& context);
// "arrayitems": the handles of an array ("%d") or the values of a float array ("%g").
void IWBP_ArrayWrite(IWBHandle array, IWBSaveContext& context);
