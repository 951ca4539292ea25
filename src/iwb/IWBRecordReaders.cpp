/*
 * Applies extension records to elements and text ranges that are already registered, so the
 * content they refer to has to be read before them. A "ref" is looked up in the document's
 * identifier table or, for text ranges, in the link and tspan tables of the read context. The
 * group reader runs the element reader on its member records and builds the group only after the
 * last of them. The element reader passes the attributes on to setters chosen by the element's
 * type. Errors come back as negative handles or non-zero statuses and end the record, except that
 * a group passes over a member it cannot find.
 */
#include "iwb/IWBRecordReaders.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBAttributeReaders.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextStyle.h"

#include <cstring>
#include <vector>

namespace {

// The element with the identifier.
std::int32_t lookUp(const char* text)
{
    return IWBP_HashTableGetValueOfText(gDocument.identifiers, text);
}

// The range registered under an "id" of a text, or -17.
IWBHandle rangeOf(const std::unordered_map<std::string, IWBHandle>& table, const char* text)
{
    // Uses find rather than operator[], which would add an entry for an unknown "id".
    auto found = table.find(text);
    return found == table.end() ? IWBErrorInvalidKey : found->second;
}

// Applies a tri-state keyword attribute through its setter when present.
int setTriState(IWBReadContext& context, IWBHandle element, const char* name, int (*setter)(IWBHandle, int))
{
    // An absent attribute must not reach the setter: its keyword index would be 0, the same as the
    // first table entry, and would overwrite the element's present state. An unknown keyword does
    // reach it, as -1.
    IWBXmlText value = IWBP_GetAttribute(context, name);
    return value ? setter(element, IWBP_KeywordIndex(value, IWBTableTriState)) : 0;
}

int readLineShapes(IWBReadContext& context, IWBHandle element)
{
    IWBXmlText start = IWBP_GetAttribute(context, kIWBLineShapeStartAttribute);
    IWBXmlText end = IWBP_GetAttribute(context, kIWBLineShapeEndAttribute);
    // With neither attribute the line keeps its shapes. With only one, the other is set as well,
    // to index 0, because the setter takes both ends at once.
    if (!start && !end)
        return 0;
    return IWB_LineSetShapes(element, IWBP_KeywordIndex(start, IWBTableLineShape), IWBP_KeywordIndex(end, IWBTableLineShape));
}

int readTextRecord(IWBReadContext& context, IWBHandle text)
{
    // The record's values are stored in a text style, so a text that has none (handle 0) is given
    // one first. The handle is fetched again below because the setter has just created it.
    if (IWB_TextGetStyle(text) == 0)
        if (int status = IWB_TextSetStyle(text, -1, -1, 0, 0, 0, 0, 0, 0, 0))
            return status;
    return IWBP_ElementTextStyleRead(context, IWB_TextGetStyle(text), IWBP_IsSameType(text, IWBTypeTextArea));
}

// The record's attributes beyond "ref", in their order; the first failure ends the record.
int readElementAttributes(IWBReadContext& context, IWBHandle element)
{
    // These two apply to every element type; the attributes after them are read only for the types
    // that carry them, so a "flip" on a rectangle, for instance, is ignored.
    if (int status = setTriState(context, element, kIWBLockedAttribute, IWB_ElementSetLock))
        return status;
    if (int status = setTriState(context, element, kIWBReplicateAttribute, IWB_ElementSetReplicate))
        return status;
    bool openPolyline = IWBP_IsPolyline(element);
    if (IWBP_IsSameType(element, IWBTypeLine) || openPolyline)
        if (int status = readLineShapes(context, element))
            return status;
    bool image = IWBP_IsSameType(element, IWBTypeImage);
    bool rectangle = IWBP_IsSameType(element, IWBTypeRectangle);
    if (image || rectangle)
        if (int status = IWBP_PageSetBackground(context, element))
            return status;
    if (image)
        if (IWBXmlText flip = IWBP_GetAttribute(context, kIWBFlipAttribute))
            if (int status = IWB_ImageSetFlip(element, IWBP_KeywordIndex(flip, IWBTableFlip)))
                return status;
    if (openPolyline) {
        if (int status = setTriState(context, element, kIWBFreehandAttribute, IWB_PolylineSetFreehand))
            return status;
        if (int status = setTriState(context, element, kIWBHighlightAttribute, IWB_PolylineSetHighlight))
            return status;
    }
    if (rectangle)
        if (int status = setTriState(context, element, kIWBRevealerAttribute, IWB_RectangleSetAsRevealer))
            return status;
    // A subtype test, so that every kind of text gets here; readTextRecord then tells a text area
    // from the others.
    if (IWBP_IsSubType(element, IWBTypeText))
        return readTextRecord(context, element);
    return 0;
}

int readBackgroundImage(IWBReadContext& context, IWBHandle image, IWBHandle page, IWBPageRecord* pageRecord)
{
    // The first background image of a page creates the switch that holds them all; later ones are
    // only appended to its children. The posture is therefore taken from the first image, and the
    // same attribute on later ones is not read.
    if (pageRecord->backgroundImage == 0) {
        IWBHandle backgroundSwitch = IWB_SwitchCreate();
        if (backgroundSwitch < 0)
            return backgroundSwitch;
        IWBHandle children = IWB_ArrayCreate();
        if (children < 0)
            return children;
        // The children array has to be in place before the append at the end, which fetches it
        // through the page's background switch.
        static_cast<IWBContainerRecord*>(IWBP_GetAddress(backgroundSwitch))->children = children;
        int posture = IWBP_KeywordIndex(IWBP_GetAttribute(context, kIWBBackgroundPostureAttribute),
                                   IWBTableBackgroundPosture);
        if (int status = IWB_PageSetBackgroundImage(page, backgroundSwitch, posture))
            return status;
    }
    // Every repeated background image lies at 0,0, as the writer requires.
    auto* record = static_cast<IWBImageRecord*>(IWBP_GetAddress(image));
    // Tests the posture stored on the page, not the image's own attribute, so a later image is
    // held to the posture that the first one set.
    if (pageRecord->backgroundPosture == 3 && (record->x != 0 || record->y != 0))
        return IWBErrorBackgroundImageAttributes;
    // The image keeps its place in the tree until the background check.
    return IWBP_ArrayAppend(IWB_ContainerGetChildren(pageRecord->backgroundImage), image);
}

}  // namespace

// Does nothing and returns 0 unless the attribute reads as true. A rectangle is recorded directly
// on the page, while an image joins the page's background switch; an element without a parent page
// gives that lookup's error.
int IWBP_PageSetBackground(IWBReadContext& context, IWBHandle element)
{
    if (IWBP_KeywordIndex(IWBP_GetAttribute(context, kIWBBackgroundAttribute), IWBTableTriState) != IWBTriStateTrue)
        return 0;
    IWBHandle page = IWBP_GetParentPage(element);
    if (page < 0)
        return page;
    auto* pageRecord = static_cast<IWBPageRecord*>(IWBP_GetAddress(page));
    if (IWBP_IsSameType(element, IWBTypeRectangle)) {
        // The page holds one background rectangle, so a later one takes the place of an earlier
        // one.
        pageRecord->backgroundRectangle = element;
        return 0;
    }
    return readBackgroundImage(context, element, page, pageRecord);
}

// On success the reader stands on the record's last node. On an error before the final skip it
// still stands on the start tag, which IWBP_GroupRead relies on when it skips an unknown member
// itself.
IWBHandle IWBP_ElementRead(IWBReadContext& context)
{
    IWBXmlText reference = IWBP_GetAttribute(context, kIWBRefAttribute);
    if (!reference)
        return IWBErrorIncompleteAttributes;
    IWBHandle element = lookUp(IWBP_Text(reference));
    if (element < 0)
        return element;
    // The identifier table can name objects other than drawing elements, so the type is checked
    // before the handle is given to element setters.
    if (int status = IWBP_CheckRefFunc(element, IWBTypeElement))
        return status;
    // "ref" is itself one attribute, so a count of 1 means there is nothing more to apply.
    // Namespace declarations count too; they only cause lookups that find nothing.
    if (IWBP_AttributeCount(context) > 1)
        if (int status = readElementAttributes(context, element))
            return status;
    if (int status = IWBP_SkipElement(context))
        return status;
    return element;
}

// Works in two steps: it collects the member handles while reading to the end tag, then creates
// the group. A record that fails while being read thus leaves no half-filled group behind.
int IWBP_GroupRead(IWBReadContext& context)
{
    // An empty element has no end tag, so the loop below would run on into the nodes after it.
    if (IWBP_IsEmptyElement(context))
        return IWBErrorGroupLessElements;
    int depth = IWBP_Depth(context);
    std::vector<IWBHandle> elements;
    int inside;
    while ((inside = IWBP_NextInside(context, depth)) > 0) {
        if (IWBP_NodeType(context) != XML_READER_TYPE_ELEMENT)
            continue;
        if (!IWBP_IsElementNamed(context, kIWBElementRecord)) {
            // Skipping the whole child keeps an "iwb:element" nested inside it from being taken
            // for a member of this group.
            if (int status = IWBP_SkipElement(context))  // other children are passed over
                return status;
            continue;
        }
        IWBHandle element = IWBP_ElementRead(context);
        // Only this error is forgiven; any other, such as a missing "ref", ends the group.
        if (element == IWBErrorInvalidKey) {  // a member that is not in the file
            IWBP_LogSkipped(context, "a group member naming nothing in the file");
            if (int status = IWBP_SkipElement(context))
                return status;
            continue;
        }
        if (element < 0)
            return element;
        elements.push_back(element);
    }
    if (inside < 0)
        return inside;
    // Counted after unknown members are dropped: three records of which two name nothing leave one
    // handle, and the group is refused.
    if (elements.size() < 2)
        return IWBErrorGroupLessElements;
    // The group is created on the page of its first member.
    IWBHandle page = IWBP_GetParentPage(elements.front());
    if (page < 0)
        return page;
    IWBHandle group = IWB_GroupCreate(page);
    if (group < 0)
        return group;
    for (IWBHandle element : elements)
        if (int status = IWB_GroupAddElement(group, element))
            return status;
    return 0;
}

// An element identifier is tried first, then the links inside texts, so an element wins when both
// tables hold the same "ref".
int IWBP_LinkTypeRead(IWBReadContext& context)
{
    IWBXmlText reference = IWBP_GetAttribute(context, kIWBRefAttribute);
    IWBXmlText file = IWBP_GetAttribute(context, kIWBFileAttribute);
    if (!reference || !file)
        return IWBErrorIncompleteAttributes;
    int linkType = IWBP_KeywordIndex(file, IWBTableLink);
    IWBHandle element = lookUp(IWBP_Text(reference));
    if (element > 0)
        return IWB_LinkSetType(element, linkType);
    IWBHandle textLink = rangeOf(context.textLinkIDs, IWBP_Text(reference));
    // Checks the handle's type before its record is used as a text link; an "id" found in neither
    // table ends here with -17.
    auto* record = IWBP_RecordIf<IWBTextLinkRecord>(textLink, IWBTypeTextLink);
    if (!record)
        return IWBErrorInvalidKey;
    // Refused like an element link's, so that no index outside the table is stored.
    if (linkType < 0)
        return IWBErrorInvalidArguments;
    record->linkType = linkType;
    return 0;
}

// Unlike the other records with a "ref", one without it is accepted and has no effect. A "ref"
// that names no range gives -17.
int IWBP_TspanRead(IWBReadContext& context)
{
    IWBXmlText reference = IWBP_GetAttribute(context, kIWBRefAttribute);
    if (!reference)
        return 0;
    IWBHandle style = rangeOf(context.textTspanIDs, IWBP_Text(reference));
    if (style < 0)
        return IWBErrorInvalidKey;
    return IWBP_ElementTextStyleRead(context, style, true);
}

// Both attributes must be present, though either may be empty. They are turned into library
// strings first because the metadata table is keyed and filled by handles.
int IWBP_MetadataRead(IWBReadContext& context)
{
    IWBXmlText name = IWBP_GetAttribute(context, kIWBMetaNameAttribute);
    IWBXmlText content = IWBP_GetAttribute(context, kIWBMetaContentAttribute);
    if (!name || !content)
        return IWBErrorInvalidArguments;
    IWBHandle key = IWBP_StringFromUTF8(IWBP_Text(name));
    if (key < 0)
        return key;
    IWBHandle value = IWBP_StringFromUTF8(IWBP_Text(content));
    if (value < 0)
        return value;
    return IWB_HashTableAdd(gDocument.metadata, key, value);
}
