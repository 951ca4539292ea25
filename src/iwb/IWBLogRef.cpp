/*
 * Writes one object, with an optional message, as a small XML document whose root is "log". The
 * public entry checks the handles, then IWBP_LogRef opens a save context, has IWBP_RefWrite
 * describe the object, finishes the context and writes the XML to the path. IWBP_RefWrite picks a
 * writer by the object's type code. The writers share the one context, so the order of calls
 * decides which element an attribute lands on.
 */
#include "iwb/IWBLogRef.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBAttributeWriters.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementWriters.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBIdentifierWriter.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBZipWriter.h"

namespace {

// Gives each entry a "hashtable" element of its own, so an empty table adds nothing.
void writeHashTable(IWBHandle table, IWBSaveContext& context)
{
    IWBHandle keys = IWBP_HashtableGetKeys(table);
    int count = IWBP_ArrayGetCount(keys);
    for (int index = 0; index < count; ++index) {
        IWBHandle key = IWBP_ArrayGetAtIndex(keys, index);
        std::int32_t value = IWBP_HashTableGetValue(table, key);
        // A stored value may name a string or be a plain number. When no text comes back for it,
        // its decimal digits are written instead.
        const char* valueText = IWBP_StringGetUTF8(value);
        IWBP_StartElement(context, "hashtable");
        const char* keyText = IWBP_StringGetUTF8(key);
        IWBP_WriteAttribute(context, "key", keyText ? keyText : "");
        IWBP_WriteAttribute(context, "value", valueText ? valueText : std::to_string(value));
        IWBP_EndElement(context);
    }
}

void writeTextLink(const IWBTextLinkRecord* link, IWBSaveContext& context)
{
    IWBP_StartElement(context, kIWBLinkElement);
    IWBP_WriteAttribute(context, kIWBHrefAttribute, IWBP_LinkTargetText(link->target, link->linkType));
    IWBP_EndElement(context);
    // The extra record follows the link element as a sibling, since that element is closed by now.
    // Link types other than 1 and 2 get the link element alone.
    if (link->linkType == 1 || link->linkType == 2) {
        IWBP_StartElement(context, kIWBLinkRecord);
        IWBP_WriteKeywordAttribute(context, kIWBFileAttribute, IWBTableLink, link->linkType);
        IWBP_EndElement(context);
    }
}

void writeTextProperty(const IWBTextPropertyRecord* property, IWBSaveContext& context)
{
    // Indexed by the property's kind, with an empty first slot as filler, so the range check has
    // to come before the lookup.
    const char* const kinds[] = {"", kIWBTspanElement, kIWBLinkElement, kIWBTbreakElement};
    if (property->kind >= IWBTextPropertyStyle && property->kind <= IWBTextPropertyLineBreak)
        IWBP_WriteAttribute(context, "propertytype", kinds[property->kind]);
    // Style and link properties point at another object; a line break has no reference to write.
    if (property->kind == IWBTextPropertyStyle || property->kind == IWBTextPropertyLink)
        IWBP_WriteAttribute(context, kIWBRefAttribute, std::to_string(property->reference));
}

// The page a group's elements lie on.
IWBHandle pageOfGroup(IWBHandle group)
{
    // The first child can stand for the whole group, because the elements of a group lie on one
    // page.
    return IWBP_GetParentPage(IWBP_ArrayGetAtIndex(IWB_GroupGetChildren(group), 0));
}

}  // namespace

void IWBP_ArrayWrite(IWBHandle array, IWBSaveContext& context)
{
    std::string items;
    // A float array holds packed values rather than handles, so it needs its own count and item
    // getters. The separator goes before each item but the first: 1, 2.5 and 3 become "1, 2.5, 3",
    // and an empty array gives an empty attribute.
    if (IWBP_IsSameType(array, IWBTypeFloatArray)) {
        int count = IWBP_FloatArrayGetCount(array);
        for (int index = 0; index < count; ++index)
            items += (index ? ", " : "") + IWBP_FormatNumber(IWBP_FloatArrayGetAtIndex(array, index));
    } else {
        int count = IWBP_ArrayGetCount(array);
        for (int index = 0; index < count; ++index)
            items += (index ? ", " : "") + std::to_string(IWBP_ArrayGetAtIndex(array, index));
    }
    IWBP_WriteAttribute(context, "arrayitems", items);
}


// Expects a live handle, as the address is taken unchecked, and an element just opened in the
// context, because several branches add attributes straight to it. A type without a branch adds
// nothing.
void IWBP_RefWrite(IWBHandle object, IWBSaveContext& context)
{
    std::int32_t type = static_cast<IWBObjectRecord*>(IWBP_GetAddress(object))->type;
    if (type == IWBTypePage) {
        // A page is written in two passes, first its SVG form and then its page records.
        IWBP_PageWrite(object, context, IWBWriteSvg);
        // Elements are matched by family, through the type bits, where the other branches compare
        // the exact code.
        IWBP_PageWrite(object, context, IWBWritePageRecords);
    } else if (IWBP_TypeFits(type, IWBTypeElement)) {
        IWBHandle page = IWBP_GetParentPage(object);
        IWBP_ElementWrite(object, context, IWBWriteSvg, page);
        // The page records need a page to belong to, so an element that lies on none is described
        // by its SVG form only.
        if (page > 0)
            IWBP_ElementWrite(object, context, IWBWritePageRecords, page);
    } else if (type == IWBTypeStroke) {
        IWBP_StrokeWrite(object, context, true);
    } else if (type == IWBTypeColour) {
        IWBP_ColourWrite(object, kIWBFillAttribute, kIWBFillOpacityAttribute, context);
    } else if (type == IWBTypeFont) {
        IWBP_FontWrite(object, context);
    } else if (type == IWBTypePoint) {
        IWBP_PointWrite(object, kIWBXAttribute, kIWBYAttribute, context);
    } else if (type == IWBTypeTransformation) {
        IWBP_WriteText(context, IWBP_TransformationText(object));
    } else if (type == IWBTypeTextStyle) {
        // Only the foreground colour is written here, and without the opacity attribute name that
        // a plain colour gets.
        IWBP_ColourWrite(static_cast<IWBTextStyleRecord*>(IWBP_GetAddress(object))->foreground, kIWBFillAttribute, {},
                         context);
        IWBP_TextStyleAttributesWrite(object, context);
        IWBP_ElementTextStyleWrite(object, context);
    } else if (type == IWBTypeTextListStyle) {
        IWBP_ElementTextListStyleWrite(object, context);
    } else if (type == IWBTypeString) {
        IWBP_WriteAttribute(context, "string", IWBP_StringGetUTF8(object));
    } else if (type == IWBTypeArray || type == IWBTypeFloatArray) {
        IWBP_ArrayWrite(object, context);
    } else if (type == IWBTypeHashTable) {
        writeHashTable(object, context);
    } else if (type == IWBTypeFile) {
        // A file whose path has no text leaves "href" out.
        if (const char* path = IWBP_StringGetUTF8(static_cast<IWBFileRecord*>(IWBP_GetAddress(object))->path))
            IWBP_WriteAttribute(context, "href", path);
    } else if (type == IWBTypeSize) {
        IWBP_SizeWrite(object, context);
    } else if (type == IWBTypeGroup) {
        // Groups have no SVG pass here, only page records, with the page found through the first
        // child.
        IWBP_GroupWrite(object, context, IWBWritePageRecords, pageOfGroup(object));
    } else if (type == IWBTypeTextLink) {
        writeTextLink(static_cast<IWBTextLinkRecord*>(IWBP_GetAddress(object)), context);
    } else if (type == IWBTypeTextProperty) {
        writeTextProperty(static_cast<IWBTextPropertyRecord*>(IWBP_GetAddress(object)), context);
    }
}

int IWBP_LogRef(IWBHandle object, IWBHandle message, IWBHandle logPath)
{
    IWBSaveContext context;
    if (int status = IWBP_SaveContextCreate(context, logPath))
        return status;
    // The message has to be written before the object: it is an attribute of "log", and the
    // object's description may add child elements.
    IWBP_StartElement(context, "log");
    if (const char* text = IWBP_StringGetUTF8(message))
        IWBP_WriteAttribute(context, "message", text);
    IWBP_RefWrite(object, context);
    IWBP_EndElement(context);
    // A view owns no characters, so the context is kept in scope until the file has been written.
    std::string_view xml;
    if (int status = IWBP_SaveContextFinish(context, xml))
        return status;
    return IWBP_XmlFileWrite(IWBP_StringGetUTF8(logPath), xml);
}

int IWB_LogRef(IWBHandle object, IWBHandle message, IWBHandle logPath)
{
    // A message of 0 means none and skips the check, while the object and the path are required.
    // Whichever check fails, the caller gets the same error code.
    if (IWBP_CheckRefFunc(object, IWBTypeObject) != 0
        || (message != 0 && IWBP_CheckRefFunc(message, IWBTypeString) != 0)
        || IWBP_CheckRefFunc(logPath, IWBTypeString) != 0)
        return IWBErrorInvalidArguments;
    return IWBP_LogRef(object, message, logPath);
}
