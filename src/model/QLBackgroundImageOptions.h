#pragma once

// Names of a page background image's stretch options and positions.

#include <string>

enum QLPageBackgroundImageStretchOptions : int {
    kStretchNone = 0,
    kStretchFill = 1,
    kStretchUniform = 2,
    kStretchUniformToFill = 3,
};

// Row by row: top, center, bottom; each left, center, right.
enum QLBackgroundImagePosition : int {
    kPositionTopLeft = 0,
    kPositionTopCenter = 1,
    kPositionTopRight = 2,
    kPositionCenterLeft = 3,
    kPositionCenterCenter = 4,
    kPositionCenterRight = 5,
    kPositionBottomLeft = 6,
    kPositionBottomCenter = 7,
    kPositionBottomRight = 8,
};

namespace QLUtility {

// "None", "Fill" or "Uniform" for 0, 1, 2; "UniformToFill" for any other value.
std::string GetImageStretchOptionString(QLPageBackgroundImageStretchOptions option);

// 0, 1 or 2 for exactly "None", "Fill", "Uniform"; UniformToFill for any other text.
QLPageBackgroundImageStretchOptions GetImageStretchOption(const std::string& name);

// The position's vertical and horizontal words ("Top" and "Left" for 0). A value outside
// 0 .. 8 leaves both texts as they are.
void ImagePositionToString(QLBackgroundImagePosition position, std::string& horizontal, std::string& vertical);

// The position named by the two words; Top,Left when they name none.
QLBackgroundImagePosition ImagePositionFromString(const std::string& horizontal, const std::string& vertical);

}  // namespace QLUtility
