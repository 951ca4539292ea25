#include "iwb/IWBDocumentReader.h"

#include "iwb/IWBAttributeReaders.h"
#include "iwb/IWBBackgroundValidation.h"
#include "iwb/IWBBytePipe.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBContainerLayout.h"
#include "iwb/IWBContentReader.h"
#include "iwb/IWBContentUnpacking.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementReaders.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBNodeStream.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBPathUtility.h"
#include "iwb/IWBRecordReaders.h"
#include "iwb/IWBSession.h"
#include "iwb/IWBString.h"
#include "iwb/IWBWorkingFolder.h"
#include "iwb/IWBXmlOwners.h"
#include "iwb/IWBZipExtractor.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// A file descriptor closed when the owner goes.
class DescriptorOwner {
public:
    explicit DescriptorOwner(int descriptor) : mDescriptor(descriptor) {}
    ~DescriptorOwner()
    {
        if (mDescriptor >= 0)
            close(mDescriptor);
    }
    DescriptorOwner(const DescriptorOwner&) = delete;
    DescriptorOwner& operator=(const DescriptorOwner&) = delete;
    int get() const { return mDescriptor; }

private:
    int mDescriptor;
};

// Parser messages are not printed: a load reports its failure by its code.
void ignoreError(void*, xmlErrorPtr) {}

// Reads the children of the current element in the container, up to its end tag.
int readChildren(IWBReadContext& context, IWBHandle container)
{
    if (IWBP_IsEmptyElement(context))
        return 0;
    int depth = IWBP_Depth(context);
    int inside;
    while ((inside = IWBP_NextInside(context, depth)) > 0)
        if (IWBP_NodeType(context) == XML_READER_TYPE_ELEMENT)
            if (int status = IWBP_ProcessNode(context, container))
                return status;
    return inside;
}

// A record reader that leaves the rest of its element unread.
int withSkip(IWBReadContext& context, int status)
{
    return status ? status : IWBP_SkipElement(context);
}

// The containers whose children may stand anywhere in the drawing.
bool isInnerContainer(IWBHandle container)
{
    return IWBP_IsSameType(container, IWBTypeLink) || IWBP_IsSameType(container, IWBTypeSwitch)
           || IWBP_IsSameType(container, IWBTypeStyleGroup);
}

// Pages inside one pageset, or drawing elements directly in the drawing (one page).
bool isPlacementAllowed(const IWBReadContext& context, IWBHandle container)
{
    if (container == 0)
        return context.pageValidateFlag == 0;
    return (context.pageValidateFlag & IWBInsidePageset) || isInnerContainer(container);
}

using NodeReader = int (*)(IWBReadContext&, IWBHandle container);

struct NamedReader {
    const char* name;
    NodeReader reader;
};

const NamedReader kDrawingElements[] = {
    {kIWBSwitchElement, IWBP_SwitchRead},
    {kIWBLinkElement, IWBP_LinkRead},
    {kIWBStyleGroupElement, IWBP_StyleGroupRead},
    {kIWBEllipseElement, IWBP_EllipseRead},
    {kIWBCircleElement, IWBP_CircleRead},
    {kIWBRectElement, IWBP_RectangleRead},
    {kIWBLineElement, IWBP_LineRead},
    {kIWBPolylineElement, [](IWBReadContext& context, IWBHandle container) {
         return IWBP_PolylineRead(context, container, false);
     }},
    {kIWBPolygonElement, [](IWBReadContext& context, IWBHandle container) {
         return IWBP_PolylineRead(context, container, true);
     }},
    {kIWBPathElement, IWBP_PathRead},
    {kIWBImageElement, [](IWBReadContext& context, IWBHandle container) {
         return IWBP_MediaRead(context, container, false);
     }},
    {kIWBVideoElement, [](IWBReadContext& context, IWBHandle container) {
         return IWBP_MediaRead(context, container, true);
     }},
    {kIWBTextBoxElement, [](IWBReadContext& context, IWBHandle container) {
         return IWBP_TextAreaRead(context, container, false);
     }},
    {kIWBTextAreaElement, [](IWBReadContext& context, IWBHandle container) {
         return IWBP_TextAreaRead(context, container, true);
     }},
};

// Content the reader does not know costs only itself.
int skipUnknown(IWBReadContext& context, const char* name)
{
    IWBP_LogSkipped(context, std::string("the element ") + name);
    return IWBP_SkipElement(context);
}

// A record that names no element or range, or that lacks what it needs, is passed over.
int skippedIfUnusable(IWBReadContext& context, int status, const char* name)
{
    if (status != IWBErrorInvalidKey && status != IWBErrorGroupLessElements)
        return status;
    IWBP_LogSkipped(context, std::string("a record ") + name + " naming nothing in the file");
    return 0;
}

int readPageset(IWBReadContext& context, IWBHandle container)
{
    if (context.elementReadFlag)
        return IWBErrorPageOrPagesetNotDefined;  // a pageset precedes every drawing element
    context.pageValidateFlag |= IWBInsidePageset;
    int status = readChildren(context, container);
    context.pageValidateFlag &= ~IWBInsidePageset;
    return status;
}

int readRoot(IWBReadContext& context, IWBHandle container)
{
    if (IWBXmlText version = IWBP_GetAttribute(context, kIWBVersionAttribute))
        if (int status = IWBP_StringReplace(gDocument.formatVersion, IWBP_Text(version)))
            return status;
    return readChildren(context, container);
}

int readContainer(IWBReadContext& context, IWBHandle container, IWBHandle element)
{
    if (element < 0)
        return element;
    IWBAffine enclosing = context.inheritedTransform;
    int status = IWBP_ElementReadEx(element, context, container);
    if (status == 0)
        status = readChildren(context, element);
    context.inheritedTransform = enclosing;
    return status;
}

// "%g %g %g %g", also taking commas between the numbers.
bool parseViewbox(const char* text, float values[4])
{
    const char* cursor = text;
    for (int index = 0; index < 4; ++index) {
        while (*cursor == ',' && index > 0)
            ++cursor;
        std::size_t used = IWBP_ParseNumberPrefix(cursor, &values[index]);
        if (!used)
            return false;
        cursor += used;
        while (*cursor == ' ' || (*cursor >= '\t' && *cursor <= '\r'))
            ++cursor;
    }
    return true;
}

// "iwb:meta" in a form other than "name" and "content" attributes is passed over.
int readMetadata(IWBReadContext& context)
{
    int status = IWBP_MetadataRead(context);
    if (status != IWBErrorInvalidArguments)
        return status;
    IWBP_LogSkipped(context, "a metadata entry without a name and content attribute");
    return 0;
}

// Moves to the root element; -28 when there is none. The content needs no entities: a
// document whose internal subset declares one is refused before any attribute is read,
// so that none is ever expanded.
int readToRoot(IWBReadContext& context)
{
    do {
        if (int status = IWBP_ReadNode(context))
            return status;
    } while (IWBP_NodeType(context) != XML_READER_TYPE_ELEMENT);
    return IWBP_DeclaresEntities(context) ? IWBErrorXmlParseFailed : 0;
}

int readSvg(IWBReadContext& context, IWBHandle container)
{
    if (int status = IWBP_SvgRead(context))
        return status;
    return readChildren(context, container);
}

int readPage(IWBReadContext& context, IWBHandle)
{
    if (!(context.pageValidateFlag & IWBInsidePageset))
        return IWBErrorPageOrPagesetNotDefined;
    context.pageValidateFlag |= IWBPageStarted;  // stays set: no drawing element may follow the pages
    if (++context.pageCount > kIWBMostPages)
        return IWBErrorOutOfBounds;
    return IWBP_PageRead(context);
}

int readElementRecord(IWBReadContext& context, IWBHandle)
{
    IWBHandle element = IWBP_ElementRead(context);
    if (element == IWBErrorInvalidKey)
        return withSkip(context, skippedIfUnusable(context, element, kIWBElementRecord));
    return element < 0 ? element : 0;
}

// The structure elements, the records and the metadata.
const NamedReader kStructureElements[] = {
    {kIWBSvgElement, readSvg},
    {kIWBPagesetElement, readPageset},
    {kIWBPageElement, readPage},
    {kIWBRootElement, readRoot},
    {kIWBElementRecord, readElementRecord},
    {kIWBGroupRecord, [](IWBReadContext& context, IWBHandle) {
         return skippedIfUnusable(context, IWBP_GroupRead(context), kIWBGroupRecord);
     }},
    {kIWBMetaElement, [](IWBReadContext& context, IWBHandle) { return withSkip(context, readMetadata(context)); }},
    {kIWBTspanRecord, [](IWBReadContext& context, IWBHandle) {
         return withSkip(context, skippedIfUnusable(context, IWBP_TspanRead(context), kIWBTspanRecord));
     }},
    {kIWBLinkRecord, [](IWBReadContext& context, IWBHandle) {
         return withSkip(context, skippedIfUnusable(context, IWBP_LinkTypeRead(context), kIWBLinkRecord));
     }},
};

struct NodeReading {
    NodeReader reader;
    bool drawing;  // a drawing element: its placement is checked and noted first
};

// The reading of an element by its name; null for a name the reader does not know.
const NodeReading* readingOf(const char* name)
{
    static const std::unordered_map<std::string_view, NodeReading> readings = [] {
        std::unordered_map<std::string_view, NodeReading> table;
        for (const NamedReader& element : kStructureElements)
            table.emplace(element.name, NodeReading{element.reader, false});
        for (const NamedReader& element : kDrawingElements)
            table.emplace(element.name, NodeReading{element.reader, true});
        return table;
    }();
    auto found = readings.find(name);
    return found == readings.end() ? nullptr : &found->second;
}

int readPipe(void* pipe, char* bytes, int size)
{
    return static_cast<IWBBytePipe*>(pipe)->read(bytes, size);
}

int readDescriptor(void* descriptor, char* bytes, int size)
{
    ssize_t got;
    do
        got = read(*static_cast<int*>(descriptor), bytes, std::size_t(size));
    while (got < 0 && errno == EINTR);
    return int(got);
}

// Reads the document from its root element on. `oversized` tells whether it was refused for
// holding too many pages or elements.
int readRoot(IWBReadContext& context, bool& oversized)
{
    if (int status = readToRoot(context))
        return status;
    if (!IWBP_IsElementNamed(context, kIWBRootElement))
        return IWBErrorXmlParseFailed;
    int status = IWBP_ProcessNode(context, 0);
    oversized = context.pageCount > kIWBMostPages || context.elementCount > kIWBMostElements;
    return status ? status : IWBP_ValidateBackgroundElement();
}

// Streams the content from the reader made for it (null when that failed), as
// IWBP_StreamFile; a stream whose reading thread failed gives -18 whatever was read.
int streamContent(xmlTextReader* made, const char* containerPath, bool& oversized)
{
    IWBXmlTextReaderOwner reader(made);
    if (!reader)
        return IWBErrorFileOpen;
    xmlTextReaderSetStructuredErrorHandler(reader.get(), ignoreError, nullptr);
    IWBNodeStream nodes(reader.get());
    IWBReadContext context;
    context.nodes = &nodes;
    context.containerPath = containerPath ? containerPath : "";
    const int status = readRoot(context, oversized);
    return nodes.failed() ? IWBErrorMemoryAllocation : status;
}

// Nothing of a file refused for its size is left in the working folder but the file itself.
void emptyWorkingFolder(const IWBDocumentRecord& document, const char* input)
{
    if (const char* folder = IWBP_StringGetUTF8(document.workingFolder))
        IWBP_EmptyFolder(folder, input ? input : "");
}

// The content as its unpacking passes it on; an unpacking that fails gives its own code.
int streamUnpacking(IWBContentUnpacking& unpacking, const IWBDocumentRecord& document, const char* input)
{
    bool oversized = false;
    int status = streamContent(IWBP_NewContentReader(readPipe, &unpacking.pipe()), input, oversized);
    int unpacked = unpacking.finish();
    if (oversized)
        emptyWorkingFolder(document, input);
    return unpacked ? unpacked : status;
}

int streamFile(const char* contentPath, const char* containerPath, bool& oversized)
{
    DescriptorOwner descriptor(open(contentPath, O_RDONLY | O_CLOEXEC));
    struct stat info;
    if (descriptor.get() < 0 || fstat(descriptor.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return IWBErrorFileOpen;
    int file = descriptor.get();
    IWBContentSource source(readDescriptor, &file);
    return streamContent(source.newReader(), containerPath, oversized);
}

}  // namespace

int IWBP_ProcessNode(IWBReadContext& context, IWBHandle container)
{
    if (IWBP_IsDescriptiveElement(context))
        return IWBP_SkipElement(context);
    const char* name = IWBP_NodeName(context);
    const NodeReading* reading = readingOf(name);
    if (!reading)
        return skipUnknown(context, name);
    if (reading->drawing) {
        if (!isPlacementAllowed(context, container))
            return IWBErrorPageOrPagesetNotDefined;
        context.elementReadFlag = true;
        if (++context.elementCount > kIWBMostElements)
            return IWBErrorOutOfBounds;
    }
    return reading->reader(context, container);
}

int IWBP_SvgRead(IWBReadContext& context)
{
    IWBXmlText viewbox = IWBP_GetAttribute(context, kIWBSvgViewBoxAttribute);
    if (!viewbox)
        viewbox = IWBP_GetAttribute(context, kIWBViewboxAttribute);
    if (!viewbox)
        return IWBErrorIncompleteAttributes;
    float bounds[4];
    if (!parseViewbox(IWBP_Text(viewbox), bounds))
        return IWBErrorInvalidAttributes;
    if (int status = IWB_ViewSetClientBounds(bounds[0], bounds[1], bounds[2], bounds[3]))
        return status;
    float width = 0, height = 0;
    int result = 0;
    if (IWBP_GetValidatedValue(context, kIWBWidthAttribute, kIWBLengthUnit, &width, true, result)
        && IWBP_GetValidatedValue(context, kIWBHeightAttribute, kIWBLengthUnit, &height, true, result))
        return IWB_ViewSetPixelSize(width, height);
    return 0;
}

int IWBP_PageRead(IWBReadContext& context)
{
    IWBHandle page = IWB_PageCreate();
    if (page < 0)
        return page;
    if (int status = IWBP_ElementSetIdentifier(page, context))
        return status;
    return readChildren(context, page);
}

int IWBP_SwitchRead(IWBReadContext& context, IWBHandle container)
{
    return readContainer(context, container, IWB_SwitchCreate());
}

int IWBP_StyleGroupRead(IWBReadContext& context, IWBHandle container)
{
    return readContainer(context, container, IWB_StyleGroupCreate());
}

int IWBP_LinkRead(IWBReadContext& context, IWBHandle container)
{
    IWBXmlText target = IWBP_GetAttribute(context, kIWBHrefAttribute);
    if (!target)
        return IWBErrorIncompleteAttributes;
    IWBHandle targetString = IWBP_StringFromUTF8(IWBP_Text(target));
    if (targetString < 0)
        return targetString;
    return readContainer(context, container, IWB_LinkCreate(targetString));
}

int IWBP_StreamFile(const char* contentPath, const char* containerPath)
{
    bool oversized = false;
    return streamFile(contentPath, containerPath, oversized);
}

int IWBP_DocumentLoad(const IWBDocumentRecord& document, IWBHandle inputPath)
{
    const char* input = IWBP_StringGetUTF8(inputPath);
    IWBContentUnpacking unpacking(input ? input : "");
    int unpacked = IWBP_FileRead(document, inputPath, &unpacking);
    if (unpacked == 0 && unpacking.started())
        return streamUnpacking(unpacking, document, input);
    std::string contentPath;
    const char* containerPath = nullptr;
    if (unpacked == 0) {
        containerPath = IWBP_StringGetUTF8(inputPath);
        contentPath = IWBP_StringGetUTF8(document.workingFolder);
        IWBP_AppendPathSeparator(contentPath);
        contentPath += kIWBContentFileName;
    } else if (unpacked == IWBErrorUnzipFailed && IWBP_StringGetUTF8(inputPath)) {
        contentPath = IWBP_StringGetUTF8(inputPath);  // not a zip: bare content XML
    } else {
        return unpacked;
    }
    bool oversized = false;
    int status = streamFile(contentPath.c_str(), containerPath, oversized);
    if (oversized && containerPath)
        emptyWorkingFolder(document, input);
    return status;
}

int IWB_DocumentLoad(IWBHandle inputPath)
{
    int status = IWBP_DocumentLoad(gDocument, inputPath);
    if (status < 0)
        IWB_LibraryTerminate();
    return status;
}
