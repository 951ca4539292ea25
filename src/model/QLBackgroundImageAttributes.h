#pragma once

// The attributes of a background image.

#include "model/QLAttribute.h"

QL_ATTRIBUTE(QLStyle, "Style", "None", style, setStyle)
QL_ATTRIBUTE(QLHorizontalPosition, "HorizontalPosition", "Left", horizontalPosition,
             setHorizontalPosition)
QL_ATTRIBUTE(QLVerticalPosition, "VerticalPosition", "Top", verticalPosition, setVerticalPosition)

class QLPath : public QLAttribute {
public:
    QLPath() : QLAttribute(QLAttributeName<"Path">(), "") {}
    std::string path() const { return text(); }
    void setPath(const std::string& path) { setText(path); }

    // Stores a path read from a lesson file as the full path inside the package unpacked
    // into `folder`: folder + "/resources/" + path, with the first backslash made a "/".
    // With an empty folder the path is stored unchanged.
    void setPathCharacter(const std::string& path, const std::string& folder);
};
