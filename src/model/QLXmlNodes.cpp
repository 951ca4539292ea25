#include "model/QLXmlNodes.h"

#include "model/QLAttribute.h"

#include <libxml/parserInternals.h>

#include <cstring>

namespace {

const xmlChar* xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// Text shorter than this is kept inside the text node, over the fields only an element
// uses, as libxml2's compact parse keeps it; libxml2 frees and edits such nodes knowingly.
constexpr std::size_t kInlineTextBytes = 2 * sizeof(void*);

xmlChar* copyOf(const std::string& text)
{
    auto* copy = static_cast<xmlChar*>(xmlMalloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// xmlNewText without measuring the text again, and without a copy of a short one.
xmlNodePtr newTextNode(const std::string& text)
{
    auto* node = static_cast<xmlNodePtr>(xmlMalloc(sizeof(xmlNode)));
    if (!node)
        return nullptr;
    std::memset(node, 0, sizeof(xmlNode));
    node->type = XML_TEXT_NODE;
    node->name = xmlStringText;
    if (text.size() < kInlineTextBytes) {
        node->content = reinterpret_cast<xmlChar*>(&node->properties);
        std::memcpy(node->content, text.c_str(), text.size() + 1);
    } else if (!(node->content = copyOf(text))) {
        xmlFree(node);
        return nullptr;
    }
    return node;
}

// Gives `attribute` the single text child `value`, as xmlSetProp does.
bool setValue(xmlAttrPtr attribute, const std::string& value)
{
    xmlNodePtr text = newTextNode(value);
    if (!text)
        return false;
    if (attribute->children)
        xmlFreeNodeList(attribute->children);
    text->parent = reinterpret_cast<xmlNodePtr>(attribute);
    attribute->children = attribute->last = text;
    return true;
}

xmlAttrPtr newAttribute(xmlNodePtr node, const std::string& name)
{
    auto* attribute = static_cast<xmlAttrPtr>(xmlMalloc(sizeof(xmlAttr)));
    if (!attribute)
        return nullptr;
    std::memset(attribute, 0, sizeof(xmlAttr));
    attribute->type = XML_ATTRIBUTE_NODE;
    attribute->parent = node;
    if (!(attribute->name = copyOf(name))) {
        xmlFree(attribute);
        return nullptr;
    }
    return attribute;
}

// xmlSetProp for a plain name on an element outside a document: the attribute of that name
// gets the value, or a new one is added last. One walk finds both.
void setPlainAttribute(xmlNodePtr node, const std::string& name, const std::string& value)
{
    xmlAttrPtr last = nullptr;
    for (xmlAttrPtr attribute = node->properties; attribute; attribute = attribute->next) {
        if (attribute->ns == nullptr && attribute->name[0] == name[0]
            && std::strcmp(reinterpret_cast<const char*>(attribute->name), name.c_str()) == 0) {
            setValue(attribute, value);
            return;
        }
        last = attribute;
    }
    xmlAttrPtr attribute = newAttribute(node, name);
    if (!attribute)
        return;
    if (!setValue(attribute, value)) {
        xmlFreeProp(attribute);
        return;
    }
    if (last) {
        last->next = attribute;
        attribute->prev = last;
    } else {
        node->properties = attribute;
    }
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
    if (parent)
        addChildNode(parent, newTextNode(text));
}

void writeAttribute(xmlNodePtr node, const QLAttribute* attribute)
{
    if (attribute)
        writeAttribute(node, attribute->xmlName(), attribute->text());
}

void writeAttributes(xmlNodePtr node, std::initializer_list<const QLAttribute*> attributes)
{
    for (const QLAttribute* attribute : attributes)
        writeAttribute(node, attribute);
}

void writeAttribute(xmlNodePtr node, const std::string& name, const std::string& value)
{
    if (!node)
        return;
    // The text is kept as it is; the serialiser escapes it. A prefixed name, a node of a
    // document (its dictionary, its IDs) or another kind of node is left to xmlSetProp.
    if (node->type == XML_ELEMENT_NODE && node->doc == nullptr && !name.empty()
        && name.find(':') == std::string::npos)
        setPlainAttribute(node, name, value);
    else
        xmlSetProp(node, xml(name), xml(value));
}

void addChildNode(xmlNodePtr parent, xmlNodePtr child)
{
    if (!parent || !child)
        return;
    if (!xmlAddChild(parent, child))
        xmlFreeNode(child);
}
