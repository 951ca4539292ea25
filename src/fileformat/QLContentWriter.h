#pragma once

#include <libxml/tree.h>

#include <string>

// Writes a content.xml tree byte for byte as libxml2's formatted save does, built as one
// text and written at once instead of through libxml2's output buffers; the pages of a
// wide tree are formatted on several threads.
// A tree this writer does not know (another encoding than UTF-8, namespaces, nodes other
// than elements, text and CDATA) is saved by libxml2 itself.
// False unless the whole file was written.
bool writeContentTree(xmlDoc* tree, const std::string& path);

// The text writeContentTree writes; false for a tree it leaves to libxml2.
bool formattedContentText(const xmlDoc* tree, std::string& text);
