#pragma once

#include "iwb/IWBObjectTable.h"

// Rotations (degrees about a centre) and translations, kept in lists in the order added.

IWBHandle IWBP_TransformationCreate(std::int32_t kind, float first, float second, float third);
// Appends to the list held in `list`, creating the list on first use.
int IWBP_AppendRotate(IWBHandle& list, float angle, float centreX, float centreY);
int IWBP_AppendTranslate(IWBHandle& list, float dx, float dy);

// The same on the list held in a field of a checked owner (an element or a style group).
template <typename Record>
int IWBP_OwnerRotate(IWBHandle owner, std::int32_t type, IWBHandle Record::*list, float angle, float centreX,
                     float centreY)
{
    Record* record = nullptr;
    if (int status = IWBP_GetRecord(owner, type, &record))
        return status;
    return IWBP_AppendRotate(record->*list, angle, centreX, centreY);
}

template <typename Record>
int IWBP_OwnerTranslate(IWBHandle owner, std::int32_t type, IWBHandle Record::*list, float dx, float dy)
{
    Record* record = nullptr;
    if (int status = IWBP_GetRecord(owner, type, &record))
        return status;
    return IWBP_AppendTranslate(record->*list, dx, dy);
}

// 1 rotate, 2 translate; -21 for another kind of handle.
int IWB_TransformationGetType(IWBHandle transformation);
// -21.0 for a translation or a bad handle.
float IWB_TransformationGetRotation(IWBHandle transformation);
float IWB_TransformationGetRotationPointX(IWBHandle transformation);
float IWB_TransformationGetRotationPointY(IWBHandle transformation);
// -21.0 for a rotation or a bad handle.
float IWB_TransformationGetDeltaX(IWBHandle transformation);
float IWB_TransformationGetDeltaY(IWBHandle transformation);
