#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <functional>

// A content tree's pages are written and given their document on several threads:
// the children of its wide element, an element with many children near the top.
inline constexpr std::size_t kWideElementChildren = 16;

// The first element among the root and its children with at least kWideElementChildren
// children; null when there is none.
xmlNode* wideElement(xmlNode* root);

// Calls work once for each child of the element, on several threads at once.
void forEachChildConcurrently(xmlNode* element, const std::function<void(xmlNode*)>& work);
