#pragma once

#include "iwb/IWBTypes.h"

// CSS colour texts: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa"; "rgb()", "rgba()", "hsl()" and
// "hsla()" with their values separated by commas or white space (and "/" before the
// alpha); "transparent"; "currentColor" (black: the library keeps no "color" property);
// and the CSS colour keywords, in any letter case and with spaces anywhere in a keyword.

struct IWBColourValue {
    int red = 0, green = 0, blue = 0;
    float alpha = kIWBNotSetFloat;  // not set unless the text gives one (0 to 1)
    const char* keyword = nullptr;  // the keyword's name, when the text is a colour keyword
};

// 0, -21 for a malformed "#" or functional value (or a channel beyond 0-255), -30 for an
// unknown keyword.
int IWBP_ParseColourText(const char* text, IWBColourValue& value);
