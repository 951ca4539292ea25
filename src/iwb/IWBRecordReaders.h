#pragma once

#include "iwb/IWBReadContext.h"

// Readers of the extension records, which refer to elements and text ranges by "ref".

// "iwb:element": the element's handle, or an error (-29 without "ref", -17 for an unknown
// identifier, -21 for a keyword outside its table).
IWBHandle IWBP_ElementRead(IWBReadContext& context);
// "iwb:group": its "iwb:element" records tied into a group of their page; -36 for fewer than two.
int IWBP_GroupRead(IWBReadContext& context);
// "iwb:link": the link type of an element link or of a link range.
int IWBP_LinkTypeRead(IWBReadContext& context);
// "iwb:tspan": the background, highlight and list style of a style range.
int IWBP_TspanRead(IWBReadContext& context);
// "iwb:meta": one metadata entry; -21 without "name" or "content".
int IWBP_MetadataRead(IWBReadContext& context);
// The "background" role of a rectangle or an image.
int IWBP_PageSetBackground(IWBReadContext& context, IWBHandle element);
