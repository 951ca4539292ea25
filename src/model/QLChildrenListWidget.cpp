/*
 * Builds the child nodes shared by widgets that name their labels, writing the inherited Behaviors
 * group before the owned Children list.
 */
#include "model/QLChildrenListWidget.h"

#include "model/QLElementNodes.h"
#include "model/QLXmlNodes.h"

QLChildrenListWidget::QLChildrenListWidget() = default;

QLChildrenListWidget::~QLChildrenListWidget() = default;

void QLChildrenListWidget::addBehaviorsAndChildrenNodes(xmlNodePtr node) const
{
    addBehaviorsNode(node);
    addListNodes(node, mChildren);
}
