#pragma once

// The fixed value sets of a few lesson and interchange attributes.

#include <string>

namespace QLFontWeightNameSpace {
inline const std::string fontweight_Thin = "Thin";
inline const std::string fontweight_ExtraLight = "ExtraLight";
inline const std::string fontweight_Light = "Light";
inline const std::string fontweight_Normal = "Normal";
inline const std::string fontweight_Medium = "Medium";
inline const std::string fontweight_DemiBold = "DemiBold";
inline const std::string fontweight_Bold = "Bold";
inline const std::string fontweight_ExtraBold = "ExtraBold";
inline const std::string fontweight_Heavy = "Heavy";
}  // namespace QLFontWeightNameSpace

// Positions of a background image.
namespace QLPositionNameSpace {
inline const std::string bottomPosition = "Bottom";
inline const std::string topPosition = "Top";
inline const std::string rightPosition = "Right";
inline const std::string leftPosition = "Left";
inline const std::string centerPosition = "Center";
}  // namespace QLPositionNameSpace

// The values of a line's "LineType".
namespace QLLineTypeNameSpace {
inline const std::string unbroken = "Unbroken";
inline const std::string unbrokenStartArrow = "UnbrokenStartArrow";
inline const std::string unbrokenEndArrow = "UnbrokenEndArrow";
inline const std::string dotted = "Dotted";
inline const std::string dottedStartArrow = "DottedStartArrow";
inline const std::string dottedEndArrow = "DottedEndArrow";
inline const std::string elbow = "Elbow";
inline const std::string rightAngle = "RightAngle";
inline const std::string callout = "Callout";
}  // namespace QLLineTypeNameSpace

// How a background image fills its area.
namespace QLFillNameSpace {
inline const std::string none = "None";
inline const std::string uniformtofill = "UniformToFill";
inline const std::string fillColor = "Fill";
inline const std::string uniform = "Uniform";
}  // namespace QLFillNameSpace
