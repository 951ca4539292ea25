#pragma once

#include "model/QLXmlNodes.h"

#include <libxml/tree.h>

#include <initializer_list>

class QLElement;

// Appends the node of each child, in order, to `parent`; absent children are left out.
void addElementNodes(xmlNodePtr parent, std::initializer_list<QLElement*> children);

// The same over a list of any model objects, in list order.
template <typename List>
void addListNodes(xmlNodePtr parent, const List& children)
{
    for (auto* child : children) {
        if (child)
            addChildNode(parent, child->createNode());
    }
}
