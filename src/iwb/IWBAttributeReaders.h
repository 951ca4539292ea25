#pragma once

#include "iwb/IWBReadContext.h"

#include <initializer_list>

// Readers of the attributes that elements share. Each reads the current element's attributes.

// With a unit (kIWBLengthUnit), an SVG length in any unit (IWBLengths.h), a percentage
// taken of the view box along the attribute's axis; without one, a plain number. 1 when
// read while the running result is still 0; otherwise 0, with -29 (a required attribute
// is missing) or -30 (a malformed value or an unknown unit) put into the running result.
int IWBP_GetValidatedValue(IWBReadContext& context, const char* name, const char* unit, float* out, bool optional,
                           int& result);
// Required lengths in "px", one after another; stops at the first that is not read.
// 0, -29 or -30.
int IWBP_ReadLengths(IWBReadContext& context, std::initializer_list<const char*> names, float* values);

// "id" (absent: 0; a text already used: -24).
int IWBP_ElementSetIdentifier(IWBHandle element, IWBReadContext& context);
// "transform": translations and rotations join the element's list; other transforms,
// and any inside a style group whose own transform was not kept as a list, are folded
// into the element's geometry. A style group that cannot keep its transform passes it
// on to its children through the context. 0 or -21.
int IWBP_ElementSetTransform(IWBHandle element, IWBReadContext& context);
// "fill" and "fill-opacity" of an element or a style group; a text's becomes its foreground too.
int IWBP_ElementSetColour(IWBHandle element, IWBReadContext& context);
// The stroke attributes of a shape or a style group. A stroke colour that does not parse
// leaves the element without a stroke and is not an error.
int IWBP_ElementSetStroke(IWBHandle element, IWBReadContext& context);
// A new font, 0 when no font attribute is present, or -21.
IWBHandle IWBP_ParseFont(IWBReadContext& context);
// The table index of "text-align" / "text-decoration": 0 when absent, -1 when unknown.
int IWBP_ParseTextAlign(IWBReadContext& context);
int IWBP_ParseTextDecoration(IWBReadContext& context);
// "background-fill", "highlight-fill" and, `withList`, the list style of a text style.
// A colour that does not parse leaves its field unset.
int IWBP_ElementTextStyleRead(IWBReadContext& context, IWBHandle textStyle, bool withList);

// Places a new element in the container (at top level: the last page, or a new one) and
// reads its common attributes by kind: "id", "transform", fill and stroke.
int IWBP_ElementReadEx(IWBHandle element, IWBReadContext& context, IWBHandle container);

// A polyline whose closed flag is not 1 / is 1.
bool IWBP_IsPolyline(IWBHandle element);
bool IWBP_IsPolygon(IWBHandle element);
