#pragma once

#include <string>

namespace QLConstants {

inline const std::string SystemMediaBank = "Quillora media bank";
inline const std::string ImportedCategory = "Imported items";
inline constexpr int BoundaryPadding = 32;
// The most pages a lesson holds; adding a page to a lesson of this many is refused.
inline constexpr int MaxPageCount = 200;
// The most pages a file being opened may hold; one with more is refused as it is read.
inline constexpr int MostPagesOpened = 10000;

}  // namespace QLConstants
