/*
 * Reads and changes the properties that drawing elements have in common, reached through handles.
 * Each call has the handle checked against IWBTypeElement, or IWBTypeShape for strokes, before a
 * field is used. The setters written out in full test the handle, then the kind of element or the
 * value, and store last, so a refused call leaves the record as it was. Identifiers are also kept
 * in gDocument.identifiers, which has to change together with the record.
 */
#include "iwb/IWBElement.h"

#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBTextStyle.h"
#include "iwb/IWBTransformation.h"

namespace {

// Lines and polylines take neither a location nor a size: both setters turn them away with
// IWBErrorInvalidOperation.
bool isPointShaped(IWBHandle element)
{
    return IWBP_IsSameType(element, IWBTypeLine) || IWBP_IsSameType(element, IWBTypePolyline);
}

}  // namespace

int IWB_ElementGetType(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::type);
}

float IWB_ElementGetLocationX(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::x);
}

float IWB_ElementGetLocationY(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::y);
}

float IWB_ElementGetWidth(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::width);
}

float IWB_ElementGetHeight(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::height);
}

int IWB_ElementSetLocation(IWBHandle element, float x, float y)
{
    IWBElementRecord* record = nullptr;
    if (int status = IWBP_GetRecord(element, IWBTypeElement, &record))
        return status;
    if (isPointShaped(element))
        return IWBErrorInvalidOperation;
    record->x = x;
    record->y = y;
    return 0;
}

int IWB_ElementSetSize(IWBHandle element, float width, float height)
{
    IWBElementRecord* record = nullptr;
    if (int status = IWBP_GetRecord(element, IWBTypeElement, &record))
        return status;
    // A text box can be moved but not resized, so it is refused here and not in
    // IWB_ElementSetLocation.
    if (isPointShaped(element) || IWBP_IsSameType(element, IWBTypeTextBox))
        return IWBErrorInvalidOperation;
    // Both extents are tested before either is stored: a valid width with an invalid height
    // changes nothing.
    if (!IWBP_IsValidExtent(width) || !IWBP_IsValidExtent(height))
        return IWBErrorInvalidArguments;
    record->width = width;
    record->height = height;
    return 0;
}

int IWB_ElementGetLocked(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::locked);
}

int IWB_ElementSetLock(IWBHandle element, int locked)
{
    return IWBP_WriteIndexField(element, IWBTypeElement, &IWBElementRecord::locked, locked, kIWBLastTriState);
}

int IWB_ElementGetReplicate(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::replicate);
}

int IWB_ElementSetReplicate(IWBHandle element, int replicate)
{
    return IWBP_WriteIndexField(element, IWBTypeElement, &IWBElementRecord::replicate, replicate, kIWBLastTriState);
}

IWBHandle IWB_ElementGetIdentifier(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::identifier);
}

// Registers the new identifier before dropping the old one. For an element named "a" that is to
// become "b", "b" is added, "a" is removed and the record then takes "b". If another element holds
// "b", the call ends early and "a" stays registered.
int IWB_ElementSetIdentifier(IWBHandle element, IWBHandle identifier)
{
    IWBElementRecord* record = nullptr;
    if (int status = IWBP_GetRecord(element, IWBTypeElement, &record))
        return status;
    if (IWBP_CheckRefFunc(identifier, IWBTypeString) != 0)
        return IWBErrorInvalidArguments;
    int added = IWBP_HashTableAddNew(gDocument.identifiers, identifier, element);
    // 1 means that the key is already in the table; other nonzero values are errors and are passed
    // on unchanged.
    if (added == 1)
        return IWBErrorDuplicateIdentifier;
    if (added)
        return added;
    // 0 means that the element had no identifier yet, so there is no old entry to remove.
    if (record->identifier != 0)
        IWBP_HashtableRemove(gDocument.identifiers, record->identifier);
    record->identifier = identifier;
    return 0;
}

IWBHandle IWB_ElementGetColour(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::fillColour);
}

int IWB_ElementSetColour(IWBHandle element, IWBHandle colour)
{
    IWBElementRecord* record = nullptr;
    if (int status = IWBP_GetRecord(element, IWBTypeElement, &record))
        return status;
    if (IWBP_CheckRefFunc(colour, IWBTypeColour) != 0)
        return IWBErrorInvalidArguments;
    // A text also keeps its colour in its text style. The style is set first, so that if it fails
    // fillColour still has the old colour and the two do not drift apart.
    if (auto* text = IWBP_RecordIf<IWBTextRecord>(element, IWBTypeText))
        if (int status = IWBP_TextStyleSetForeground(text->textStyle, colour))
            return status;
    record->fillColour = colour;
    return 0;
}

int IWB_ElementSetStroke(IWBHandle shape, IWBHandle stroke)
{
    return IWBP_WriteHandleField(shape, IWBTypeShape, &IWBShapeRecord::stroke, stroke, IWBTypeStroke);
}

IWBHandle IWB_ShapeGetStroke(IWBHandle shape)
{
    return IWBP_ReadField(shape, IWBTypeShape, &IWBShapeRecord::stroke);
}

IWBHandle IWB_ElementGetTransformations(IWBHandle element)
{
    return IWBP_ReadField(element, IWBTypeElement, &IWBElementRecord::transformations);
}

// Works through the transformations field and not through x and y. There is no isPointShaped test,
// so lines and polylines, which IWB_ElementSetLocation refuses, can be moved this way.
int IWB_ElementTranslate(IWBHandle element, float dx, float dy)
{
    return IWBP_OwnerTranslate(element, IWBTypeElement, &IWBElementRecord::transformations, dx, dy);
}

int IWB_ElementRotate(IWBHandle element, float angle, float centreX, float centreY)
{
    return IWBP_OwnerRotate(element, IWBTypeElement, &IWBElementRecord::transformations, angle, centreX, centreY);
}
