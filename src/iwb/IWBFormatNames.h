/*
 * Holds the element names, attribute names, namespaces and length unit of the content XML as
 * compile-time strings. Apart from the root, elements are spelt with an "iwb:" or "svg:" prefix,
 * while the attributes, apart from the XLink one, have none. XML names are case-sensitive, so a
 * changed letter here changes both what is written and what is recognised on reading.
 */
#pragma once

// Names of the content XML, shared by the reader and the writer. The writer uses the
// prefixes shown; the reader matches names by namespace and local name.

// The IWB CFF 1.0 namespace. A macro as well, so that the "requiredExtension" values can
// be spelt from it.
#define IWB_CFF_NAMESPACE_NAME "http://www.imsglobal.org/xsd/iwb_v1p0"
// Taken from the macro so that both spellings stay equal; adjacent string literals can be joined
// with the macro but not with this pointer.
inline constexpr const char* kIWBNamespaceName = IWB_CFF_NAMESPACE_NAME;
// The draft's namespace, still read.
inline constexpr const char* kIWBDraftNamespaceName = "http://www.becta.org.uk/iwb";
inline constexpr const char* kIWBSvgNamespaceName = "http://www.w3.org/2000/svg";
inline constexpr const char* kIWBXLinkNamespaceName = "http://www.w3.org/1999/xlink";

// Elements.
inline constexpr const char* kIWBRootElement = "iwb";
inline constexpr const char* kIWBMetaElement = "iwb:meta";
// An extension record stands apart from the SVG element it describes and names it through "ref".
inline constexpr const char* kIWBElementRecord = "iwb:element";
// Encloses the records of a group's elements; a group with a single element gets none.
inline constexpr const char* kIWBGroupRecord = "iwb:group";
inline constexpr const char* kIWBLinkRecord = "iwb:link";
// The extension counterpart of "svg:tspan"; the two differ in the prefix alone, so the namespace
// has to be part of any match.
inline constexpr const char* kIWBTspanRecord = "iwb:tspan";
inline constexpr const char* kIWBSvgElement = "svg:svg";
inline constexpr const char* kIWBPagesetElement = "svg:pageset";
inline constexpr const char* kIWBPageElement = "svg:page";
inline constexpr const char* kIWBRectElement = "svg:rect";
inline constexpr const char* kIWBCircleElement = "svg:circle";
inline constexpr const char* kIWBEllipseElement = "svg:ellipse";
inline constexpr const char* kIWBLineElement = "svg:line";
inline constexpr const char* kIWBPolylineElement = "svg:polyline";
// A polygon closes itself from the last point to the first; a polyline stays open.
inline constexpr const char* kIWBPolygonElement = "svg:polygon";
inline constexpr const char* kIWBPathElement = "svg:path";
inline constexpr const char* kIWBImageElement = "svg:image";
inline constexpr const char* kIWBVideoElement = "svg:video";
// All lower case, unlike the "textArea" of SVG Tiny 1.2, so the two do not match as XML names.
inline constexpr const char* kIWBTextAreaElement = "svg:textarea";
inline constexpr const char* kIWBTextBoxElement = "svg:text";
inline constexpr const char* kIWBSwitchElement = "svg:switch";
inline constexpr const char* kIWBLinkElement = "svg:a";
// SVG's plain group, distinct from "iwb:group", which holds extension records.
inline constexpr const char* kIWBStyleGroupElement = "svg:g";
inline constexpr const char* kIWBTspanElement = "svg:tspan";
inline constexpr const char* kIWBTbreakElement = "svg:tbreak";
// Descriptive SVG elements, passed over wherever they stand.
inline constexpr const char* kIWBDescriptiveElements[] = {"svg:title", "svg:desc", "svg:metadata"};

// Attributes.
inline constexpr const char* kIWBVersionAttribute = "version";
inline constexpr const char* kIWBIdAttribute = "id";
inline constexpr const char* kIWBRefAttribute = "ref";
inline constexpr const char* kIWBHrefAttribute = "xlink:href";
inline constexpr const char* kIWBViewboxAttribute = "viewbox";
inline constexpr const char* kIWBSvgViewBoxAttribute = "viewBox";  // SVG's spelling, read first
inline constexpr const char* kIWBXAttribute = "x";
inline constexpr const char* kIWBYAttribute = "y";
inline constexpr const char* kIWBWidthAttribute = "width";
inline constexpr const char* kIWBHeightAttribute = "height";
inline constexpr const char* kIWBCxAttribute = "cx";
inline constexpr const char* kIWBCyAttribute = "cy";
// The radius of a circle. An ellipse has "rx" and "ry" instead, and on a rectangle those two round
// the corners.
inline constexpr const char* kIWBRAttribute = "r";
inline constexpr const char* kIWBRxAttribute = "rx";
inline constexpr const char* kIWBRyAttribute = "ry";
inline constexpr const char* kIWBX1Attribute = "x1";
inline constexpr const char* kIWBY1Attribute = "y1";
inline constexpr const char* kIWBX2Attribute = "x2";
inline constexpr const char* kIWBY2Attribute = "y2";
// x and y values alternate, so "0,0 10,5" is two points.
inline constexpr const char* kIWBPointsAttribute = "points";
inline constexpr const char* kIWBPathDataAttribute = "d";
inline constexpr const char* kIWBTransformAttribute = "transform";
inline constexpr const char* kIWBFillAttribute = "fill";
inline constexpr const char* kIWBFillOpacityAttribute = "fill-opacity";
inline constexpr const char* kIWBStrokeAttribute = "stroke";
inline constexpr const char* kIWBStrokeOpacityAttribute = "stroke-opacity";
inline constexpr const char* kIWBStrokeWidthAttribute = "stroke-width";
inline constexpr const char* kIWBStrokeLinecapAttribute = "stroke-linecap";
inline constexpr const char* kIWBStrokeLinejoinAttribute = "stroke-linejoin";
inline constexpr const char* kIWBStrokeDasharrayAttribute = "stroke-dasharray";
inline constexpr const char* kIWBFontFamilyAttribute = "font-family";
inline constexpr const char* kIWBFontSizeAttribute = "font-size";
inline constexpr const char* kIWBFontStyleAttribute = "font-style";
inline constexpr const char* kIWBFontWeightAttribute = "font-weight";
inline constexpr const char* kIWBFontStretchAttribute = "font-stretch";
inline constexpr const char* kIWBTextAlignAttribute = "text-align";
inline constexpr const char* kIWBTextDecorationAttribute = "text-decoration";
inline constexpr const char* kIWBEditableAttribute = "editable";
// Singular; SVG's own attribute on the next line ends in "s", and each has to be looked up by its
// own name.
inline constexpr const char* kIWBRequiredExtensionAttribute = "requiredExtension";
inline constexpr const char* kIWBRequiredExtensionsAttribute = "requiredExtensions";  // SVG's spelling
inline constexpr const char* kIWBMetaNameAttribute = "name";
inline constexpr const char* kIWBMetaContentAttribute = "content";
// Extension record attributes.
inline constexpr const char* kIWBLockedAttribute = "locked";
// Like "locked", reason enough for an ungrouped element to get a record in the page pass.
inline constexpr const char* kIWBReplicateAttribute = "replicate";
inline constexpr const char* kIWBRevealerAttribute = "revealer";
inline constexpr const char* kIWBBackgroundAttribute = "background";
inline constexpr const char* kIWBBackgroundPostureAttribute = "background-posture";
inline constexpr const char* kIWBFlipAttribute = "flip";
// On an open polyline, a line-end shape counts as an extension attribute just as "freehand" and
// "highlight" do.
inline constexpr const char* kIWBLineShapeStartAttribute = "stroke-lineshape-start";
inline constexpr const char* kIWBLineShapeEndAttribute = "stroke-lineshape-end";
inline constexpr const char* kIWBFreehandAttribute = "freehand";
inline constexpr const char* kIWBHighlightAttribute = "highlight";
inline constexpr const char* kIWBBackgroundFillAttribute = "background-fill";
inline constexpr const char* kIWBHighlightFillAttribute = "highlight-fill";
inline constexpr const char* kIWBListTypeAttribute = "type";
inline constexpr const char* kIWBListStyleTypeAttribute = "list-style-type";
// The attribute's text has "type" before "fill", which the constant's name leaves out.
inline constexpr const char* kIWBListStyleFillAttribute = "list-style-type-fill";
inline constexpr const char* kIWBFileAttribute = "file";

// In SVG one px is one user unit, so "12px" and "12" are the same length.
inline constexpr const char* kIWBLengthUnit = "px";
