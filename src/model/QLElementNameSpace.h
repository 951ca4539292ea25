/*
 * Defines the XML element names as string constants, each a single object shared by the whole
 * program. Code compares an element's name() with them, as QLFlowDocument does to choose the
 * blocks it writes. Some element classes also keep their name as a text of their own, so the two
 * places have to be changed together. A constant's name can differ from its text in case, spelling
 * or wording, so go by the text when matching XML.
 */
#pragma once

// The element names of the lesson XML. Dispatch compares a name with these texts exactly:
// case-sensitive, whole text.

#include <string>

namespace QLElementNameSpace {

inline const std::string quillora = "Quillora";
inline const std::string quilloraContent = "QuilloraContent";
inline const std::string elements = "Elements";
inline const std::string pageset = "Pageset";
inline const std::string page = "Page";
inline const std::string version = "Version";
inline const std::string wordwallet = "WordWallet";
inline const std::string word = "Word";
inline const std::string isSymbol = "IsSymbol";
inline const std::string group = "Group";
inline const std::string cross = "Cross";
inline const std::string star = "Star";
inline const std::string parallelogram = "Parallelogram";
inline const std::string circle = "Circle";
inline const std::string cyclicPolygon = "CyclicPolygon";
inline const std::string drawing = "Drawing";
inline const std::string line = "Line";
inline const std::string image = "Image";
inline const std::string document = "Document";
inline const std::string audio = "Audio";
inline const std::string video = "Video";
inline const std::string widget = "Widget";
inline const std::string state = "State";
inline const std::string flash = "Flash";
inline const std::string text = "Text";
inline const std::string readonly = "ReadOnly";
inline const std::string content = "Content";
// QLFlowDocument repeats this text in its mName and writes its node under that copy, so changing
// one without the other makes the written name differ from this one.
inline const std::string flowdocument = "FlowDocument";
inline const std::string paragraph = "Paragraph";
inline const std::string run = "Run";
// The dot is part of the element name, so this is one whole text and not a path from Run to a
// child.
inline const std::string runtextdecorations = "Run.TextDecorations";
inline const std::string textdecoration = "TextDecoration";
// The text is "List", without the prefix of the constant. QLFlowDocument writes just the blocks
// named by this constant or by `paragraph`.
inline const std::string textList = "List";
inline const std::string listItem = "ListItem";
inline const std::string begincard = "BeginCard";
inline const std::string middlecard = "MiddleCard";
inline const std::string endcard = "EndCard";
inline const std::string alphabetcard = "AlphabetCard";
inline const std::string placevaluecard = "PlaceValueCard";
inline const std::string behaviors = "Behaviors";
inline const std::string stroke = "Stroke";
inline const std::string source = "Source";
inline const std::string graph = "Graph";
inline const std::string children = "Children";
// Lower-case throughout, unlike its neighbours; "Guid" would not match.
inline const std::string guid = "guid";
inline const std::string dataElementName = "Data";
inline const std::string label = "Label";
inline const std::string font = "Font";
inline const std::string numberline = "NumberLine";
inline const std::string numbergrid = "NumberGrid";
inline const std::string fraction = "Fraction";
inline const std::string size = "Size";
// Names an element. The common attribute Width, which QLElement writes on a node, is separate and
// does not use this constant.
inline const std::string width = "Width";
inline const std::string height = "Height";
inline const std::string backgroundImage = "BackgroundImage";
inline const std::string lock = "Lock";
inline const std::string swirlEffect = "SwirlEffect";
inline const std::string zoomBlurEffect = "ZoomBlurEffect";
// The text has "Warp" in it, which the constant's name lacks.
inline const std::string waveEffect = "WaveWarpEffect";
inline const std::string rippleEffect = "RippleEffect";
// The XML says "Pixelate" where the code says mosaic.
inline const std::string mosaicEffect = "PixelateEffect";
inline const std::string oldMovieEffect = "OldMovieEffect";
inline const std::string monochromeEffect = "MonochromeEffect";
// The XML texts spell "Colour" while the constants spell "Color"; the same holds for
// transparentColorEffect, whose text is "ColourKeyEffect".
inline const std::string invertColorEffect = "InvertColourEffect";
inline const std::string dropShadowEffect = "DropShadowEffect";
inline const std::string transparentColorEffect = "ColourKeyEffect";
inline const std::string adjustBrightnessContrastEffect = "BrightnessContrastEffect";
// Plain "BlurEffect" in the XML; the directional and zoom blurs have longer texts of their own,
// which a whole-text comparison keeps apart.
inline const std::string standardBlurEffect = "BlurEffect";
inline const std::string directionalBlurEffect = "DirectionalBlurEffect";
inline const std::string link = "Link";
inline const std::string showHide = "ShowHide";
inline const std::string objectOrder = "ObjectOrder";
inline const std::string tool = "Tool";
inline const std::string enableDisable = "EnableDisableEffect";

}  // namespace QLElementNameSpace
