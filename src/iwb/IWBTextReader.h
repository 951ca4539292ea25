#pragma once

#include "iwb/IWBReadContext.h"

// The content and the whole-text style of text elements.

// The font, "text-align" and "text-decoration" of a text element become its whole-text
// style (with the element's fill as foreground) when any is given; the first negative
// of the three is the result.
int IWBP_TextAreaSetCommonAttributes(IWBReadContext& context, IWBHandle text);
// Reads the content of the current (non-empty) element into the text up to its end tag:
// text and CDATA are appended, "svg:tbreak" adds a line break, "svg:tspan" a style range
// and "svg:a" a link range, each numbered from `order` on in the order of their start tags.
int IWBP_TextAreaStyleRead(IWBReadContext& context, IWBHandle text, int& order);
