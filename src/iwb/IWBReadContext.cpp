#include "iwb/IWBReadContext.h"

#include "iwb/IWBKeywordTables.h"

#include <cstring>

IWBXmlText IWBP_GetAttribute(IWBReadContext& context, const char* name)
{
    return IWBXmlText(xmlTextReaderGetAttribute(context.reader, reinterpret_cast<const xmlChar*>(name)));
}

const char* IWBP_NodeName(IWBReadContext& context)
{
    const xmlChar* name = xmlTextReaderConstName(context.reader);
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool IWBP_IsElementNamed(IWBReadContext& context, const char* name)
{
    return std::strcmp(IWBP_NodeName(context), name) == 0;
}

int IWBP_ReadNode(IWBReadContext& context)
{
    return xmlTextReaderRead(context.reader) == 1 ? 0 : IWBErrorXmlParseFailed;
}

bool IWBP_IsEmptyElement(IWBReadContext& context)
{
    return xmlTextReaderIsEmptyElement(context.reader) == 1;
}

int IWBP_KeywordIndex(const IWBXmlText& value, int table)
{
    return value ? IWBP_EnumArrayGetIndex(table, IWBP_Text(value)) : 0;
}

int IWBP_NodeType(IWBReadContext& context)
{
    return xmlTextReaderNodeType(context.reader);
}

int IWBP_Depth(IWBReadContext& context)
{
    return xmlTextReaderDepth(context.reader);
}

int IWBP_NextInside(IWBReadContext& context, int depth)
{
    if (int status = IWBP_ReadNode(context))
        return status;
    return IWBP_NodeType(context) == XML_READER_TYPE_END_ELEMENT && IWBP_Depth(context) == depth ? 0 : 1;
}

int IWBP_SkipElement(IWBReadContext& context)
{
    if (IWBP_IsEmptyElement(context))
        return 0;
    int depth = IWBP_Depth(context);
    int status;
    while ((status = IWBP_NextInside(context, depth)) > 0) {
    }
    return status;
}
