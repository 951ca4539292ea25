#pragma once

#include "iwb/IWBTransformList.h"
#include "iwb/IWBTypes.h"

#include <vector>

// Parsers of attribute values that make library objects. Colour and transform texts are
// normalised first (lower-cased, white space removed).

// A new colour from a colour text (IWBColourText.h) and an opacity text, either of which
// may be null. A keyword colour keeps its keyword as its name; an alpha in the colour text
// and an opacity multiply. -21 for a malformed colour or opacity value, -30 for an unknown
// keyword.
IWBHandle IWBP_ParseColour(const char* colour, const char* opacity);
// An SVG transform list (IWBTransformList.h) on an element. A list of translations and
// rotations is appended to the element's list (a style group's: to its own); any other
// list is folded into the element's geometry (IWBGeometryTransform.h), and refused (-21)
// on a style group. 0 or -21.
int IWBP_ParseTransformation(IWBHandle element, const char* text);
// Appends translations and rotations to the element's (or style group's) list; -21 for another item.
int IWBP_AppendTransformItems(IWBHandle element, const std::vector<IWBTransformItem>& items);
// Adds the points of an SVG points list: x and y numbers in turn, separated by white
// space and/or commas; -30 for anything else or an odd count.
// Whether a points text that parts its numbers by white space holds at most one pair
// (x and y) between blanks: "1,5,2,5 3,5,4,5" is decimal commas, not four points.
bool IWBP_PointsArePairs(const char* text);
int IWBP_PolylineAddPoint(IWBHandle polyline, const char* text);
// A new float array of an SVG dash list (numbers separated by commas and/or white space),
// 0 for "none"; -30 for a missing or malformed value.
IWBHandle IWBP_StrokeGetDashPattern(const char* text);
