/*
 * Builds the tree of containers and elements, and gives style groups and links their fields. The
 * tree is stored twice, as a children array in the container and as a parent handle in the child,
 * and IWBP_ContainerAddChild sets both together. Its validity check keeps the parent chain free of
 * loops, which the upward walks rely on to end. The style group and link functions pass a record
 * field, with the object type it belongs to, to shared access helpers.
 */
#include "iwb/IWBContainer.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBTransformation.h"

namespace {

// Whether `element` is `container` or one of its ancestors: adding it would close a loop.
bool isSelfOrAncestor(IWBHandle element, IWBHandle container)
{
    for (IWBHandle current = container; current != 0;) {
        if (current == element)
            return true;
        // A handle that is not an element ends the walk like a missing parent.
        auto* record = IWBP_RecordIf<IWBElementRecord>(current, IWBTypeElement);
        current = record ? record->parent : 0;
    }
    return false;
}

}  // namespace

// The container must already be known as a valid handle, because its record is read without a
// check at the end; IWBP_ContainerAddChild makes sure of that first.
int IWBP_IsContainerAddChildValid(IWBHandle container, IWBHandle element)
{
    if (IWBP_IsSameType(element, IWBTypePage) || isSelfOrAncestor(element, container))
        return IWBErrorInvalidOperation;
    // Style groups skip the same-type test below, so one may hold another as long as no loop
    // arises.
    if (IWBP_IsSameType(container, IWBTypeStyleGroup))
        return 0;
    // Only the direct container's type is compared: a link inside a switch that itself lies in a
    // link is accepted.
    return IWBP_IsSameType(element, static_cast<IWBObjectRecord*>(IWBP_GetAddress(container))->type)
               ? IWBErrorInvalidOperation
               : 0;
}

// The checks run in a fixed order, child, container, existing parent, then validity, and the first
// failure decides the code returned. None of them changes anything.
int IWBP_ContainerAddChild(IWBHandle container, IWBHandle element, std::int32_t position)
{
    IWBElementRecord* child = nullptr;
    if (int status = IWBP_GetRecord(element, IWBTypeElement, &child))
        return status;
    IWBContainerRecord* record = nullptr;
    if (int status = IWBP_GetRecord(container, IWBTypeContainer, &record))
        return status;
    if (child->parent != 0)
        return IWBErrorParentExists;
    if (int status = IWBP_IsContainerAddChildValid(container, element))
        return status;
    // The children array is made with the first child, so a container that never had one keeps the
    // handle 0. Once made, the array stays even if the insertion below fails.
    if (record->children == 0) {
        IWBHandle children = IWB_ArrayCreate();
        if (children < 0)
            return children;
        record->children = children;
    }
    int status = position == kIWBNotSet ? IWBP_ArrayAppend(record->children, element)
                                        : IWBP_ArrayInsert(record->children, element, position);
    // The parent is set only after the array took the element; otherwise a failed insertion would
    // leave a child that no container lists and that could not be added elsewhere.
    if (status == 0)
        child->parent = container;
    return status;
}

int IWB_ContainerAddChild(IWBHandle container, IWBHandle element)
{
    return IWBP_ContainerAddChild(container, element, kIWBNotSet);
}

IWBHandle IWB_ContainerGetChildren(IWBHandle container)
{
    return IWBP_ReadField(container, IWBTypeContainer, &IWBContainerRecord::children);
}

// The walk starts at the element itself, so a page is its own parent page. It ends without a page
// at a parent of 0, for an element or container not yet placed on one.
IWBHandle IWBP_GetParentPage(IWBHandle element)
{
    // Parents form a chain without loops (see IWBP_IsContainerAddChildValid).
    while (auto* record = IWBP_RecordIf<IWBElementRecord>(element, IWBTypeElement)) {
        if (record->type == IWBTypePage)
            return element;
        element = record->parent;
    }
    return IWBErrorParentNotSet;
}

// A switch needs no fields beyond those of a plain container, so it shares that record and differs
// by its type alone.
IWBHandle IWB_SwitchCreate()
{
    return IWBP_CreateRecord<IWBContainerRecord>(IWBTypeSwitch);
}

IWBHandle IWB_StyleGroupCreate()
{
    return IWBP_CreateRecord<IWBStyleGroupRecord>(IWBTypeStyleGroup);
}

int IWB_StyleGroupSetColour(IWBHandle styleGroup, IWBHandle colour)
{
    return IWBP_WriteHandleField(styleGroup, IWBTypeStyleGroup, &IWBStyleGroupRecord::groupColour, colour,
                                 IWBTypeColour);
}

IWBHandle IWB_StyleGroupGetColour(IWBHandle styleGroup)
{
    return IWBP_ReadField(styleGroup, IWBTypeStyleGroup, &IWBStyleGroupRecord::groupColour);
}

int IWB_StyleGroupSetStroke(IWBHandle styleGroup, IWBHandle stroke)
{
    return IWBP_WriteHandleField(styleGroup, IWBTypeStyleGroup, &IWBStyleGroupRecord::groupStroke, stroke,
                                 IWBTypeStroke);
}

IWBHandle IWB_StyleGroupGetStroke(IWBHandle styleGroup)
{
    return IWBP_ReadField(styleGroup, IWBTypeStyleGroup, &IWBStyleGroupRecord::groupStroke);
}

// The transformation helpers get the group's own list field, so translations and rotations are
// both recorded under `groupTransformations`.
int IWB_StyleGroupTranslate(IWBHandle styleGroup, float dx, float dy)
{
    return IWBP_OwnerTranslate(styleGroup, IWBTypeStyleGroup, &IWBStyleGroupRecord::groupTransformations, dx, dy);
}

int IWB_StyleGroupRotate(IWBHandle styleGroup, float angle, float centreX, float centreY)
{
    return IWBP_OwnerRotate(styleGroup, IWBTypeStyleGroup, &IWBStyleGroupRecord::groupTransformations, angle,
                            centreX, centreY);
}

IWBHandle IWB_StyleGroupGetTransformations(IWBHandle styleGroup)
{
    return IWBP_ReadField(styleGroup, IWBTypeStyleGroup, &IWBStyleGroupRecord::groupTransformations);
}

// The target is checked before the record is created, so a bad one leaves no half-made link
// behind.
IWBHandle IWB_LinkCreate(IWBHandle target)
{
    if (IWBP_CheckRefFunc(target, IWBTypeString) != 0)
        return IWBErrorInvalidArguments;
    IWBLinkRecord* record = nullptr;
    IWBHandle link = IWBP_CreateRecord<IWBLinkRecord>(IWBTypeLink, &record);
    // The record stays null when creation fails, and `link` then carries the error code.
    if (record)
        record->target = target;
    return link;
}

int IWB_LinkSetURL(IWBHandle link, IWBHandle target)
{
    return IWBP_WriteHandleField(link, IWBTypeLink, &IWBLinkRecord::target, target, IWBTypeString);
}

IWBHandle IWB_LinkGetURL(IWBHandle link)
{
    return IWBP_ReadField(link, IWBTypeLink, &IWBLinkRecord::target);
}

// The link type is handed over with its largest allowed value as the limit.
int IWB_LinkSetType(IWBHandle link, int linkType)
{
    return IWBP_WriteIndexField(link, IWBTypeLink, &IWBLinkRecord::linkType, linkType, kIWBLastLinkType);
}

int IWB_LinkGetType(IWBHandle link)
{
    return IWBP_ReadField(link, IWBTypeLink, &IWBLinkRecord::linkType);
}
