#pragma once

#include "iwb/IWBTypes.h"

// Text styles (alignment, decoration, font, colours, list style) applied to a
// character range or to the whole text, and list styles.

// Applies a style to characters start..end (exclusive) or, with -1 and -1, to the
// whole text, whose foreground then also becomes the element's colour. A range
// becomes a style property. Zero handles mean not set.
int IWB_TextSetStyle(IWBHandle text, std::int32_t start, std::int32_t end, IWBHandle font, IWBHandle foreground,
                     IWBHandle background, IWBHandle highlight, int alignment, int decoration, IWBHandle listStyle);
// The reader's form: with the range's identifier (or 0) and its order (-100: its
// 1-based position among the text's properties).
int IWBP_TextSetStyle(IWBHandle text, IWBHandle identifier, std::int32_t start, std::int32_t end, IWBHandle font,
                      IWBHandle foreground, IWBHandle background, IWBHandle highlight, int alignment, int decoration,
                      IWBHandle listStyle, std::int32_t order);
IWBHandle IWB_TextGetStyle(IWBHandle text);

int IWB_TextStyleGetAlignment(IWBHandle style);
int IWB_TextStyleGetDecoration(IWBHandle style);
IWBHandle IWB_TextStyleGetFont(IWBHandle style);
IWBHandle IWB_TextStyleGetForegroundColour(IWBHandle style);
IWBHandle IWB_TextStyleGetBackgroundColour(IWBHandle style);
IWBHandle IWB_TextStyleGetHighlightColour(IWBHandle style);
IWBHandle IWB_TextGetTextListStyle(IWBHandle style);

IWBHandle IWB_TextListStyleCreate(int listType, int markerStyle, IWBHandle colour);
int IWB_TextListStyleGetType(IWBHandle listStyle);
int IWB_TextListStyleGetStyleType(IWBHandle listStyle);
IWBHandle IWB_TextListStyleGetColour(IWBHandle listStyle);

// Sets the foreground of the style held in `style`, creating an empty style first when there is none.
int IWBP_TextStyleSetForeground(IWBHandle& style, IWBHandle colour);
