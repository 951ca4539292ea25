/*
 * Finds an element with many children at the root or one level below it, and runs work on an
 * element's children in parallel.
 */
#include "fileformat/QLWideElement.h"

#include "model/QLConcurrentIndices.h"

#include <vector>

namespace {

bool isWide(const xmlNode* node)
{
    if (node->type != XML_ELEMENT_NODE)
        return false;
    std::size_t count = 0;
    // Child nodes of every type count, text included, and counting stops at 16 however long the
    // list is.
    for (const xmlNode* child = node->children; child && count < kWideElementChildren; child = child->next)
        ++count;
    return count == kWideElementChildren;
}

}  // namespace

xmlNode* wideElement(xmlNode* root)
{
    if (!root || isWide(root))
        return root;
    for (xmlNode* child = root->children; child; child = child->next)
        if (isWide(child))
            return child;
    return nullptr;
}

void forEachChildConcurrently(xmlNode* element, const std::function<void(xmlNode*)>& work)
{
    // Siblings are a linked list, so they are gathered first to be reached by index; work runs
    // only after the walk has ended.
    std::vector<xmlNode*> children;
    for (xmlNode* child = element->children; child; child = child->next)
        children.push_back(child);
    forEachIndexConcurrently(children.size(), [&](std::size_t index) { work(children[index]); });
}
