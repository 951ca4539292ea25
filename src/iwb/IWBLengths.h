#pragma once

#include <cstddef>

// SVG lengths: a number followed by nothing or "px" (user units), an absolute unit
// ("pt", "pc", "mm", "cm", "in", at 96 user units to the inch, as CSS has it), or "%" of a
// reference length. Units match in any letter case; white space is ignored.

// 0, or -30 for anything else (a percentage where `percentBase` is negative included).
int IWBP_ParseLength(const char* text, double percentBase, float* out);

// A number with an absolute unit converted and any other trailing text ignored (font
// sizes and stroke widths); 0 when no number stands at the start.
float IWBP_LeadingLength(const char* text);

// The reference length of a percentage in an attribute: the view box's width for
// horizontal lengths, its height for vertical ones, its normalised diagonal for "r"; -1
// for an attribute that takes no percentage.
double IWBP_PercentBaseOf(const char* attribute, double viewWidth, double viewHeight);
