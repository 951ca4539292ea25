/*
 * Creates rotation and translation records, appends them to lists and reads them back. Both kinds
 * share one record with three values whose meaning depends on the kind: angle and centre for a
 * rotation, the two distances and a 0 for a translation. The getters therefore check the kind as
 * well as the handle before they pick a value by its index.
 */
#include "iwb/IWBTransformation.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBStyleRecords.h"

namespace {

// The error code comes back as a float, -21.0, which a stored angle or distance can equal too.
// IWB_TransformationGetType tells the two cases apart.
float transformationValue(IWBHandle transformation, std::int32_t kind, int index)
{
    auto* record = IWBP_RecordIf<IWBTransformationRecord>(transformation, IWBTypeTransformation);
    if (!record || record->kind != kind)
        return float(IWBErrorInvalidArguments);
    return record->values[index];
}

// A negative handle is the error of the creation just before. It is returned before the list is
// touched, so a failed creation neither starts a list nor adds to one.
int appendToTransformationList(IWBHandle& list, IWBHandle transformation)
{
    if (transformation < 0)
        return transformation;
    return IWBP_ArrayAppendCreating(list, transformation);
}

}  // namespace

IWBHandle IWBP_TransformationCreate(std::int32_t kind, float first, float second, float third)
{
    IWBTransformationRecord* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<IWBTransformationRecord>(IWBTypeTransformation, &record);
    // Without a record there is nothing to fill, and the handle is passed on as it is for the
    // caller to test.
    if (record) {
        record->kind = kind;
        record->values[0] = first;
        record->values[1] = second;
        record->values[2] = third;
    }
    return handle;
}

int IWBP_AppendRotate(IWBHandle& list, float angle, float centreX, float centreY)
{
    return appendToTransformationList(list, IWBP_TransformationCreate(IWBTransformationRotate, angle, centreX, centreY));
}

int IWBP_AppendTranslate(IWBHandle& list, float dx, float dy)
{
    return appendToTransformationList(list, IWBP_TransformationCreate(IWBTransformationTranslate, dx, dy, 0));
}

int IWB_TransformationGetType(IWBHandle transformation)
{
    return IWBP_ReadField(transformation, IWBTypeTransformation, &IWBTransformationRecord::kind);
}

float IWB_TransformationGetRotation(IWBHandle transformation)
{
    return transformationValue(transformation, IWBTransformationRotate, 0);
}

float IWB_TransformationGetRotationPointX(IWBHandle transformation)
{
    return transformationValue(transformation, IWBTransformationRotate, 1);
}

float IWB_TransformationGetRotationPointY(IWBHandle transformation)
{
    return transformationValue(transformation, IWBTransformationRotate, 2);
}

float IWB_TransformationGetDeltaX(IWBHandle transformation)
{
    return transformationValue(transformation, IWBTransformationTranslate, 0);
}

float IWB_TransformationGetDeltaY(IWBHandle transformation)
{
    return transformationValue(transformation, IWBTransformationTranslate, 1);
}
