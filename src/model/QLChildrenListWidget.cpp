#include "model/QLChildrenListWidget.h"

#include "model/QLXmlNodes.h"

QLChildrenListWidget::QLChildrenListWidget() = default;

QLChildrenListWidget::~QLChildrenListWidget() = default;

void QLChildrenListWidget::addBehaviorsAndChildrenNodes(xmlNodePtr node) const
{
    addBehaviorsNode(node);
    for (QLChildren* children : mChildren)
        addChildNode(node, children->createNode());
}
