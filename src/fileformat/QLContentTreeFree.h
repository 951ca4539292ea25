#pragma once

#include <libxml/tree.h>

// Frees a content.xml tree as xmlFreeDoc does; the children of a wide element near the top
// (the pages) are freed on several threads.
void freeContentTree(xmlDoc* tree);
