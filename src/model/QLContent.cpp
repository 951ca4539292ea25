/*
 * Turns a held flow document into text inside a CDATA section. createNode asks
 * serializedFlowDocument for the text, which builds a temporary XML document around the flow
 * document's node, dumps it and cuts off the declaration.
 */
#include "model/QLContent.h"

#include "model/QLFlowDocument.h"
#include "model/QLXmlNodes.h"
#include "model/QLXmlOwners.h"

QLContent::QLContent() = default;

QLContent::~QLContent() = default;

void QLContent::setFlowDocument(QLFlowDocument* flowDocument)
{
    mFlowDocument.hold(flowDocument);
}

std::string QLContent::serializedFlowDocument(QLFlowDocument& flowDocument)
{
    QLXmlDocumentOwner document(
        xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    // Duplicated with libxml2's allocator because the document frees its encoding string along
    // with itself.
    document->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("utf-8"));
    // The document takes over the new node, so both are freed together on every return below.
    xmlDocSetRootElement(document.get(), flowDocument.createNode());

    xmlChar* dumped = nullptr;
    int size = 0;
    xmlDocDumpFormatMemory(document.get(), &dumped, &size, 1);
    QLXmlTextOwner memory(dumped);
    if (!memory || size <= 0)
        return {};
    std::string text(reinterpret_cast<const char*>(memory.get()), std::size_t(size));
    // Everything after the XML declaration.
    std::size_t declarationEnd = text.find('>');
    // The declaration's closing bracket is the first '>' in the dump, so '<?xml ...?>', a line
    // break and '<a/>' leave the line break and '<a/>'.
    return declarationEnd == std::string::npos ? std::string() : text.substr(declarationEnd + 1);
}

xmlNodePtr QLContent::createNode()
{
    xmlNodePtr node = createElementNode(name());
    if (!mFlowDocument)
        return node;
    std::string text = serializedFlowDocument(*mFlowDocument);
    // libxml2 copies the bytes into the block, so the local string may go afterwards.
    addChildNode(node, xmlNewCDataBlock(nullptr, reinterpret_cast<const xmlChar*>(text.data()),
                                        int(text.size())));
    return node;
}
