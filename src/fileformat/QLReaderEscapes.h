#pragma once

// The character references that the reader turns back into characters in collected text.

#include <string>

inline const std::string open_bracket = "<";
inline const std::string open_angle_bracket_equivalent = "&lt;";
inline const std::string close_bracket = ">";
inline const std::string close_angle_bracket_equivalent = "&gt;";
inline const std::string ampersand = "&";
inline const std::string ampersand_equivalent = "&amp;";
