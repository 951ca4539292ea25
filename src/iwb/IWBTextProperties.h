#pragma once

#include "iwb/IWBTypes.h"

// Properties of a text: styled ranges, link ranges and line breaks. Indices count
// UTF-8 characters; a range's end is exclusive.

// Adds a link range; 0 <= start <= end <= the text's length (no whole-text link).
int IWB_TextSetLink(IWBHandle text, std::int32_t start, std::int32_t end, IWBHandle target, int linkType);
// The reader's form, with the range's identifier (or 0) and its order (-100: automatic).
int IWBP_TextSetLink(IWBHandle text, IWBHandle identifier, std::int32_t start, std::int32_t end, IWBHandle target,
                     int linkType, std::int32_t order);
IWBHandle IWB_TextLinkGetURL(IWBHandle textLink);
int IWB_TextLinkGetType(IWBHandle textLink);

// Only text areas take line breaks (a text box gives -14).
int IWB_TextAreaAddLineBreak(IWBHandle textArea, std::int32_t index);

IWBHandle IWB_TextGetProperties(IWBHandle text);
int IWB_TextGetPropertyType(IWBHandle property);
int IWB_TextPropertyGetStart(IWBHandle property);
// The end index (exclusive), not the length.
int IWB_TextPropertyGetLength(IWBHandle property);
IWBHandle IWB_TextGetPropertyReference(IWBHandle property);

// Orders two property handles (given by pointer): start ascending, then end
// descending (an enclosing range first), then order ascending.
int IWBP_PropertyComparer(const void* a, const void* b);

// Appends a new property to the text; `order` -100 gives its 1-based position.
int IWBP_TextPropertyAppend(IWBHandle& properties, std::int32_t kind, std::int32_t start, std::int32_t end,
                            IWBHandle reference, IWBHandle identifier, std::int32_t order);
// 0 when 0 <= start <= end <= the text's character length, else -8.
int IWBP_TextCheckRange(IWBHandle string, std::int32_t start, std::int32_t end);
