/*
 * Writes pages and their elements in one of several modes: as SVG drawing elements, or as separate
 * records that refer to those elements by id and carry what the SVG does not. IWBP_PageWrite
 * drives it, writing the backgrounds, then the children and, outside SVG, the groups. Each child
 * goes through IWBP_ElementWrite, which picks a writer by type; containers come back to it through
 * writeChildren(). IWBP_ElementRecordStart decides for the plain elements whether a record is due
 * in the current mode. Element writers write nothing and return 0 for a handle of another type, so
 * the errors a page can return come from the checks on its background images.
 */
#include "iwb/IWBElementWriters.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBAttributeWriters.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBContainerLayout.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBIdentifierWriter.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBPathUtility.h"
#include "iwb/IWBPolylinePoints.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"

namespace {

// An explicit false counts as set, so it is enough to call for a record; a value that is neither
// true nor false does not.
bool isTriStateSet(int value)
{
    return value == IWBTriStateTrue || value == IWBTriStateFalse;
}

// Shape 1, no line end, counts as set just like an arrow; 0 or a number past the last shape does
// not.
bool isLineShapeSet(int shape)
{
    return shape >= 1 && shape <= kIWBLastLineShape;
}

void writeBox(const IWBElementRecord* record, IWBSaveContext& context)
{
    IWBP_WriteNumberAttribute(context, kIWBXAttribute, record->x);
    IWBP_WriteNumberAttribute(context, kIWBYAttribute, record->y);
    IWBP_WriteNumberAttribute(context, kIWBWidthAttribute, record->width);
    IWBP_WriteNumberAttribute(context, kIWBHeightAttribute, record->height);
}

// Results of the children are dropped, so one that cannot be written does not stop the rest. The
// page is passed down unchanged, so that a rectangle or image deep in a container can still be
// compared with the page's backgrounds.
int writeChildren(IWBHandle container, IWBSaveContext& context, int mode, IWBHandle page)
{
    std::int32_t count = 0;
    const IWBHandle* children = IWBP_ArrayItems(IWB_ContainerGetChildren(container), count);
    for (std::int32_t index = 0; index < count; ++index)
        IWBP_ElementWrite(children[index], context, mode, page);
    return 0;
}

// Media that only carry "locked" and "replicate" in their records.
int writePlainMedia(IWBHandle media, std::int32_t type, IWBSaveContext& context, int mode)
{
    auto* record = IWBP_RecordIf<IWBMediaRecord>(media, type);
    if (!record)
        return 0;
    // Video and Flash share one SVG element. What tells them apart on reading is the folder that
    // IWBP_MediaWrite puts into the reference.
    if (mode == IWBWriteSvg) {
        IWBP_StartElement(context, kIWBVideoElement);
        IWBP_MediaWrite(media, context);
        IWBP_EndElement(context);
    } else if (IWBP_ElementRecordStart(media, context, mode, false)) {
        IWBP_EndElement(context);
    }
    return 0;
}

struct MediaFolder {
    std::int32_t type;
    int kind;
};

// Gives the folder part of the reference for each media type. It has to agree with kMediaKinds on
// the reading side, or a saved file would come back as another kind of media or be refused.
constexpr MediaFolder kMediaFolders[] = {
    {IWBTypeImage, IWBFileKindImages},
    {IWBTypeVideo, IWBFileKindVideos},
    {IWBTypeFlash, IWBFileKindFlash},
};

using ElementWriter = int (*)(IWBHandle, IWBSaveContext&, int, IWBHandle);

struct ElementWriterEntry {
    std::int32_t type;
    ElementWriter writer;
};

// A type without a row here is silently left out of the output, so a new kind of element needs
// one. Text boxes and text areas share a writer.
constexpr ElementWriterEntry kElementWriters[] = {
    {IWBTypeRectangle, IWBP_RectangleWrite}, {IWBTypeOval, IWBP_OvalWrite},
    {IWBTypeLine, IWBP_LineWrite},           {IWBTypePolyline, IWBP_PolylineWrite},
    {IWBTypeImage, IWBP_ImageWrite},         {IWBTypeVideo, IWBP_VideoWrite},
    {IWBTypeFlash, IWBP_FlashWrite},         {IWBTypeTextArea, IWBP_TextAreaWrite},
    {IWBTypeTextBox, IWBP_TextAreaWrite},    {IWBTypeSwitch, IWBP_SwitchWrite},
    {IWBTypeLink, IWBP_LinkWrite},           {IWBTypeStyleGroup, IWBP_StyleGroupWrite},
};

// The page's background images, checked as they are written.
int writeBackgroundImages(const IWBPageRecord* page, IWBHandle pageHandle, IWBSaveContext& context, int mode)
{
    IWBHandle images = IWB_ContainerGetChildren(page->backgroundImage);
    int count = IWBP_ArrayGetCount(images);
    if (count <= 0)
        return 0;
    // A lone image stands directly in the page; two or more are wrapped in a switch. Records are
    // never wrapped.
    bool inSwitch = mode == IWBWriteSvg && count > 1;
    if (inSwitch)
        IWBP_StartElement(context, kIWBSwitchElement);
    int status = 0;
    // The first image that fails a check ends the loop, but those before it are already in the
    // output.
    for (int index = 0; index < count && status == 0; ++index) {
        IWBHandle image = IWBP_ArrayGetAtIndex(images, index);
        // Three checks: the item must be an image, with posture 3 it must lie at 0, 0, and it may
        // not occur twice. The lookup gives the first place of a handle, so a repeat of item 0 at
        // index 2 finds 0, which is below 2, while an image met for the first time finds its own
        // index.
        auto* record = IWBP_RecordIf<IWBImageRecord>(image, IWBTypeImage);
        if (!record)
            status = IWBErrorInvalidBackgroundElement;
        else if (page->backgroundPosture == 3 && (record->x != 0 || record->y != 0))
            status = IWBErrorBackgroundImageAttributes;
        else if (IWBP_ArrayItemIndex(images, image) < index)
            status = IWBErrorDuplicateIdentifier;
        else
            IWBP_ImageWrite(image, context, mode, pageHandle);
    }
    // The switch is closed after a failed check too, so that start and end tags stay balanced.
    if (inSwitch)
        IWBP_EndElement(context);
    return status;
}

}  // namespace

// Opens the record of an element and writes its reference and common attributes. On true the
// record is left open: the caller adds its own attributes and must end it. On false nothing was
// opened, so the caller must not end anything.
bool IWBP_ElementRecordStart(IWBHandle element, IWBSaveContext& context, int mode, bool needed)
{
    auto* record = IWBP_RecordIf<IWBElementRecord>(element, IWBTypeElement);
    if (!record)
        return false;
    // The caller says whether the fields of its own kind call for a record; a set lock or
    // replicate flag does so for every kind.
    needed = needed || isTriStateSet(record->locked) || isTriStateSet(record->replicate);
    // In a group every member gets a record, even with nothing to say, because the reference
    // itself makes it a member. Among the page records an element appears only when needed and
    // outside a group, so a locked element of a group is not listed twice. In SVG mode this is
    // false.
    bool written = mode == IWBWriteGroupRecords || (mode == IWBWritePageRecords && needed && record->group == 0);
    if (written) {
        IWBP_StartElement(context, kIWBElementRecord);
        IWBP_IDWrite(element, kIWBRefAttribute, context);
        IWBP_ElementAttributesWrite(element, context);
    }
    return written;
}

int IWBP_RectangleWrite(IWBHandle rectangle, IWBSaveContext& context, int mode, IWBHandle page)
{
    auto* record = IWBP_RecordIf<IWBRectangleRecord>(rectangle, IWBTypeRectangle);
    if (!record)
        return 0;
    if (mode == IWBWriteSvg) {
        IWBP_StartElement(context, kIWBRectElement);
        IWBP_IDWrite(rectangle, kIWBIdAttribute, context);
        writeBox(record, context);
        IWBP_ColourWrite(record->fillColour, kIWBFillAttribute, kIWBFillOpacityAttribute, context);
        IWBP_StrokeWrite(record->stroke, context, true);
        IWBP_TransformArrayWrite(record->transformations, context);
        IWBP_EndElement(context);
        return 0;
    }
    auto* pageRecord = IWBP_RecordIf<IWBPageRecord>(page, IWBTypePage);
    // The background rectangle is an ordinary rectangle known only by the page's handle to it. It
    // always counts as needing a record, since the flag that marks it as background is written
    // nowhere else.
    bool background = pageRecord && pageRecord->backgroundRectangle == rectangle;
    bool needed = isTriStateSet(record->revealer) || background;
    if (IWBP_ElementRecordStart(rectangle, context, mode, needed)) {
        IWBP_WriteKeywordAttribute(context, kIWBRevealerAttribute, IWBTableTriState, record->revealer);
        if (background)
            IWBP_WriteKeywordAttribute(context, kIWBBackgroundAttribute, IWBTableTriState, IWBTriStateTrue);
        IWBP_EndElement(context);
    }
    return 0;
}

int IWBP_OvalWrite(IWBHandle oval, IWBSaveContext& context, int mode, IWBHandle)
{
    auto* record = IWBP_RecordIf<IWBShapeRecord>(oval, IWBTypeOval);
    if (!record)
        return 0;
    // Ovals have no record fields of their own, so only the common flags or a group can call for a
    // record.
    if (mode != IWBWriteSvg) {
        if (IWBP_ElementRecordStart(oval, context, mode, false))
            IWBP_EndElement(context);
        return 0;
    }
    // The comparison is exact: sides that differ at all give an ellipse. A box of 10 by 10 at 5, 5
    // gives radius 5 and centre 10, 10; one of 20 by 10 gives radii 10 and 5. This is the reverse
    // of what the readers do with centre and radii.
    bool circle = record->width == record->height;
    IWBP_StartElement(context, circle ? kIWBCircleElement : kIWBEllipseElement);
    IWBP_IDWrite(oval, kIWBIdAttribute, context);
    if (circle) {
        IWBP_WriteNumberAttribute(context, kIWBRAttribute, record->width / 2);
    } else {
        IWBP_WriteNumberAttribute(context, kIWBRxAttribute, record->width / 2);
        IWBP_WriteNumberAttribute(context, kIWBRyAttribute, record->height / 2);
    }
    IWBP_ColourWrite(record->fillColour, kIWBFillAttribute, kIWBFillOpacityAttribute, context);
    IWBP_WriteNumberAttribute(context, kIWBCxAttribute, record->x + record->width / 2);
    IWBP_WriteNumberAttribute(context, kIWBCyAttribute, record->y + record->height / 2);
    IWBP_StrokeWrite(record->stroke, context, false);
    IWBP_TransformArrayWrite(record->transformations, context);
    IWBP_EndElement(context);
    return 0;
}

// The ends come from the two point records, not from the box in the common header. SVG gets the
// geometry and stroke, while the shapes of the line ends go into the record.
int IWBP_LineWrite(IWBHandle line, IWBSaveContext& context, int mode, IWBHandle)
{
    auto* record = IWBP_RecordIf<IWBLineRecord>(line, IWBTypeLine);
    if (!record)
        return 0;
    if (mode == IWBWriteSvg) {
        IWBP_StartElement(context, kIWBLineElement);
        IWBP_IDWrite(line, kIWBIdAttribute, context);
        IWBP_PointWrite(record->start, kIWBX1Attribute, kIWBY1Attribute, context);
        IWBP_PointWrite(record->end, kIWBX2Attribute, kIWBY2Attribute, context);
        IWBP_StrokeWrite(record->stroke, context, false);
        IWBP_TransformArrayWrite(record->transformations, context);
        IWBP_EndElement(context);
        return 0;
    }
    bool needed = isLineShapeSet(record->startShape) || isLineShapeSet(record->endShape);
    if (IWBP_ElementRecordStart(line, context, mode, needed)) {
        IWBP_WriteKeywordAttribute(context, kIWBLineShapeStartAttribute, IWBTableLineShape, record->startShape);
        IWBP_WriteKeywordAttribute(context, kIWBLineShapeEndAttribute, IWBTableLineShape, record->endShape);
        IWBP_EndElement(context);
    }
    return 0;
}

// Tells whether an open polyline has fields that need a record. Polygons answer 0 even with such
// fields set, in step with IWBP_PolylineWrite, which writes them for open polylines only: a
// highlighted polygon gets a page record only when it is locked or replicated.
int IWBP_PolylineAttributesSet(IWBHandle polyline)
{
    auto* record = IWBP_RecordIf<IWBPolylineRecord>(polyline, IWBTypePolyline);
    return record && record->closed != IWBTriStateTrue
                   && (isTriStateSet(record->highlight) || isTriStateSet(record->freehand)
                       || isLineShapeSet(record->startShape) || isLineShapeSet(record->endShape))
               ? 1
               : 0;
}

int IWBP_PolylineWrite(IWBHandle polyline, IWBSaveContext& context, int mode, IWBHandle)
{
    auto* record = IWBP_RecordIf<IWBPolylineRecord>(polyline, IWBTypePolyline);
    if (!record)
        return 0;
    bool closed = record->closed == IWBTriStateTrue;
    if (mode == IWBWriteSvg) {
        // A polyline without points is given one at 0, 0. This changes the element itself and not
        // just the output, so the point is still there after saving.
        if (IWBP_PolylinePointCount(polyline) <= 0)
            IWB_PolylineAddPoint(polyline, 0, 0);
        IWBP_StartElement(context, closed ? kIWBPolygonElement : kIWBPolylineElement);
        IWBP_IDWrite(polyline, kIWBIdAttribute, context);
        IWBP_PolylinePointsWrite(polyline, context);
        // The fill is written for polygons only; the colour of an open polyline does not reach the
        // SVG.
        if (closed)
            IWBP_ColourWrite(record->fillColour, kIWBFillAttribute, kIWBFillOpacityAttribute, context);
        IWBP_StrokeWrite(record->stroke, context, closed);
        IWBP_TransformArrayWrite(record->transformations, context);
        IWBP_EndElement(context);
        return 0;
    }
    if (IWBP_ElementRecordStart(polyline, context, mode, IWBP_PolylineAttributesSet(polyline))) {
        if (!closed) {
            IWBP_WriteKeywordAttribute(context, kIWBLineShapeStartAttribute, IWBTableLineShape, record->startShape);
            IWBP_WriteKeywordAttribute(context, kIWBLineShapeEndAttribute, IWBTableLineShape, record->endShape);
            IWBP_WriteKeywordAttribute(context, kIWBFreehandAttribute, IWBTableTriState, record->freehand);
            IWBP_WriteKeywordAttribute(context, kIWBHighlightAttribute, IWBTableTriState, record->highlight);
        }
        IWBP_EndElement(context);
    }
    return 0;
}

// Adds attributes to an element that the caller has already started and ends itself, so the caller
// can add more before the end, as IWBP_ImageWrite does with the opacity.
void IWBP_MediaWrite(IWBHandle media, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBMediaRecord>(media, IWBTypeMedia);
    if (!record)
        return;
    IWBP_IDWrite(media, kIWBIdAttribute, context);
    const char* path = IWBP_StringGetUTF8(IWB_FileGetPath(record->file));
    // Without a path neither the reference nor the required extension is written, but the box and
    // the transformations still are.
    if (path) {
        // The folder comes from the media type and only the base name from the path, so the
        // working folder of this machine does not get into the document. A path "/work/photo.png"
        // gives the images folder, a slash and "photo.png".
        for (const MediaFolder& folder : kMediaFolders)
            if (folder.type == record->type)
                IWBP_WriteAttribute(context, kIWBHrefAttribute,
                                    std::string(gFolderTypeArray[folder.kind]) + "/" + IWBP_BaseName(path));
        IWBP_WriteKeywordAttribute(context, kIWBRequiredExtensionAttribute, IWBTableRequiredExtension,
                                   record->extension);
    }
    writeBox(record, context);
    IWBP_TransformArrayWrite(record->transformations, context);
}

int IWBP_ImageWrite(IWBHandle image, IWBSaveContext& context, int mode, IWBHandle page)
{
    auto* record = IWBP_RecordIf<IWBImageRecord>(image, IWBTypeImage);
    if (!record)
        return 0;
    if (mode == IWBWriteSvg) {
        IWBP_StartElement(context, kIWBImageElement);
        IWBP_MediaWrite(image, context);
        IWBP_WriteOptionalNumberAttribute(context, kIWBFillOpacityAttribute, record->opacity);
        IWBP_EndElement(context);
        return 0;
    }
    auto* pageRecord = IWBP_RecordIf<IWBPageRecord>(page, IWBTypePage);
    // A background image is known by being in the page's background switch. When this is true the
    // page record is not null, which the posture further down relies on.
    bool background = pageRecord && IWBP_BackgroundImageExists(pageRecord->backgroundImage, image);
    // Flip 1, no flip, also counts as set; 0 does not.
    bool needed = (record->flip >= 1 && record->flip <= kIWBLastFlip) || background;
    if (IWBP_ElementRecordStart(image, context, mode, needed)) {
        IWBP_WriteKeywordAttribute(context, kIWBFlipAttribute, IWBTableFlip, record->flip);
        if (background) {
            IWBP_WriteKeywordAttribute(context, kIWBBackgroundAttribute, IWBTableTriState, IWBTriStateTrue);
            IWBP_WriteKeywordAttribute(context, kIWBBackgroundPostureAttribute, IWBTableBackgroundPosture,
                                       pageRecord->backgroundPosture);
        }
        IWBP_EndElement(context);
    }
    return 0;
}

int IWBP_VideoWrite(IWBHandle video, IWBSaveContext& context, int mode, IWBHandle)
{
    return writePlainMedia(video, IWBTypeVideo, context, mode);
}

int IWBP_FlashWrite(IWBHandle flash, IWBSaveContext& context, int mode, IWBHandle)
{
    return writePlainMedia(flash, IWBTypeFlash, context, mode);
}

int IWBP_SwitchWrite(IWBHandle element, IWBSaveContext& context, int mode, IWBHandle page)
{
    if (IWBP_CheckRefFunc(element, IWBTypeSwitch) != 0)
        return 0;
    // A switch is written without an id, so no record could refer to it. In the record modes its
    // children are written as if they stood in its place.
    if (mode != IWBWriteSvg)
        return writeChildren(element, context, mode, page);
    IWBP_StartElement(context, kIWBSwitchElement);
    writeChildren(element, context, mode, page);
    IWBP_EndElement(context);
    return 0;
}

// A link type is 1 or 2, the same two values as a tri-state, so the tri-state check also tells
// whether a link has a type. In the record modes the link's own record is closed before the
// children are written, which makes theirs follow it instead of nesting inside.
int IWBP_LinkWrite(IWBHandle link, IWBSaveContext& context, int mode, IWBHandle page)
{
    auto* record = IWBP_RecordIf<IWBLinkRecord>(link, IWBTypeLink);
    if (!record)
        return 0;
    if (mode == IWBWriteSvg) {
        IWBP_StartElement(context, kIWBLinkElement);
        IWBP_IDWrite(link, kIWBIdAttribute, context);
        IWBP_WriteAttribute(context, kIWBHrefAttribute, IWBP_LinkTargetText(record->target, record->linkType));
        writeChildren(link, context, mode, page);
        IWBP_EndElement(context);
        return 0;
    }
    // Links are containers, which never belong to groups: their record is always a page record.
    if (isTriStateSet(record->linkType)) {
        IWBP_StartElement(context, kIWBLinkRecord);
        IWBP_IDWrite(link, kIWBRefAttribute, context);
        IWBP_WriteKeywordAttribute(context, kIWBFileAttribute, IWBTableLink, record->linkType);
        IWBP_EndElement(context);
    }
    return writeChildren(link, context, mode, page);
}

int IWBP_StyleGroupWrite(IWBHandle styleGroup, IWBSaveContext& context, int mode, IWBHandle page)
{
    auto* record = IWBP_RecordIf<IWBStyleGroupRecord>(styleGroup, IWBTypeStyleGroup);
    if (!record)
        return 0;
    if (mode != IWBWriteSvg)
        return writeChildren(styleGroup, context, mode, page);
    // Colour, stroke and transformations are attributes of the start tag, so they have to be
    // written before the first child.
    IWBP_StartElement(context, kIWBStyleGroupElement);
    IWBP_ColourWrite(record->groupColour, kIWBFillAttribute, kIWBFillOpacityAttribute, context);
    IWBP_StrokeWrite(record->groupStroke, context, true);
    IWBP_TransformArrayWrite(record->groupTransformations, context);
    writeChildren(styleGroup, context, mode, page);
    IWBP_EndElement(context);
    return 0;
}

int IWBP_ElementWrite(IWBHandle element, IWBSaveContext& context, int mode, IWBHandle page)
{
    auto* record = IWBP_RecordIf<IWBElementRecord>(element, IWBTypeElement);
    if (!record)
        return 0;
    for (const ElementWriterEntry& entry : kElementWriters)
        if (entry.type == record->type)
            return entry.writer(element, context, mode, page);
    return 0;
}

// Writes the record of a group with the records of its members inside. SVG has no trace of groups,
// and a group of one or none gets no record.
int IWBP_GroupWrite(IWBHandle group, IWBSaveContext& context, int mode, IWBHandle page)
{
    IWBHandle elements = IWB_GroupGetChildren(group);
    int count = IWBP_ArrayGetCount(elements);
    if (mode == IWBWriteSvg || count <= 1)
        return 0;  // a lone element is written as not grouped
    IWBP_StartElement(context, kIWBGroupRecord);
    // The members are written in group mode whatever mode came in; in page mode
    // IWBP_ElementRecordStart would refuse them for belonging to a group.
    for (int index = 0; index < count; ++index)
        IWBP_ElementWrite(IWBP_ArrayGetAtIndex(elements, index), context, IWBWriteGroupRecords, page);
    IWBP_EndElement(context);
    return 0;
}

// Also answers 0 when the lookup gives a negative index.
int IWBP_BackgroundImageExists(IWBHandle backgroundSwitch, IWBHandle image)
{
    return IWBP_ArrayItemIndex(IWB_ContainerGetChildren(backgroundSwitch), image) >= 0 ? 1 : 0;
}

int IWBP_PageWrite(IWBHandle page, IWBSaveContext& context, int mode)
{
    auto* record = IWBP_RecordIf<IWBPageRecord>(page, IWBTypePage);
    if (!record)
        return 0;
    // The background rectangle is fitted to the client area on each write, in every mode, and the
    // new box stays in its record. If either the location or the size is missing, it keeps the box
    // it has.
    if (record->backgroundRectangle != 0) {
        auto* location = IWBP_RecordIf<IWBPointRecord>(gDocument.clientLocation, IWBTypePoint);
        auto* size = IWBP_RecordIf<IWBSizeRecord>(gDocument.clientSize, IWBTypeSize);
        if (location && size) {
            IWB_ElementSetLocation(record->backgroundRectangle, location->x, location->y);
            IWB_ElementSetSize(record->backgroundRectangle, size->width, size->height);
        }
        IWBP_RectangleWrite(record->backgroundRectangle, context, mode, page);
    }
    // SVG paints in document order, so backgrounds must come before the children to lie beneath
    // them. An error here ends the page at once, without its children and groups.
    if (int status = writeBackgroundImages(record, page, context, mode))
        return status;
    writeChildren(page, context, mode, page);
    // Groups follow the records of the ungrouped elements. The page goes along so that members can
    // still be recognised as backgrounds.
    if (mode != IWBWriteSvg) {
        int count = IWBP_ArrayGetCount(record->groups);
        for (int index = 0; index < count; ++index)
            IWBP_GroupWrite(IWBP_ArrayGetAtIndex(record->groups, index), context, mode, page);
    }
    return 0;
}
