#include "iwb/IWBReadContext.h"

#include "iwb/IWBFormatNames.h"
#include "iwb/IWBKeywordTables.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

const xmlChar* xml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

const char* text(const xmlChar* value)
{
    return reinterpret_cast<const char*>(value);
}

bool isIWBNamespace(const char* uri)
{
    return std::strcmp(uri, kIWBNamespaceName) == 0 || std::strcmp(uri, kIWBDraftNamespaceName) == 0;
}

bool hasFormatPrefix(const char* name)
{
    return std::strncmp(name, "svg:", 4) == 0 || std::strncmp(name, "iwb:", 4) == 0;
}

// Other spellings of the format's names that files use.
struct NameAlias {
    const char* alias;
    const char* name;
};

constexpr NameAlias kElementAliases[] = {
    {"svg:pageSet", kIWBPagesetElement},
};

// A name without a prefix that is not the namespace declaration's.
bool isPlainName(const char* name)
{
    return !std::strchr(name, ':') && (name[0] != 'x' || std::strcmp(name, "xmlns") != 0);
}

// The current node when its attributes can be read from the node itself: an element of a
// document without a DTD, which could give default values.
xmlNode* attributeElement(IWBReadContext& context)
{
    if (!context.attributeElementKnown) {
        xmlNode* node = xmlTextReaderCurrentNode(context.reader);
        bool plain = node && node->type == XML_ELEMENT_NODE && node->doc && !node->doc->intSubset
                     && !node->doc->extSubset;
        context.attributeElement = plain ? node : nullptr;
        context.attributeElementKnown = true;
    }
    return context.attributeElement;
}

// The value of the current element's attribute `name` that has no namespace, as
// xmlTextReaderGetAttribute gives it, without its per-call name splitting; a value of one
// text is borrowed from the node. Values made of more than one text, default values a DTD
// gives and names with a prefix take libxml2's way.
IWBXmlText attributeInNoNamespace(IWBReadContext& context, const char* name)
{
    xmlNode* node = attributeElement(context);
    if (!node || !isPlainName(name))
        return IWBXmlText::owned(xmlTextReaderGetAttribute(context.reader, xml(name)));
    for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        const char* candidate = text(attribute->name);
        // Most names differ in their first two characters (the first matches, so both have a second).
        if (attribute->ns || candidate[0] != name[0] || candidate[1] != name[1] || std::strcmp(candidate, name) != 0)
            continue;
        xmlNode* value = attribute->children;
        if (!value)
            return IWBXmlText::borrowed(xml(""));
        if (!value->next && (value->type == XML_TEXT_NODE || value->type == XML_CDATA_SECTION_NODE))
            return IWBXmlText::borrowed(value->content);
        return IWBXmlText::owned(xmlTextReaderGetAttribute(context.reader, xml(name)));
    }
    return nullptr;
}

// The namespace of the current node, as xmlTextReaderConstNamespaceUri gives it, without
// interning an element's namespace in the reader's dictionary.
const xmlChar* namespaceUri(IWBReadContext& context)
{
    const xmlNode* node = xmlTextReaderCurrentNode(context.reader);
    if (node && node->type == XML_ELEMENT_NODE)
        return node->ns ? node->ns->href : nullptr;
    return xmlTextReaderConstNamespaceUri(context.reader);
}

// Spells the current node's name as IWBP_NodeName gives it.
void spellNodeName(IWBReadContext& context)
{
    const xmlChar* uri = namespaceUri(context);
    const char* localName = text(xmlTextReaderConstLocalName(context.reader));
    if (uri && localName && std::strcmp(text(uri), kIWBSvgNamespaceName) == 0) {
        context.nodeName.assign("svg:").append(localName);
    } else if (uri && localName && isIWBNamespace(text(uri))) {
        if (std::strcmp(localName, kIWBRootElement) == 0)
            context.nodeName = kIWBRootElement;
        else
            context.nodeName.assign("iwb:").append(localName);
    } else {
        const xmlChar* qualified = xmlTextReaderConstName(context.reader);
        if (!qualified)
            context.nodeName.clear();
        else if (!uri || !localName || hasFormatPrefix(text(qualified)))
            context.nodeName = text(qualified);  // no namespace, or the written prefixes bound to another name
        else
            context.nodeName = std::string("{") + text(uri) + "}" + localName;
    }
    for (const NameAlias& alias : kElementAliases)
        if (context.nodeName == alias.alias)
            context.nodeName = alias.name;
}

}  // namespace

IWBXmlText IWBP_GetAttribute(IWBReadContext& context, const char* name)
{
    constexpr const char* kXLinkPrefix = "xlink:";
    constexpr std::size_t kXLinkPrefixLength = 6;
    if (name[0] != 'x' || std::strncmp(name, kXLinkPrefix, kXLinkPrefixLength) != 0)
        return attributeInNoNamespace(context, name);
    const char* localName = name + kXLinkPrefixLength;
    if (xmlChar* value = xmlTextReaderGetAttributeNs(context.reader, xml(localName), xml(kIWBXLinkNamespaceName)))
        return IWBXmlText::owned(value);
    // A prefix used without its declaration is still taken literally.
    if (xmlChar* value = xmlGetNoNsProp(xmlTextReaderCurrentNode(context.reader), xml(name)))
        return IWBXmlText::owned(value);
    if (std::strcmp(name, kIWBHrefAttribute) == 0)
        return IWBXmlText::owned(xmlTextReaderGetAttribute(context.reader, xml(localName)));
    return nullptr;
}

const char* IWBP_NodeName(IWBReadContext& context)
{
    if (!context.nodeNameKnown) {
        spellNodeName(context);
        context.nodeNameKnown = true;
    }
    return context.nodeName.c_str();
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
    context.nodeNameKnown = false;
    context.attributeElementKnown = false;
    return xmlTextReaderRead(context.reader) == 1 ? 0 : IWBErrorXmlParseFailed;
}

bool IWBP_IsEmptyElement(IWBReadContext& context)
{
    return xmlTextReaderIsEmptyElement(context.reader) == 1;
}

int IWBP_KeywordIndex(const IWBXmlText& value, int table)
{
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

void IWBP_LogSkipped(IWBReadContext& context, const std::string& what)
{
    if (context.skipped.insert(what).second)
        std::fprintf(stderr, "IWB reader: passed over %s\n", what.c_str());
}
