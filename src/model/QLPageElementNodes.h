#pragma once

#include "model/QLList.h"

#include <libxml/tree.h>

class QLElement;

// Appends, in list order, the node of each element of `elements` that a page or a group writes
// among its objects ("Group", the shapes, lines, drawings, media, text, cards and maths widgets);
// an element of any other name stays in the model but is left out, as are absent entries.
void addPageElementNodes(xmlNodePtr parent, const QLList<QLElement*>& elements);
