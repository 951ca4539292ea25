#pragma once

// Colour keywords a file may use in place of a colour value.

struct IWBColourName {
    const char* name;
    int red, green, blue;  // 300, 300, 300 for "none"
};

inline constexpr int kIWBColourNameCount = 149;
extern const IWBColourName gColournames[kIWBColourNameCount];

// The entry whose name equals the text (lower-case keywords), or null.
const IWBColourName* IWBP_ColourNameFind(const char* name);
