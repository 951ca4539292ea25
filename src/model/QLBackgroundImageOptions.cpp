/*
 * Translates stretch options and picture positions to their words and back through two tables
 * indexed by the enum values. The order of the table rows must therefore match the enums. Unknown
 * input falls back to UniformToFill or top left, except that ImagePositionToString leaves its
 * outputs alone.
 */
#include "model/QLBackgroundImageOptions.h"

#include <array>

namespace QLUtility {

namespace {

// Indexed by option value.
const std::array<const char*, 4> sStretchOptionString{"None", "Fill", "Uniform", "UniformToFill"};

struct PositionName {
    const char* vertical;
    const char* horizontal;
};

// Indexed by position value.
const std::array<PositionName, 9> sImagePositionString{{
    {"Top", "Left"},
    {"Top", "Center"},
    {"Top", "Right"},
    {"Center", "Left"},
    {"Center", "Center"},
    {"Center", "Right"},
    {"Bottom", "Left"},
    {"Bottom", "Center"},
    {"Bottom", "Right"},
}};

}  // namespace

std::string GetImageStretchOptionString(QLPageBackgroundImageStretchOptions option)
{
    if (option >= kStretchNone && option < kStretchUniformToFill)
        return sStretchOptionString[std::size_t(option)];
    return sStretchOptionString[kStretchUniformToFill];
}

QLPageBackgroundImageStretchOptions GetImageStretchOption(const std::string& name)
{
    // The loop leaves out the last option, since the fallback below returns it for its own name
    // and for unknown text alike.
    for (int option = kStretchNone; option < kStretchUniformToFill; ++option) {
        if (name == sStretchOptionString[std::size_t(option)])
            return QLPageBackgroundImageStretchOptions(option);
    }
    return kStretchUniformToFill;
}

void ImagePositionToString(QLBackgroundImagePosition position, std::string& horizontal, std::string& vertical)
{
    // Callers should set both texts beforehand if the position may be out of range. Position 5
    // gives vertical "Center" and horizontal "Right".
    if (position < kPositionTopLeft || position > kPositionBottomRight)
        return;
    vertical = sImagePositionString[std::size_t(position)].vertical;
    horizontal = sImagePositionString[std::size_t(position)].horizontal;
}

// Both words must match the same row exactly, including case. The horizontal word comes first
// here, while the table rows start with the vertical one.
QLBackgroundImagePosition ImagePositionFromString(const std::string& horizontal, const std::string& vertical)
{
    for (std::size_t position = 0; position < sImagePositionString.size(); ++position) {
        if (vertical == sImagePositionString[position].vertical
            && horizontal == sImagePositionString[position].horizontal)
            return QLBackgroundImagePosition(position);
    }
    return kPositionTopLeft;
}

}  // namespace QLUtility
