#pragma once

#include "iwb/IWBSaveContext.h"

// Writers of attribute groups and single attributes. Each writes nothing for a value
// that is not set (index 0, -100, handle 0) or a handle of another kind; coordinates
// and sizes are always written.

// The text of a string handle.
void IWBP_WriteStringAttribute(IWBSaveContext& context, std::string_view name, IWBHandle string);
void IWBP_WriteNumberAttribute(IWBSaveContext& context, std::string_view name, float value);
// A number that may be -100 (not set).
void IWBP_WriteOptionalNumberAttribute(IWBSaveContext& context, std::string_view name, float value);
// The keyword of a table index; nothing for 0 or an index outside the table.
void IWBP_WriteKeywordAttribute(IWBSaveContext& context, std::string_view name, int table, int index);

// The colour's keyword or "rgb(r,g,b)", and with an opacity name (not empty) its alpha.
void IWBP_ColourWrite(IWBHandle colour, std::string_view colourName, std::string_view opacityName,
                      IWBSaveContext& context);
// The stroke set; "stroke-linejoin" only `withJoin`.
void IWBP_StrokeWrite(IWBHandle stroke, IWBSaveContext& context, bool withJoin);
void IWBP_FontWrite(IWBHandle font, IWBSaveContext& context);
// "transform" of a whole list, or of one transformation.
void IWBP_TransformArrayWrite(IWBHandle transformations, IWBSaveContext& context);
void IWBP_TransformWrite(IWBHandle transformation, IWBSaveContext& context);
// The keyword and the parenthesised numbers of one transformation; empty for another kind of handle.
std::string IWBP_TransformationText(IWBHandle transformation);
void IWBP_PointWrite(IWBHandle point, std::string_view xName, std::string_view yName, IWBSaveContext& context);
// "width" and "height".
void IWBP_SizeWrite(IWBHandle size, IWBSaveContext& context);
void IWBP_PolylinePointsWrite(IWBHandle polyline, IWBSaveContext& context);
// "locked" and "replicate" when 1 or 2.
void IWBP_ElementAttributesWrite(IWBHandle element, IWBSaveContext& context);
// The font set, "text-align" and "text-decoration" of a text style.
void IWBP_TextStyleAttributesWrite(IWBHandle textStyle, IWBSaveContext& context);
// "background-fill", "highlight-fill" and the list style's attributes.
void IWBP_ElementTextStyleWrite(IWBHandle textStyle, IWBSaveContext& context);
void IWBP_ElementTextListStyleWrite(IWBHandle listStyle, IWBSaveContext& context);
// One element per key of a hash table whose value is a string, carrying both texts.
void IWBP_MetadataWrite(IWBHandle table, IWBSaveContext& context, std::string_view elementName,
                        std::string_view keyName, std::string_view valueName);

// 1 when the style has a background colour, a highlight colour or a list style.
int IWBP_IsElementTextStylePresent(IWBHandle textStyle);
