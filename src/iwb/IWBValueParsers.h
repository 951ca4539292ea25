#pragma once

#include "iwb/IWBTransformList.h"
#include "iwb/IWBTypes.h"

#include <vector>

// Parsers of attribute values that make library objects. Colour and transform texts are
// normalised first (lower-cased, white space removed).

// A new colour from a colour text and an opacity text, either of which may be null:
// "#" with three or six hex digits, "rgb(" with three integers (each optionally "%"), or
// a colour keyword (which the colour keeps as its name). -21 for a malformed "#", "rgb("
// or opacity value, -30 for an unknown keyword.
IWBHandle IWBP_ParseColour(const char* colour, const char* opacity);
// An SVG transform list (IWBTransformList.h) on an element. A list of translations and
// rotations is appended to the element's list (a style group's: to its own); any other
// list is folded into the element's geometry (IWBGeometryTransform.h), and refused (-21)
// on a style group. 0 or -21.
int IWBP_ParseTransformation(IWBHandle element, const char* text);
// Appends translations and rotations to the element's (or style group's) list; -21 for another item.
int IWBP_AppendTransformItems(IWBHandle element, const std::vector<IWBTransformItem>& items);
// Adds the "x,y" pairs of the text, separated by white space; -30 for a malformed pair.
int IWBP_PolylineAddPoint(IWBHandle polyline, const char* text);
// A new float array of the comma-separated numbers; -30 for a missing or malformed one.
IWBHandle IWBP_StrokeGetDashPattern(const char* text);
