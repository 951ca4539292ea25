/*
 * Links pages, backgrounds and groups by storing handles in their records. A page is listed in
 * gDocument.pages, a group in its page's groups, and an element in its group's array, with a
 * handle back to the group in the element itself. The setters check their arguments and create
 * what they need before they write the links, and answer 0 or an error code. The getters read a
 * single field back.
 */
#include "iwb/IWBPage.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBShape.h"

IWBHandle IWB_PageCreate()
{
    IWBHandle page = IWBP_CreateRecord<IWBPageRecord>(IWBTypePage);
    if (page < 0)
        return page;
    if (int status = IWBP_ArrayAppend(gDocument.pages, page))
        return status;
    return page;
}

int IWB_PageSetBackgroundColour(IWBHandle page, IWBHandle colour)
{
    IWBPageRecord* record = nullptr;
    if (int status = IWBP_GetRecord(page, IWBTypePage, &record))
        return status;
    // A bad colour is reported as an invalid argument, whereas a bad page handle keeps its own
    // error code from the lookup above.
    if (IWBP_CheckRefFunc(colour, IWBTypeColour) != 0)
        return IWBErrorInvalidArguments;
    auto* location = IWBP_RecordIf<IWBPointRecord>(gDocument.clientLocation, IWBTypePoint);
    auto* size = IWBP_RecordIf<IWBSizeRecord>(gDocument.clientSize, IWBTypeSize);
    if (!location || !size)
        return IWBErrorLibraryNotInitialized;
    // Created before the page is touched, so a failure here leaves the earlier background in
    // place.
    IWBHandle rectangle = IWB_RectangleCreate(location->x, location->y, size->width, size->height);
    if (rectangle < 0)
        return rectangle;
    auto* background = static_cast<IWBRectangleRecord*>(IWBP_GetAddress(rectangle));
    background->fillColour = colour;
    background->parent = page;
    // The record pointer is still good although creating the rectangle may have grown the object
    // table: growing moves the slots, not the objects.
    record->backgroundRectangle = rectangle;
    return 0;
}

IWBHandle IWB_PageGetBackgroundColour(IWBHandle page)
{
    auto* record = IWBP_RecordIf<IWBPageRecord>(page, IWBTypePage);
    if (!record)
        return IWBErrorInvalidArguments;
    // A page without a background holds 0 here, which fails the lookup and leads to the answer 0
    // rather than an error.
    auto* background = IWBP_RecordIf<IWBRectangleRecord>(record->backgroundRectangle, IWBTypeRectangle);
    return background ? background->fillColour : 0;
}

int IWB_PageSetBackgroundImage(IWBHandle page, IWBHandle backgroundSwitch, int posture)
{
    IWBPageRecord* record = nullptr;
    if (int status = IWBP_GetRecord(page, IWBTypePage, &record))
        return status;
    auto* switchRecord = IWBP_RecordIf<IWBContainerRecord>(backgroundSwitch, IWBTypeSwitch);
    if (!switchRecord || posture < 0 || posture > kIWBLastBackgroundPosture)
        return IWBErrorInvalidArguments;
    // A switch has one parent at most. One that is already a background is refused, even when it
    // is set on the same page again with another posture.
    if (switchRecord->parent != 0)
        return IWBErrorParentExists;
    record->backgroundImage = backgroundSwitch;
    record->backgroundPosture = posture;
    switchRecord->parent = page;
    return 0;
}

IWBHandle IWB_PageGetBackgroundImage(IWBHandle page)
{
    return IWBP_ReadField(page, IWBTypePage, &IWBPageRecord::backgroundImage);
}

int IWB_PageGetBackgroundImagePosture(IWBHandle page)
{
    return IWBP_ReadField(page, IWBTypePage, &IWBPageRecord::backgroundPosture);
}

// Answers the handle of the list that IWB_GroupCreate appends to, not a single group.
IWBHandle IWB_PageGetGroup(IWBHandle page)
{
    return IWBP_ReadField(page, IWBTypePage, &IWBPageRecord::groups);
}

IWBHandle IWB_GroupCreate(IWBHandle page)
{
    auto* record = IWBP_RecordIf<IWBPageRecord>(page, IWBTypePage);
    if (!record)
        return IWBErrorInvalidArguments;
    IWBHandle group = IWBP_CreateRecord<IWBGroupRecord>(IWBTypeGroup);
    if (group < 0)
        return group;
    if (int status = IWBP_ArrayAppendCreating(record->groups, group))
        return status;
    return group;
}

int IWB_GroupAddElement(IWBHandle group, IWBHandle element)
{
    auto* member = IWBP_RecordIf<IWBElementRecord>(element, IWBTypeElement);
    // Containers are tested separately because a handle can fit the element type and the container
    // type at once.
    if (!member || IWBP_IsSubType(element, IWBTypeContainer))
        return IWBErrorInvalidArguments;
    IWBGroupRecord* record = nullptr;
    if (int status = IWBP_GetRecord(group, IWBTypeGroup, &record))
        return status;
    // The array is made on the first call and stays, empty, if a check below refuses the element.
    if (record->elements == 0) {
        IWBHandle elements = IWB_ArrayCreate();
        if (elements < 0)
            return elements;
        record->elements = elements;
    }
    IWBHandle page = IWBP_GetParentPage(element);
    if (page < 0)
        return page;
    // Comparing with the first member is enough, since the later members had to match it when they
    // were added.
    if (IWBP_ArrayGetCount(record->elements) > 0
        && IWBP_GetParentPage(IWBP_ArrayGetAtIndex(record->elements, 0)) != page)
        return IWBErrorInvalidParent;
    // This also refuses an element that is already in this same group, so the array gets no
    // duplicates.
    if (member->group != 0)
        return IWBErrorGroupAlreadyDefined;
    if (int status = IWBP_ArrayAppend(record->elements, element))
        return status;
    // Set after the append, so a failed append leaves the element free to join a group.
    member->group = group;
    return 0;
}

IWBHandle IWB_GroupGetChildren(IWBHandle group)
{
    return IWBP_ReadField(group, IWBTypeGroup, &IWBGroupRecord::elements);
}
