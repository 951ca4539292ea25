#pragma once

#include <libxml/tree.h>

#include <initializer_list>

class QLElement;

// Appends the node of each child, in order, to `parent`; absent children are left out.
void addElementNodes(xmlNodePtr parent, std::initializer_list<QLElement*> children);
