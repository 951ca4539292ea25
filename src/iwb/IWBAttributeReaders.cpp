/*
 * Reads the XML attributes that elements have in common (identifier, transform, fill, stroke, font
 * and text style) and stores the results on the element's records. IWBP_ElementReadEx drives it:
 * it places the element in a container first, then applies the setters that suit its type. An
 * absent attribute leaves the element as it is, and negative statuses go up to the caller. The
 * read context carries the transform gathered from enclosing groups, so groups have to be read
 * before their children.
 */
#include "iwb/IWBAttributeReaders.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBGeometryTransform.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBLengths.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBTextStyle.h"
#include "iwb/IWBValueParsers.h"

#include <string>
#include <vector>

namespace {

// A length with any trailing text other than a unit ignored; -100 when absent.
float optionalNumber(const IWBXmlText& text)
{
    return text ? IWBP_LeadingLength(IWBP_Text(text)) : kIWBNotSetFloat;
}

// For other elements the join attribute is not even fetched, so by itself it neither creates a
// stroke nor causes an error.
bool takesJoin(IWBHandle element)
{
    return IWBP_IsSameType(element, IWBTypeRectangle) || IWBP_IsSameType(element, IWBTypeStyleGroup)
           || IWBP_IsPolygon(element);
}

// The colour of a text style field: a value that does not parse is left out.
IWBHandle optionalColour(const IWBXmlText& text)
{
    IWBHandle colour = text ? IWBP_ParseColour(IWBP_Text(text), nullptr) : 0;
    // A negative status must not land in a handle field, so it becomes 0, the value for no colour.
    return colour > 0 ? colour : 0;
}

// A paint attribute; "inherit" counts as absent, leaving the paint to the enclosing group.
IWBXmlText paintAttribute(IWBReadContext& context, const char* name)
{
    IWBXmlText value = IWBP_GetAttribute(context, name);
    // The comparison uses the normalised text, but the caller gets the value as it was written.
    if (value && IWBP_StringNormalise(IWBP_Text(value)) == "inherit")
        return nullptr;
    return value;
}

}  // namespace

// Returns 1 only if the value was read and `result` holds no error, including one left by an
// earlier call; success never resets `result`, so several reads can share it and be checked once.
// An absent optional attribute returns 0 with both `out` and `result` untouched. `unit` is only
// tested for null, to choose between a length and a bare number.
int IWBP_GetValidatedValue(IWBReadContext& context, const char* name, const char* unit, float* out, bool optional,
                           int& result)
{
    IWBXmlText value = IWBP_GetAttribute(context, name);
    if (!value) {
        if (!optional)
            result = IWBErrorIncompleteAttributes;
        return 0;
    }
    int status = 0;
    if (unit) {
        // A plain number needs neither a unit nor the view box.
        if (!IWBP_ParseWholeNumber(IWBP_Text(value), out)) {
            // The client size is looked up when the length is read and the result is stored as a
            // plain number, so changing the size later does not alter lengths already read.
            float viewWidth = IWB_SizeGetWidth(gDocument.clientSize);
            float viewHeight = IWB_SizeGetHeight(gDocument.clientSize);
            status = IWBP_ParseLength(IWBP_Text(value), IWBP_PercentBaseOf(name, viewWidth, viewHeight), out);
        }
    } else if (!IWBP_ParseWholeNumber(IWBP_StringNormalise(IWBP_Text(value)).c_str(), out)) {
        status = IWBErrorInvalidAttributes;
    }
    if (status) {
        result = status;
        return 0;
    }
    return result == 0 ? 1 : 0;
}

// `values` needs room for one float per name, filled in the same order. Reading stops at the first
// failure, with the earlier floats already written. As each length is required, a 0 from the
// helper comes with a status in `result`, so a failure is never returned as 0.
int IWBP_ReadLengths(IWBReadContext& context, std::initializer_list<const char*> names, float* values)
{
    int result = 0;
    for (const char* name : names)
        if (!IWBP_GetValidatedValue(context, name, kIWBLengthUnit, values++, false, result))
            return result;
    return 0;
}

int IWBP_ElementSetIdentifier(IWBHandle element, IWBReadContext& context)
{
    IWBXmlText identifier = IWBP_GetAttribute(context, kIWBIdAttribute);
    if (!identifier)
        return 0;
    IWBHandle string = IWBP_StringFromUTF8(IWBP_Text(identifier));
    if (string < 0)
        return string;
    return IWB_ElementSetIdentifier(element, string);
}

// A plain list of rotations and translations under no inherited transform is stored item by item.
// Otherwise everything is multiplied into one matrix, as an inherited transform cannot be
// expressed by the element's own list.
int IWBP_ElementSetTransform(IWBHandle element, IWBReadContext& context)
{
    std::vector<IWBTransformItem> items;
    if (IWBXmlText transform = IWBP_GetAttribute(context, kIWBTransformAttribute))
        if (int status = IWBP_ParseTransformList(IWBP_Text(transform), items))
            return status;
    if (context.inheritedTransform.isIdentity() && IWBP_IsRotateTranslateList(items))
        return IWBP_AppendTransformItems(element, items);
    // The inherited transform stands on the left and so acts last: under an inherited
    // translate(10, 0), an element's own scale(2) takes x = 3 to 6 and then to 16.
    IWBAffine transform = context.inheritedTransform * IWBP_TransformListMatrix(items);
    if (IWBP_IsSameType(element, IWBTypeStyleGroup)) {
        // Elements read after this multiply their own lists onto the stored matrix, so nested
        // groups add up.
        context.inheritedTransform = transform;  // restored by the group's reader
        return 0;
    }
    return IWBP_ElementApplyTransform(element, transform);
}

int IWBP_ElementSetColour(IWBHandle element, IWBReadContext& context)
{
    IWBXmlText fill = paintAttribute(context, kIWBFillAttribute);
    IWBXmlText opacity = IWBP_GetAttribute(context, kIWBFillOpacityAttribute);
    // An opacity without a fill is enough to set a colour, whereas a fill of "inherit" without an
    // opacity leaves the element's paint alone.
    if (!fill && !opacity)
        return 0;
    IWBHandle colour = IWBP_ParseColour(IWBP_Text(fill), IWBP_Text(opacity));
    if (colour < 0)
        return colour;
    return IWBP_IsSameType(element, IWBTypeStyleGroup) ? IWB_StyleGroupSetColour(element, colour)
                                                        : IWB_ElementSetColour(element, colour);
}

int IWBP_ElementSetStroke(IWBHandle element, IWBReadContext& context)
{
    IWBXmlText stroke = paintAttribute(context, kIWBStrokeAttribute);
    IWBXmlText dashArray = IWBP_GetAttribute(context, kIWBStrokeDasharrayAttribute);
    IWBXmlText lineCap = IWBP_GetAttribute(context, kIWBStrokeLinecapAttribute);
    IWBXmlText opacity = IWBP_GetAttribute(context, kIWBStrokeOpacityAttribute);
    IWBXmlText width = IWBP_GetAttribute(context, kIWBStrokeWidthAttribute);
    IWBXmlText lineJoin = takesJoin(element) ? IWBP_GetAttribute(context, kIWBStrokeLinejoinAttribute) : nullptr;
    if (!stroke && !dashArray && !lineCap && !opacity && !width && !lineJoin)
        return 0;
    IWBHandle colour = 0;
    if (stroke || opacity) {
        colour = IWBP_ParseColour(IWBP_Text(stroke), IWBP_Text(opacity));
        // A colour that does not parse ends the reading here with 0: the element gets no stroke
        // from these attributes, and the remaining ones are not checked.
        if (colour < 0)
            return 0;
    }
    // Dashes, cap and join must all pass before a stroke is created. A bad cap replaces the status
    // of a bad dash list, and a bad join is returned ahead of both.
    int result = 0;
    IWBHandle dashes = 0;
    if (dashArray) {
        dashes = IWBP_StrokeGetDashPattern(IWBP_Text(dashArray));
        if (dashes < 0)
            result = dashes;
    }
    int cap = IWBP_KeywordIndex(lineCap, IWBTableLineCap);
    if (cap < 0)
        result = IWBErrorInvalidAttributes;
    int join = IWBP_KeywordIndex(lineJoin, IWBTableLineJoin);
    if (join < 0)
        return IWBErrorInvalidAttributes;
    if (result)
        return result;
    // Whatever was absent goes in as unset: 0 for the colour and the dashes, kIWBNotSetFloat for
    // the width.
    IWBHandle created = IWB_StrokeCreate(colour, optionalNumber(width), cap, join, dashes);
    if (created < 0)
        return created;
    return IWBP_IsSameType(element, IWBTypeStyleGroup) ? IWB_StyleGroupSetStroke(element, created)
                                                        : IWB_ElementSetStroke(element, created);
}

// Three outcomes: 0 when no font attribute is present, a negative status on failure, or otherwise
// the new font's handle. A caller has to tell 0 from an error, since it only means that nothing
// was specified.
IWBHandle IWBP_ParseFont(IWBReadContext& context)
{
    IWBXmlText family = IWBP_GetAttribute(context, kIWBFontFamilyAttribute);
    IWBXmlText stretch = IWBP_GetAttribute(context, kIWBFontStretchAttribute);
    IWBXmlText style = IWBP_GetAttribute(context, kIWBFontStyleAttribute);
    IWBXmlText weight = IWBP_GetAttribute(context, kIWBFontWeightAttribute);
    IWBXmlText size = IWBP_GetAttribute(context, kIWBFontSizeAttribute);
    if (!family && !stretch && !style && !weight && !size)
        return 0;
    int styleIndex = IWBP_KeywordIndex(style, IWBTableFontStyle);
    int weightIndex = IWBP_KeywordIndex(weight, IWBTableFontWeight);
    int stretchIndex = IWBP_KeywordIndex(stretch, IWBTableFontStretch);
    if (styleIndex < 0 || weightIndex < 0 || stretchIndex < 0)
        return IWBErrorInvalidArguments;
    IWBHandle familyName = 0;
    // The string is made only after the keywords have passed, so a bad keyword leaves no unused
    // family name behind. Without a family the name stays 0.
    if (family && (familyName = IWBP_StringFromUTF8(IWBP_Text(family))) < 0)
        return familyName;
    return IWB_FontCreate(familyName, optionalNumber(size), styleIndex, weightIndex, stretchIndex);
}

// The lookup result is returned untested, so rejecting a negative index is up to the caller, as
// IWBP_ParseFont does for its own keywords.
int IWBP_ParseTextAlign(IWBReadContext& context)
{
    return IWBP_KeywordIndex(IWBP_GetAttribute(context, kIWBTextAlignAttribute), IWBTableTextAlign);
}

int IWBP_ParseTextDecoration(IWBReadContext& context)
{
    return IWBP_KeywordIndex(IWBP_GetAttribute(context, kIWBTextDecorationAttribute), IWBTableTextDecoration);
}

// Works directly on the record, so the background and highlight stay changed even if the list
// style fails afterwards. An absent colour attribute keeps the field as it was, while one that
// does not parse clears it to 0.
int IWBP_ElementTextStyleRead(IWBReadContext& context, IWBHandle textStyle, bool withList)
{
    IWBTextStyleRecord* record = nullptr;
    if (int status = IWBP_GetRecord(textStyle, IWBTypeTextStyle, &record))
        return status;
    if (IWBXmlText background = IWBP_GetAttribute(context, kIWBBackgroundFillAttribute))
        record->background = optionalColour(background);
    if (IWBXmlText highlight = IWBP_GetAttribute(context, kIWBHighlightFillAttribute))
        record->highlight = optionalColour(highlight);
    if (!withList)
        return 0;
    IWBXmlText markerStyle = IWBP_GetAttribute(context, kIWBListStyleTypeAttribute);
    IWBXmlText colourText = IWBP_GetAttribute(context, kIWBListStyleFillAttribute);
    IWBXmlText listType = IWBP_GetAttribute(context, kIWBListTypeAttribute);
    // Without list attributes the style keeps the list style it already has.
    if (!markerStyle && !colourText && !listType)
        return 0;
    IWBHandle colour = colourText ? IWBP_ParseColour(IWBP_Text(colourText), nullptr) : 0;
    IWBHandle listStyle = IWB_TextListStyleCreate(IWBP_KeywordIndex(listType, IWBTableListType),
                                                  IWBP_KeywordIndex(markerStyle, IWBTableListStyleType), colour);
    if (listStyle < 0)
        return listStyle;
    // The style may have been made in a text box, which takes any list style.
    IWBP_RecordIf<IWBTextStyleRecord>(textStyle, IWBTypeTextStyle)->listStyle = listStyle;
    return 0;
}

bool IWBP_IsPolyline(IWBHandle element)
{
    // Anything but a definite true counts as open, so an element of the polyline type is always
    // exactly one of polyline and polygon.
    return IWBP_IsSameType(element, IWBTypePolyline) && IWB_PolylineIsClosed(element) != IWBTriStateTrue;
}

bool IWBP_IsPolygon(IWBHandle element)
{
    return IWBP_IsSameType(element, IWBTypePolyline) && IWB_PolylineIsClosed(element) == IWBTriStateTrue;
}

// A failure part way is returned at once and nothing is undone here: the element stays in its
// container with whatever was set before.
int IWBP_ElementReadEx(IWBHandle element, IWBReadContext& context, IWBHandle container)
{
    if (container == 0) {
        int pages = IWBP_ArrayGetCount(gDocument.pages);
        // Without a container the element goes to the document's last page, or to a new one when
        // there is none. A negative count takes the same path as an empty list.
        container = pages > 0 ? IWBP_ArrayGetAtIndex(gDocument.pages, pages - 1) : IWB_PageCreate();
        if (container < 0)
            return container;
    }
    if (int status = IWB_ContainerAddChild(container, element))
        return status;
    if (int status = IWBP_ElementSetIdentifier(element, context))
        return status;
    std::int32_t type = static_cast<const IWBObjectRecord*>(IWBP_GetAddress(element))->type;  // placed: a live object
    // Links and switches take only a place and an identifier; their transform and paint attributes
    // are not looked at.
    if (type == IWBTypeLink || type == IWBTypeSwitch)
        return 0;
    if (int status = IWBP_ElementSetTransform(element, context))
        return status;
    bool media = IWBP_TypeFits(type, IWBTypeMedia);
    // For these types the fill is never read, so a malformed one raises no error. An open polyline
    // is excluded, while a closed one is filled like other shapes.
    bool unfilled = media || type == IWBTypeLine || IWBP_IsPolyline(element);
    if (!unfilled)
        if (int status = IWBP_ElementSetColour(element, context))
            return status;
    // Text has taken its fill by now but gets no stroke; media get neither.
    if (media || IWBP_TypeFits(type, IWBTypeText))
        return 0;
    return IWBP_ElementSetStroke(element, context);
}
