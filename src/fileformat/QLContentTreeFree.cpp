#include "fileformat/QLContentTreeFree.h"

#include "fileformat/QLWideElement.h"

void freeContentTree(xmlDoc* tree)
{
    if (!tree)
        return;
    // Freeing an attribute that is an ID or a reference edits the document's tables.
    xmlNode* wide = tree->ids == nullptr && tree->refs == nullptr ? wideElement(xmlDocGetRootElement(tree)) : nullptr;
    if (wide) {
        // xmlFreeNode leaves a node's siblings and parent alone.
        forEachChildConcurrently(wide, &xmlFreeNode);
        wide->children = wide->last = nullptr;
    }
    xmlFreeDoc(tree);
}
