#include "model/QLXmlNodes.h"

#include "model/QLAttribute.h"

namespace {
const xmlChar* xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}
}  // namespace

xmlNodePtr createElementNode(const std::string& name)
{
    return xmlNewNode(nullptr, xml(name));
}

xmlNodePtr createTextElement(const std::string& name, const std::string& text)
{
    xmlNodePtr node = createElementNode(name);
    addTextNode(node, text);
    return node;
}

void addTextNode(xmlNodePtr parent, const std::string& text)
{
    addChildNode(parent, xmlNewText(xml(text)));
}

void writeAttribute(xmlNodePtr node, const QLAttribute* attribute)
{
    if (attribute)
        writeAttribute(node, attribute->name(), attribute->text());
}

void writeAttributes(xmlNodePtr node, std::initializer_list<const QLAttribute*> attributes)
{
    for (const QLAttribute* attribute : attributes)
        writeAttribute(node, attribute);
}

void writeAttribute(xmlNodePtr node, const std::string& name, const std::string& value)
{
    // xmlSetProp keeps the text as it is; the serialiser escapes it.
    if (node)
        xmlSetProp(node, xml(name), xml(value));
}

void addChildNode(xmlNodePtr parent, xmlNodePtr child)
{
    if (!parent || !child)
        return;
    if (!xmlAddChild(parent, child))
        xmlFreeNode(child);
}
