#pragma once

#include "iwb/IWBTypes.h"

struct IWBFloatArrayRecord;

// Arrays of 32-bit floats (dash patterns). Errors of the getter come back as floats.

IWBHandle IWBP_FloatArrayCreate();
int IWBP_FloatArrayAppend(IWBHandle array, float value);
int IWBP_FloatArrayGetCount(IWBHandle array);
float IWBP_FloatArrayGetAtIndex(IWBHandle array, std::int32_t index);
// Releases the values (session end).
void IWBP_FloatArrayFree(IWBFloatArrayRecord& record);

inline IWBHandle IWB_FloatArrayCreate() { return IWBP_FloatArrayCreate(); }
inline int IWB_FloatArrayAppend(IWBHandle array, float value) { return IWBP_FloatArrayAppend(array, value); }
inline int IWB_FloatArrayGetCount(IWBHandle array) { return IWBP_FloatArrayGetCount(array); }
inline float IWB_FloatArrayGetAtIndex(IWBHandle array, std::int32_t index)
{
    return IWBP_FloatArrayGetAtIndex(array, index);
}
