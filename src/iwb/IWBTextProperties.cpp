/*
 * Keeps the list of properties of a text: style ranges, link ranges and line breaks, each a record
 * with a start, an end and an order number. Links and breaks are checked against the text's string
 * and then go through IWBP_TextPropertyAppend, as styled ranges do. Properties lie in the order
 * they were appended until the list is sorted with IWBP_PropertyComparer.
 */
#include "iwb/IWBTextProperties.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"

int IWBP_TextCheckRange(IWBHandle string, std::int32_t start, std::int32_t end)
{
    // A negative length fails the test below for every start and end, so an error status in its
    // place gives -8 too. For a text of 5 characters, 5 to 5 passes and 3 to 6 does not.
    int length = IWBP_StringGetUTF8CharLength(string);
    return 0 <= start && start <= end && end <= length ? 0 : IWBErrorInvalidIndex;
}

int IWBP_TextPropertyAppend(IWBHandle& properties, std::int32_t kind, std::int32_t start, std::int32_t end,
                            IWBHandle reference, IWBHandle identifier, std::int32_t order)
{
    IWBTextPropertyRecord* record = nullptr;
    IWBHandle property = IWBP_CreateRecord<IWBTextPropertyRecord>(IWBTypeTextProperty, &record);
    if (property < 0)
        return property;
    *record = {{IWBTypeTextProperty}, start, end, kind, reference, identifier, order};
    // The handle is taken by reference so that the first append can store a new array in the
    // text's record.
    if (int status = IWBP_ArrayAppendCreating(properties, property))
        return status;
    // The count is read after the append, so the first property gets 1 and the third gets 3.
    if (order == kIWBNotSet)
        record->order = IWBP_ArrayGetCount(properties);
    return 0;
}

int IWB_TextSetLink(IWBHandle text, std::int32_t start, std::int32_t end, IWBHandle target, int linkType)
{
    return IWBP_TextSetLink(text, 0, start, end, target, linkType, kIWBNotSet);
}

int IWBP_TextSetLink(IWBHandle text, IWBHandle identifier, std::int32_t start, std::int32_t end, IWBHandle target,
                     int linkType, std::int32_t order)
{
    // Target, link type and identifier are checked first, so no link record is made for a refused
    // call.
    if (IWBP_CheckRefFunc(target, IWBTypeString) != 0 || linkType < 0 || linkType > kIWBLastLinkType
        || !IWBP_IsNoneOr(identifier, IWBTypeString))
        return IWBErrorInvalidArguments;
    IWBTextRecord* record = nullptr;
    if (int status = IWBP_GetRecord(text, IWBTypeText, &record))
        return status;
    // A link has no whole-text form: -1 for start and end, which a style accepts, fails here.
    if (int status = IWBP_TextCheckRange(record->text, start, end))
        return status;
    IWBTextLinkRecord* link = nullptr;
    IWBHandle linkHandle = IWBP_CreateRecord<IWBTextLinkRecord>(IWBTypeTextLink, &link);
    if (linkHandle < 0)
        return linkHandle;
    *link = {{IWBTypeTextLink}, target, linkType};
    return IWBP_TextPropertyAppend(record->properties, IWBTextPropertyLink, start, end, linkHandle, identifier, order);
}

IWBHandle IWB_TextLinkGetURL(IWBHandle textLink)
{
    return IWBP_ReadField(textLink, IWBTypeTextLink, &IWBTextLinkRecord::target);
}

int IWB_TextLinkGetType(IWBHandle textLink)
{
    return IWBP_ReadField(textLink, IWBTypeTextLink, &IWBTextLinkRecord::linkType);
}

int IWB_TextAreaAddLineBreak(IWBHandle textArea, std::int32_t index)
{
    IWBTextRecord* record = nullptr;
    if (int status = IWBP_GetRecord(textArea, IWBTypeTextArea, &record))
        return status;
    if (int status = IWBP_TextCheckRange(record->text, index, index))
        return status;
    // This count is taken before the append, so a break added after two properties gets order 2,
    // where the automatic order would give 3.
    int position = record->properties ? IWBP_ArrayGetCount(record->properties) : 0;
    // A break is an empty range with no reference, so its start and end are the same index.
    return IWBP_TextPropertyAppend(record->properties, IWBTextPropertyLineBreak, index, index, 0, 0, position);
}

IWBHandle IWB_TextGetProperties(IWBHandle text)
{
    return IWBP_ReadField(text, IWBTypeText, &IWBTextRecord::properties);
}

int IWB_TextGetPropertyType(IWBHandle property)
{
    return IWBP_ReadField(property, IWBTypeTextProperty, &IWBTextPropertyRecord::kind);
}

int IWB_TextPropertyGetStart(IWBHandle property)
{
    return IWBP_ReadField(property, IWBTypeTextProperty, &IWBTextPropertyRecord::start);
}

int IWB_TextPropertyGetLength(IWBHandle property)
{
    return IWBP_ReadField(property, IWBTypeTextProperty, &IWBTextPropertyRecord::end);
}

IWBHandle IWB_TextGetPropertyReference(IWBHandle property)
{
    return IWBP_ReadField(property, IWBTypeTextProperty, &IWBTextPropertyRecord::reference);
}

int IWBP_PropertyComparer(const void* a, const void* b)
{
    // The array must hold text property handles only, since the addresses are cast and read with
    // no type check.
    auto* first = static_cast<IWBTextPropertyRecord*>(IWBP_GetAddress(*static_cast<const IWBHandle*>(a)));
    auto* second = static_cast<IWBTextPropertyRecord*>(IWBP_GetAddress(*static_cast<const IWBHandle*>(b)));
    if (first->start != second->start)
        return first->start < second->start ? -1 : 1;
    // With equal starts, 0 to 10 sorts before 0 to 4, so a nested range follows the one around it.
    // Ranges that are equal in both fall back to the order number.
    if (first->end != second->end)
        return first->end > second->end ? -1 : 1;
    if (first->order != second->order)
        return first->order < second->order ? -1 : 1;
    return 0;
}
