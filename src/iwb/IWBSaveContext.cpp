#include "iwb/IWBSaveContext.h"

namespace {

const xmlChar* xml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

}  // namespace

int IWBP_SaveContextCreate(IWBSaveContext& context, IWBHandle outputPath)
{
    context.outputPath = outputPath;
    context.buffer.reset(xmlBufferCreate());
    if (!context.buffer)
        return IWBErrorXmlTextWriter;
    // The buffer doubles as it fills; grown to fit each write, saving would be quadratic.
    xmlBufferSetAllocationScheme(context.buffer.get(), XML_BUFFER_ALLOC_DOUBLEIT);
    context.writer.reset(xmlNewTextWriterMemory(context.buffer.get(), 0));
    if (!context.writer || xmlTextWriterSetIndent(context.writer.get(), 1) < 0
        || xmlTextWriterSetIndentString(context.writer.get(), xml("  ")) < 0
        || xmlTextWriterStartDocument(context.writer.get(), nullptr, "UTF-8", nullptr) < 0)
        return IWBErrorXmlTextWriter;
    return 0;
}

int IWBP_SaveContextFinish(IWBSaveContext& context, std::string_view& text)
{
    text = {};
    if (xmlTextWriterEndDocument(context.writer.get()) < 0 || xmlTextWriterFlush(context.writer.get()) < 0)
        return IWBErrorXmlTextWriter;
    context.writer.reset();
    text = std::string_view(reinterpret_cast<const char*>(xmlBufferContent(context.buffer.get())),
                            std::size_t(xmlBufferLength(context.buffer.get())));
    return 0;
}

void IWBP_StartElement(IWBSaveContext& context, const char* name)
{
    xmlTextWriterStartElement(context.writer.get(), xml(name));
}

void IWBP_EndElement(IWBSaveContext& context)
{
    xmlTextWriterEndElement(context.writer.get());
}

void IWBP_WriteAttribute(IWBSaveContext& context, const char* name, const std::string& value)
{
    xmlTextWriterWriteAttribute(context.writer.get(), xml(name), xml(value.c_str()));
}

void IWBP_WriteText(IWBSaveContext& context, const std::string& text)
{
    xmlTextWriterWriteString(context.writer.get(), xml(text.c_str()));
}

void IWBP_WriteRaw(IWBSaveContext& context, std::string_view bytes)
{
    if (!bytes.empty())
        xmlTextWriterWriteRawLen(context.writer.get(), xml(bytes.data()), int(bytes.size()));
}
