/*
 * Passes a braced list of elements to addListNodes, which calls createNode() and so needs the full
 * QLElement type included here.
 */
#include "model/QLElementNodes.h"

#include "model/QLElement.h"

void addElementNodes(xmlNodePtr parent, std::initializer_list<QLElement*> children)
{
    addListNodes(parent, children);
}
