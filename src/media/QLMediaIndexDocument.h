#pragma once

// Reading and saving a media index file as a libxml2 tree.

#include "model/QLXmlOwners.h"

#include <optional>
#include <string>

namespace QLMediaIndexDocument {

// The parsed file: no network, no DTD loading, entities left as references. Null when the
// file is missing (nothing logged) or does not parse, or has no root element (logged).
QLXmlDocumentOwner read(const std::string& path);
// Whether a file exists at the path.
bool exists(const std::string& path);
// A new document, version "1.0", whose root is "Resources".
QLXmlDocumentOwner create();
// Declares "utf-8" when asked, writes the document to a file beside the path and renames
// it over the path, so that a failed save leaves the old file; false on failure (logged).
bool save(xmlDoc* document, const std::string& path, bool declareUtf8);

// The attribute's text; entity references in it are left out, never expanded. Nothing
// when the element has no such attribute.
std::optional<std::string> attributeText(const xmlNode* element, const std::string& name);
// The text below the node: its text and CDATA pieces, entity references left out.
std::string contentText(const xmlNode* node);

}  // namespace QLMediaIndexDocument
