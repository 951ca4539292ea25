/*
 * Turns nodes into text and text into objects for the model tests. parseStartTags passes libxml2's
 * start-tag events to a handler, and readProbe uses the first of them to build a ProbeElement.
 */
#include "ModelTestSupport.h"

#include "model/QLColor.h"
#include "model/QLXmlNodes.h"

#include <libxml/parser.h>

#include <cstring>

namespace modeltest {

std::string serialize(xmlNodePtr node)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, nullptr, node, 0, 0);
    // Copies the text out first, since freeing the buffer also frees its content.
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                     std::size_t(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    xmlFreeNode(node);
    return text;
}

namespace {
void startElement(void* context, const xmlChar* localName, const xmlChar*, const xmlChar*, int,
                  const xmlChar**, int count, int, const xmlChar** attributes)
{
    (*static_cast<const StartTagHandler*>(context))(localName, attributes, count);
}
}  // namespace

bool parseStartTags(const std::string& xml, const StartTagHandler& onStartTag)
{
    // Only the SAX2 start-tag callback: the defaults would take the user data for the parser.
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    // Without this mark libxml2 treats the handler as SAX1 and does not call startElementNs.
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = startElement;
    return xmlSAXUserParseMemory(&handler, const_cast<StartTagHandler*>(&onStartTag), xml.data(),
                                 int(xml.size())) == 0;
}

ProbeElement::ProbeElement() : mFill(std::make_unique<QLFill>())
{
}

// Runs the default constructor first, so mFill exists before readAttributes fills it.
ProbeElement::ProbeElement(const xmlChar*, const xmlChar** attributes, int count)
    : ProbeElement()
{
    readAttributes(attributes, count, {mFill.get()});
}

// Defined here because destroying the unique_ptr needs the complete QLFill, which the header only
// declares.
ProbeElement::~ProbeElement() = default;

xmlNodePtr ProbeElement::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    writeAttribute(node, mFill.get());
    return node;
}

std::string ProbeElement::fill() const
{
    return mFill->color();
}

std::unique_ptr<ProbeElement> readProbe(const std::string& xml)
{
    std::unique_ptr<ProbeElement> element;
    parseStartTags(xml, [&](const xmlChar* localName, const xmlChar** attributes, int count) {
        // Later tags are ignored, and the parse result is not looked at: text that breaks after
        // its first tag still gives an element.
        if (!element)
            element = std::make_unique<ProbeElement>(localName, attributes, count);
    });
    return element;
}

}  // namespace modeltest
