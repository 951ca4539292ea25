#pragma once

#include "iwb/IWBTypes.h"

// Whether a document keeps to the CFF core feature set, and the drawing-order
// positions of elements that decide it for groups.

// 1 when no object of the session leaves the core set, else 0.
int IWB_DocumentCoreFeatureOnly();

// The element's position in its page's drawing order (containers count the
// elements they hold, not themselves); -35 off any page, -10 when a parent does not list
// it, the check code for a handle that is not an element.
int IWBP_GetElementIndex(IWBHandle element);
// The number of plain elements a container holds, counted through nested containers.
int IWBP_GetElementCount(IWBHandle container);
// 1 when the elements of every group occupy consecutive positions.
int IWBP_ValidateZOrder(IWBHandle groups);
// Compares two positions given by pointer (their difference).
int IWBP_ElementIndexComparer(const void* a, const void* b);
