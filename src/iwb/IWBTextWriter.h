#pragma once

#include "iwb/IWBSaveContext.h"

#include <cstddef>
#include <vector>

// The content of text elements: runs of characters as CDATA sections, nested in the
// elements of the text's properties, and the range records of the extension pass.

// One CDATA section with `count` bytes from `offset`; nothing for a count of 0 or less.
void IWBP_WriteString(IWBSaveContext& context, const char* text, std::ptrdiff_t offset, std::ptrdiff_t count);
// The text cut at the boundaries of its (sorted) properties, each property an element
// around the runs it covers. `offsets`: the byte offset of every character, then the byte length.
void IWBP_TextPropertyWrite(IWBSaveContext& context, const char* text, IWBHandle properties,
                            const std::vector<std::size_t>& offsets);
// The "iwb:tspan" and "iwb:link" records of a text's ranges.
void IWBP_TextPropertyCommonWrite(IWBHandle text, IWBSaveContext& context);
