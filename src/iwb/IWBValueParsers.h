#pragma once

#include "iwb/IWBTypes.h"

// Parsers of attribute values that make library objects. Colour and transform texts are
// normalised first (lower-cased, white space removed).

// A new colour from a colour text and an opacity text, either of which may be null:
// "#" with three or six hex digits, "rgb(" with three integers (each optionally "%"), or
// a colour keyword (which the colour keeps as its name). -21 for a malformed "#", "rgb("
// or opacity value, -30 for an unknown keyword.
IWBHandle IWBP_ParseColour(const char* colour, const char* opacity);
// Appends the "translate(dx,dy)" and "rotate(a[,cx,cy])" items of the text to the element
// (a style group: to its own list). 0 or -21.
int IWBP_ParseTransformation(IWBHandle element, const char* text);
// Adds the "x,y" pairs of the text, separated by white space; -30 for a malformed pair.
int IWBP_PolylineAddPoint(IWBHandle polyline, const char* text);
// A new float array of the comma-separated numbers; -30 for a missing or malformed one.
IWBHandle IWBP_StrokeGetDashPattern(const char* text);
