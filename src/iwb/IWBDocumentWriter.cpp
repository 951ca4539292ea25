/*
 * Turns a document record into content XML and passes the finished text to IWBP_FileWrite.
 * IWB_DocumentSave supplies gDocument, IWBP_DocumentSave checks the path and makes the save
 * context, and IWBP_DocumentWrite puts the root element around two walks over the pages. They
 * share one IWBSaveContext, so the order of the calls is the order of the file.
 */
#include "iwb/IWBDocumentWriter.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBAttributeWriters.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementWriters.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBIdentifierWriter.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBString.h"
#include "iwb/IWBZipWriter.h"

namespace {

void writeViewbox(const IWBDocumentRecord& document, IWBSaveContext& context)
{
    auto* location = IWBP_RecordIf<IWBPointRecord>(document.clientLocation, IWBTypePoint);
    auto* size = IWBP_RecordIf<IWBSizeRecord>(document.clientSize, IWBTypeSize);
    // Without both records the attribute is left out. IWBP_SvgRead refuses a drawing that has no
    // viewbox, so the client bounds must be set for the file to load again.
    if (!location || !size)
        return;
    IWBP_WriteAttribute(context, kIWBViewboxAttribute,
                        IWBP_FormatNumber(location->x) + " " + IWBP_FormatNumber(location->y) + " "
                            + IWBP_FormatNumber(size->width) + " " + IWBP_FormatNumber(size->height));
}

int writeDrawing(const IWBDocumentRecord& document, IWBSaveContext& context)
{
    IWBP_StartElement(context, kIWBSvgElement);
    IWBP_SizeWrite(document.pixelSize, context);
    writeViewbox(document, context);
    int count = IWBP_ArrayGetCount(document.pages);
    // Two pages give a pageset with two page elements. A single page goes straight into the
    // drawing, without a page element or its identifier, and isPlacementAllowed accepts that at
    // top level.
    bool pageset = count > 1;
    if (pageset)
        IWBP_StartElement(context, kIWBPagesetElement);
    context.elementID = 0;
    for (int index = 0; index < count; ++index) {
        IWBHandle page = IWBP_ArrayGetAtIndex(document.pages, index);
        if (pageset) {
            IWBP_StartElement(context, kIWBPageElement);
            IWBP_IDWrite(page, kIWBIdAttribute, context);
        }
        if (int status = IWBP_PageWrite(page, context, IWBWriteSvg))
            return status;
        if (pageset)
            IWBP_EndElement(context);
    }
    if (pageset)
        IWBP_EndElement(context);
    IWBP_EndElement(context);
    return 0;
}

int writeRecords(const IWBDocumentRecord& document, IWBSaveContext& context)
{
    // Back to 0, the value the drawing pass began with, because both passes use the same context.
    context.elementID = 0;
    int count = IWBP_ArrayGetCount(document.pages);
    for (int index = 0; index < count; ++index)
        if (int status = IWBP_PageWrite(IWBP_ArrayGetAtIndex(document.pages, index), context, IWBWritePageRecords))
            return status;
    return 0;
}

}  // namespace

int IWBP_DocumentWrite(const IWBDocumentRecord& document, IWBSaveContext& context)
{
    IWBP_StartElement(context, kIWBRootElement);
    IWBP_WriteAttribute(context, "xmlns:iwb", kIWBNamespaceName);
    IWBP_WriteAttribute(context, "xmlns:svg", kIWBSvgNamespaceName);
    IWBP_WriteAttribute(context, "xmlns:xlink", kIWBXLinkNamespaceName);
    if (const char* version = IWBP_StringGetUTF8(document.formatVersion))
        IWBP_WriteAttribute(context, kIWBVersionAttribute, version);
    IWBP_MetadataWrite(document.metadata, context, kIWBMetaElement, kIWBMetaNameAttribute, kIWBMetaContentAttribute);
    // The drawing precedes the records because the reader handles nodes as they stream in and
    // passes over a record whose element it cannot find.
    if (int status = writeDrawing(document, context))
        return status;
    if (int status = writeRecords(document, context))
        return status;
    IWBP_EndElement(context);
    // A view owns no characters, so the finished text has to stay alive until IWBP_FileWrite
    // returns.
    std::string_view xml;
    if (int status = IWBP_SaveContextFinish(context, xml))
        return status;
    return IWBP_FileWrite(document, context.outputPath, xml);
}

int IWBP_DocumentSave(const IWBDocumentRecord& document, IWBHandle outputPath)
{
    if (IWBP_CheckRefFunc(outputPath, IWBTypeString) != 0)
        return IWBErrorInvalidArguments;
    IWBSaveContext context;
    if (int status = IWBP_SaveContextCreate(context, outputPath))
        return status;
    return IWBP_DocumentWrite(document, context);
}

int IWB_DocumentSave(IWBHandle outputPath)
{
    return IWBP_DocumentSave(gDocument, outputPath);
}
