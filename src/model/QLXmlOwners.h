/*
 * Each owner pairs a unique_ptr with the libxml2 function that releases its kind of handle, so
 * early returns free it too.
 */
#pragma once

// Owners of libxml2 handles.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

struct QLXmlDocumentFree {
    void operator()(xmlDoc* tree) const { xmlFreeDoc(tree); }
};
using QLXmlDocumentOwner = std::unique_ptr<xmlDoc, QLXmlDocumentFree>;

// Frees the context but not the document parsed into its myDoc, which needs an owner of its own.
struct QLXmlParserContextFree {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
using QLXmlParserContextOwner = std::unique_ptr<xmlParserCtxt, QLXmlParserContextFree>;

struct QLXmlTextFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};
using QLXmlTextOwner = std::unique_ptr<xmlChar, QLXmlTextFree>;
