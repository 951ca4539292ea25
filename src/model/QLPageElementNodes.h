#pragma once

#include "model/QLList.h"

#include <libxml/tree.h>

#include <string>

class QLElement;

// True for the 25 element names that a page or a group writes among its objects ("Group",
// the shapes, lines, drawings, media, text, cards and maths widgets). An element of any other
// name stays in the model but is left out of the page's or group's node.
bool isWrittenPageElementName(const std::string& name);

// Appends, in list order, the node of each element of `elements` that a page writes; absent
// entries are left out.
void addPageElementNodes(xmlNodePtr parent, const QLList<QLElement*>& elements);
