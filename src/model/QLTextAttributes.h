/*
 * Declares small attribute classes through two macros. Each use passes the class, the attribute's
 * name in the XML, a starting text and the names of the getter and setter.
 */
#pragma once

// Text formatting attributes of fonts, flow documents, paragraphs, runs and lists.

#include "model/QLAttribute.h"

// Values are given as texts, numbers too: "10" for the size, "5,0,5,0" for the padding.
// QLPagePadding alone uses the plain macro, so do not count on building it from a text as with the
// others.
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLFontFamily, "FontFamily", "Arial", fontFamily, setFontFamily)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLFontSize, "FontSize", "10", fontSize, setFontSize)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLFontStyle, "FontStyle", "Normal", fontStyle, setFontStyle)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLFontWeight, "FontWeight", "Normal", fontWeight, setFontWeight)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLForeground, "Foreground", "#FF000000", foreground, setForeground)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLTextAlignment, "TextAlignment", "Left", textAlignment,
                                   setTextAlignment)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLBaselineAlignment, "BaselineAlignment", "Center",
                                   baselineAlignment, setBaselineAlignment)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLMarkerStyle, "MarkerStyle", "Decimal", markerStyle,
                                   setMarkerStyle)
QL_ATTRIBUTE(QLPagePadding, "PagePadding", "5,0,5,0", pagePadding, setPagePadding)
QL_ATTRIBUTE_WITH_TEXT_CONSTRUCTOR(QLxmllang, "xml:lang", "en-gb", xmllang, setxmllang)
