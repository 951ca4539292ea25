/*
 * Gives the XML readers their view of the node stream's current node: its name, text, attributes
 * and place in the tree. IWBP_ReadNode moves the stream forward, and IWBP_NextInside and
 * IWBP_SkipElement build on it to walk or pass over an element. The accessors describe the node
 * the stream stands on, so what they answer changes with each move.
 */
#include "iwb/IWBReadContext.h"

#include "iwb/IWBFormatNames.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBNodeStream.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

IWBXmlText IWBP_GetAttribute(IWBReadContext& context, const char* name)
{
    constexpr const char* kXLinkPrefix = "xlink:";
    constexpr std::size_t kXLinkPrefixLength = 6;
    const IWBNodeStream& nodes = *context.nodes;
    if (name[0] != 'x' || std::strncmp(name, kXLinkPrefix, kXLinkPrefixLength) != 0)
        return IWBXmlText(nodes.attribute(nullptr, name));
    const char* localName = name + kXLinkPrefixLength;
    // Looked up by namespace first, so the attribute is found whatever prefix the document binds
    // to it.
    if (const char* value = nodes.attribute(kIWBXLinkNamespaceName, localName))
        return IWBXmlText(value);
    // A prefix used without its declaration is still taken literally.
    if (const char* value = nodes.attribute(nullptr, name))
        return IWBXmlText(value);
    // The href attribute alone may also be written without a prefix.
    if (std::strcmp(name, kIWBHrefAttribute) == 0)
        return IWBXmlText(nodes.attribute(nullptr, localName));
    return nullptr;
}

const char* IWBP_NodeName(IWBReadContext& context)
{
    return context.nodes->text(context.nodes->node().name);
}

bool IWBP_IsElementNamed(IWBReadContext& context, const char* name)
{
    return std::strcmp(IWBP_NodeName(context), name) == 0;
}

bool IWBP_IsDescriptiveElement(IWBReadContext& context)
{
    const char* name = IWBP_NodeName(context);
    for (const char* descriptive : kIWBDescriptiveElements)
        if (std::strcmp(name, descriptive) == 0)
            return true;
    return false;
}

int IWBP_ReadNode(IWBReadContext& context)
{
    // A false from next, whatever its cause, becomes a parse error.
    return context.nodes->next() ? 0 : IWBErrorXmlParseFailed;
}

bool IWBP_IsEmptyElement(IWBReadContext& context)
{
    return context.nodes->node().empty;
}

int IWBP_KeywordIndex(const IWBXmlText& value, int table)
{
    // Index 0 stands for a missing attribute, which is why the search below starts at 1.
    if (!value)
        return 0;
    if (table != IWBTableTriState)
        return IWBP_EnumArrayGetIndex(table, IWBP_Text(value));
    // Booleans in any letter case.
    for (int index = 1; index <= kIWBLastTriState; ++index)
        if (strcasecmp(IWBP_Text(value), gTriState[index]) == 0)
            return index;
    return IWBErrorNotDefined;
}

int IWBP_NodeType(IWBReadContext& context)
{
    return context.nodes->node().type;
}

int IWBP_Depth(IWBReadContext& context)
{
    return context.nodes->node().depth;
}

int IWBP_AttributeCount(IWBReadContext& context)
{
    return context.nodes->node().attributeCount;
}

const char* IWBP_NodeText(IWBReadContext& context)
{
    return context.nodes->text(context.nodes->node().value);
}

bool IWBP_DeclaresEntities(IWBReadContext& context)
{
    return context.nodes->node().refused;
}

// Answers 1 for a node inside the element, 0 at the end tag whose depth equals the given one, or
// an error code. End tags of nested elements lie deeper and count as inside.
int IWBP_NextInside(IWBReadContext& context, int depth)
{
    if (int status = IWBP_ReadNode(context))
        return status;
    return IWBP_NodeType(context) == XML_READER_TYPE_END_ELEMENT && IWBP_Depth(context) == depth ? 0 : 1;
}

int IWBP_SkipElement(IWBReadContext& context)
{
    // An empty element has no end tag, and waiting for one would swallow the nodes after it.
    if (IWBP_IsEmptyElement(context))
        return 0;
    int depth = IWBP_Depth(context);
    int status;
    // The condition does all the work; the stream is left on the element's own end tag.
    while ((status = IWBP_NextInside(context, depth)) > 0) {
    }
    return status;
}

void IWBP_LogSkipped(IWBReadContext& context, const std::string& what)
{
    // The insert succeeds the first time a text is seen, so repeats are not printed again for the
    // same context.
    if (context.skipped.insert(what).second)
        std::fprintf(stderr, "IWB reader: passed over %s\n", what.c_str());
}
