#include "model/QLElementNodes.h"

#include "model/QLElement.h"
#include "model/QLXmlNodes.h"

void addElementNodes(xmlNodePtr parent, std::initializer_list<QLElement*> children)
{
    for (QLElement* child : children) {
        if (child)
            addChildNode(parent, child->createNode());
    }
}
