/*
 * Owns a graph's children and data and writes them after the Behaviors node, children first. The
 * default constructor makes both parts; the reading one makes the children alone.
 */
#include "model/QLGraph.h"

#include "model/QLChildren.h"
#include "model/QLData.h"
#include "model/QLElementNodes.h"
#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

QLGraph::QLGraph() : mChildren(std::make_unique<QLChildren>()), mData(std::make_unique<QLData>())
{
}

QLGraph::QLGraph(const xmlChar*, const xmlChar** attributes, int count)
    : mChildren(std::make_unique<QLChildren>())
{
    readAttributes(attributes, count);
}

QLGraph::~QLGraph() = default;

xmlNodePtr QLGraph::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    addBehaviorsNode(node);
    // After reading, mData is null until setDataElement() supplies one; addElementNodes() then
    // leaves the data node out.
    addElementNodes(node, {mChildren.get(), mData.get()});
    return node;
}

void QLGraph::setChildrenElement(QLChildren* children)
{
    replaceHeld(mChildren, children);
}

void QLGraph::setDataElement(QLData* data)
{
    replaceHeld(mData, data);
}
