#pragma once

#include "iwb/IWBSaveContext.h"

// Identifiers as they are written, generated where an element or a text range has none.

// Writes the element's identifier under `name` ("id" or "ref"). An element without one
// first gets "id<n>" with the next counter value whose text is not yet an identifier.
void IWBP_IDWrite(IWBHandle element, std::string_view name, IWBSaveContext& context);
// The same for a text property, which gets "styleid<n>" (not checked against others).
void IWBP_TextPropertyIDWrite(IWBHandle property, std::string_view name, IWBSaveContext& context);

// The "xlink:href" text of a link target: "#" goes before an identifier of the document
// unless the link is external (type 2) or the text already begins with "#".
std::string IWBP_LinkTargetText(IWBHandle target, int linkType);
