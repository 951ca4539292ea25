#pragma once

#include "iwb/IWBObjectTable.h"

// Getters and setters of single record fields, with the library's error rules:
// a getter answers -21 for a handle of another kind; a setter answers the handle
// check's code for a bad target and -21 for a value out of range.

template <typename Record, typename Value>
Value IWBP_ReadField(IWBHandle handle, std::int32_t type, Value Record::*field)
{
    Record* record = IWBP_RecordIf<Record>(handle, type);
    return record ? record->*field : Value(IWBErrorInvalidArguments);
}

template <typename Record>
int IWBP_WriteIndexField(IWBHandle handle, std::int32_t type, std::int32_t Record::*field, int value, int highest)
{
    Record* record = nullptr;
    if (int status = IWBP_GetRecord(handle, type, &record))
        return status;
    if (value < 0 || value > highest)
        return IWBErrorInvalidArguments;
    record->*field = value;
    return 0;
}

// Stores a handle of `valueType` (0 is accepted when `allowNone`).
template <typename Record>
int IWBP_WriteHandleField(IWBHandle handle, std::int32_t type, IWBHandle Record::*field, IWBHandle value,
                          std::int32_t valueType, bool allowNone = false)
{
    Record* record = nullptr;
    if (int status = IWBP_GetRecord(handle, type, &record))
        return status;
    if (!(allowNone && value == 0) && IWBP_CheckRefFunc(value, valueType) != 0)
        return IWBErrorInvalidArguments;
    record->*field = value;
    return 0;
}

// 0 or a handle that fits `type`.
inline bool IWBP_IsNoneOr(IWBHandle handle, std::int32_t type)
{
    return handle == 0 || IWBP_CheckRefFunc(handle, type) == 0;
}
