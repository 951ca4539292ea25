/*
 * Turns SVG drawing elements into elements of the document. A shape reader takes its geometry from
 * the attributes, creates the element and hands it to placed(), which reads the common attributes
 * and then passes over the children. Media take a longer way: the decoded reference picks the
 * kind, the file is looked up or unpacked, and only then is the element created. Attributes have
 * to be read while the context still stands on the start tag, so moving on is the last step in
 * each reader. Unreadable path data or unpaired points leave one element out with a note; other
 * failures go back as error codes.
 */
#include "iwb/IWBElementReaders.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBAttributeReaders.h"
#include "iwb/IWBContainerLayout.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBPathData.h"
#include "iwb/IWBPathUtility.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"
#include "iwb/IWBValueParsers.h"
#include "iwb/IWBZipExtractor.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Places the new element, reads its common attributes and moves to its end.
// Children a drawing element does not have are passed over; those that describe it quietly.
int skipChildren(IWBReadContext& context)
{
    // An empty element has no end tag in the reader's stream, so walking on from it would run into
    // its siblings.
    if (IWBP_IsEmptyElement(context))
        return 0;
    int depth = IWBP_Depth(context);
    int status;
    // Notes are for direct children: with the element at depth 3, an unknown child at depth 4 gets
    // one, while its own content at depth 5 passes in silence. The status that ends the loop, 0 or
    // an error, is the result.
    while ((status = IWBP_NextInside(context, depth)) > 0)
        if (IWBP_NodeType(context) == XML_READER_TYPE_ELEMENT && IWBP_Depth(context) == depth + 1
            && !IWBP_IsDescriptiveElement(context))
            IWBP_LogSkipped(context, std::string("the element ") + IWBP_NodeName(context) + " inside a drawing element");
    return status;
}

// An element that cannot be read is passed over with a note naming it.
int leftOut(IWBReadContext& context, const char* reason)
{
    // The note comes before the skip because the name and id belong to the node the reader stands
    // on now. Returning the skip's result instead of an error lets reading go on.
    IWBXmlText identifier = IWBP_GetAttribute(context, kIWBIdAttribute);
    IWBP_LogSkipped(context, std::string("the element ") + IWBP_NodeName(context) + " "
                                 + (identifier ? IWBP_Text(identifier) : "without an id") + ", " + reason);
    return IWBP_SkipElement(context);
}

// Takes the result of a create call unchecked, so a failed creation comes through as its own
// negative code.
int placed(IWBHandle element, IWBReadContext& context, IWBHandle container)
{
    if (element < 0)
        return element;
    if (int status = IWBP_ElementReadEx(element, context, container))
        return status;
    return skipChildren(context);
}

struct MediaKind {
    bool video;  // read from "svg:video"
    int fileKind;
    IWBHandle (*create)(IWBHandle file);
};

// The order counts: mediaKindOf() falls back on these rows by position, 0 for images, 1 for videos
// and 2 for Flash.
constexpr MediaKind kMediaKinds[] = {
    {false, IWBFileKindImages, IWBP_ImageCreate},
    {true, IWBFileKindVideos, IWBP_VideoCreate},
    {true, IWBFileKindFlash, IWBP_FlashCreate},
};

bool startsWithFolder(const char* reference, int fileKind)
{
    std::string folder = std::string(gFolderTypeArray[fileKind]) + "/";
    return std::strncmp(reference, folder.c_str(), folder.size()) == 0;
}

// The kind of media a reference names: by its container folder, or, in another folder,
// by the element (a video element naming a ".swf" file shows a flash movie). Null for a
// container folder of another kind.
const MediaKind* mediaKindOf(const char* reference, bool video)
{
    // The folder goes before the extension: a ".swf" file in the videos folder is still read as a
    // video.
    for (const MediaKind& kind : kMediaKinds)
        if (kind.video == video && startsWithFolder(reference, kind.fileKind))
            return &kind;
    // A match here is a container folder that does not suit the element, such as a video element
    // naming a file in the images folder.
    for (int fileKind = 1; fileKind <= kIWBLastFileKind; ++fileKind)
        if (startsWithFolder(reference, fileKind))
            return nullptr;
    if (!video)
        return &kMediaKinds[0];
    return IWBP_TextHasExtension(reference, ".swf") ? &kMediaKinds[2] : &kMediaKinds[1];
}

// The file a reference names: one the unpacking registered, or one in another folder of
// the container, which is unpacked into the working folder and registered now.
IWBHandle mediaFile(IWBReadContext& context, const std::string& reference, int fileKind)
{
    IWBHandle file = IWBP_GetFileHandle(reference.c_str(), IWB_DocumentGetFiles(fileKind));
    if (file > 0 || context.containerPath.empty())
        return file;
    std::string folder = IWBP_StringGetUTF8(gDocument.workingFolder);
    std::string entryName;
    if (IWBP_ExtractNamedEntry(context.containerPath.c_str(), reference, folder.c_str(), entryName) != 0)
        return IWBErrorNotDefined;
    IWBP_AppendPathSeparator(folder);
    // The path is built from the name the extraction put in entryName, not from the reference.
    IWBHandle path = IWBP_StringFromUTF8((folder + entryName).c_str());
    if (path < 0)
        return path;
    if ((file = IWB_FileCreate(path)) < 0)
        return file;
    int status = IWB_DocumentAddFile(file, fileKind);
    return status < 0 ? status : file;
}

// An oval from its centre and radii, refused when its box leaves the float range.
IWBHandle createOval(float centreX, float centreY, float radiusX, float radiusY)
{
    IWBHandle oval = IWB_OvalCreate(centreX, centreY, radiusX, radiusY);
    if (oval < 0)
        return oval;
    // Finite input can still overflow: a radius of 2e38 makes a width of 4e38, above the largest
    // float of about 3.4e38, and so infinite.
    for (float value : {IWB_ElementGetLocationX(oval), IWB_ElementGetLocationY(oval), IWB_ElementGetWidth(oval),
                        IWB_ElementGetHeight(oval)})
        if (!std::isfinite(value))
            return IWBErrorInvalidAttributes;
    return oval;
}

bool endsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// "requiredExtension" or SVG's "requiredExtensions"; a value naming no known extension is passed over.
int readRequiredExtension(IWBReadContext& context, IWBHandle media)
{
    // The first known value wins. An unknown one is noted and the other spelling is still tried.
    for (const char* name : {kIWBRequiredExtensionAttribute, kIWBRequiredExtensionsAttribute})
        if (IWBXmlText value = IWBP_GetAttribute(context, name)) {
            int index = IWBP_RequiredExtensionIndex(IWBP_Text(value));
            if (index > 0)
                return IWB_MediaSetExtension(media, index);
            IWBP_LogSkipped(context, "a required extension of no known kind");
        }
    return 0;
}

}  // namespace

int IWBP_RectangleRead(IWBReadContext& context, IWBHandle container)
{
    float box[4];
    if (int status = IWBP_ReadLengths(context, {kIWBXAttribute, kIWBYAttribute, kIWBWidthAttribute,
                                                kIWBHeightAttribute},
                                      box))
        return status;
    return placed(IWB_RectangleCreate(box[0], box[1], box[2], box[3]), context, container);
}

// A circle is kept as an oval with equal radii: centre 10, 10 and radius 5 give a box of 10 by 10
// at 5, 5. IWBP_OvalWrite turns equal sides back into a circle.
int IWBP_CircleRead(IWBReadContext& context, IWBHandle container)
{
    float values[3];
    if (int status = IWBP_ReadLengths(context, {kIWBCxAttribute, kIWBCyAttribute, kIWBRAttribute}, values))
        return status;
    return placed(createOval(values[0], values[1], values[2], values[2]), context, container);
}

int IWBP_EllipseRead(IWBReadContext& context, IWBHandle container)
{
    float values[4];
    if (int status = IWBP_ReadLengths(context, {kIWBCxAttribute, kIWBCyAttribute, kIWBRxAttribute, kIWBRyAttribute},
                                      values))
        return status;
    return placed(createOval(values[0], values[1], values[2], values[3]), context, container);
}

int IWBP_LineRead(IWBReadContext& context, IWBHandle container)
{
    float ends[4];
    if (int status = IWBP_ReadLengths(context, {kIWBX1Attribute, kIWBY1Attribute, kIWBX2Attribute, kIWBY2Attribute},
                                      ends))
        return status;
    return placed(IWB_LineCreate(ends[0], ends[1], ends[2], ends[3]), context, container);
}

int IWBP_PathRead(IWBReadContext& context, IWBHandle container)
{
    std::vector<float> points;
    bool closed = false;
    if (!IWBP_ParsePathData(IWBP_Text(IWBP_GetAttribute(context, kIWBPathDataAttribute)), points, closed))
        return leftOut(context, "whose path data cannot be read");
    IWBXmlText fill = IWBP_GetAttribute(context, kIWBFillAttribute);
    // A closed path becomes a polygon only with a fill other than "none"; without a fill attribute
    // it stays an open polyline.
    bool outline = closed && fill && IWBP_StringNormalise(IWBP_Text(fill)) != "none";
    IWBHandle polyline = IWB_PolylineCreate();
    if (polyline < 0)
        return polyline;
    IWB_PolylineSetClosed(polyline, outline ? IWBTriStateTrue : IWBTriStateFalse);
    // The vector holds x and y in turn, so 6 floats are 3 points. They go in before placed() reads
    // a transform.
    if (int status = IWBP_PolylineAddPoints(polyline, points.data(), int(points.size() / 2)))
        return status;
    return placed(polyline, context, container);
}

int IWBP_PolylineRead(IWBReadContext& context, IWBHandle container, bool closed)
{
    IWBXmlText points = IWBP_GetAttribute(context, kIWBPointsAttribute);
    if (!points)
        return IWBErrorIncompleteAttributes;
    if (!IWBP_PointsArePairs(IWBP_Text(points)))
        return leftOut(context, "whose points are not pairs of x and y");
    IWBHandle polyline = IWB_PolylineCreate();
    if (polyline < 0)
        return polyline;
    IWB_PolylineSetClosed(polyline, closed ? IWBTriStateTrue : IWBTriStateFalse);
    // The points first, so that a transform can move them.
    if (int status = IWBP_PolylineAddPoint(polyline, IWBP_Text(points)))
        return status;
    return placed(polyline, context, container);
}

IWBHandle IWBP_GetFileHandle(const char* reference, IWBHandle files)
{
    int count = IWBP_ArrayGetCount(files);
    for (int index = 0; index < count; ++index) {
        IWBHandle file = IWBP_ArrayGetAtIndex(files, index);
        const char* path = IWBP_StringGetUTF8(IWB_FileGetPath(file));
        // The separator in front keeps "a.png" from matching "/work/ba.png". The first file that
        // matches wins.
        if (path && (endsWith(path, std::string("/") + reference) || endsWith(path, std::string("\\") + reference)))
            return file;
    }
    return IWBErrorNotDefined;
}

int IWBP_MediaRead(IWBReadContext& context, IWBHandle container, bool video)
{
    float box[4];
    if (int status = IWBP_ReadLengths(context, {kIWBXAttribute, kIWBYAttribute, kIWBWidthAttribute,
                                                kIWBHeightAttribute},
                                      box))
        return status;
    IWBXmlText reference = IWBP_GetAttribute(context, kIWBHrefAttribute);
    if (!reference)
        return IWBErrorIncompleteAttributes;
    std::string decoded = IWBP_PercentDecode(IWBP_Text(reference));
    const MediaKind* kind = mediaKindOf(decoded.c_str(), video);
    if (!kind)
        return IWBErrorRefNotAllocated;
    IWBHandle file = mediaFile(context, decoded, kind->fileKind);
    // Any failure to find, unpack or register the file becomes this one code.
    if (file < 0)
        return IWBErrorInvalidArguments;
    IWBHandle media = kind->create(file);
    if (media < 0)
        return media;
    if (!video) {
        if (IWBXmlText opacity = IWBP_GetAttribute(context, kIWBFillOpacityAttribute)) {
            float value = 0;
            if (!IWBP_ParseWholeNumber(IWBP_Text(opacity), &value))
                return IWBErrorIncompleteAttributes;
            if (int status = IWB_ImageSetOpacity(media, value))
                return status;
        }
    }
    // Size and place come before the common attributes so that a transform has a box to work on. A
    // negative width or height is refused here and ends the read.
    if (int status = IWB_ElementSetSize(media, box[2], box[3]))
        return status;
    if (int status = IWB_ElementSetLocation(media, box[0], box[1]))
        return status;
    if (int status = IWBP_ElementReadEx(media, context, container))
        return status;
    if (int status = readRequiredExtension(context, media))
        return status;
    // Children of media are skipped without the notes that shapes get from skipChildren(). This
    // moves the reader on, so it must follow the last attribute read.
    return IWBP_SkipElement(context);
}
