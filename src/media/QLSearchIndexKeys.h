#pragma once

// The names of a media index file, which are also the keys of an item's record.

#include <string>

namespace QLSearchIndexKeys {

inline const std::string Resources = "Resources";
inline const std::string Resource = "Resource";
inline const std::string Id = "Id";
inline const std::string Compressed = "Compressed";
inline const std::string Type = "Type";
inline const std::string Category = "Category";
inline const std::string Title = "Title";
inline const std::string Target = "Target";
inline const std::string Thumbnail = "Thumbnail";
inline const std::string Keywords = "Keywords";
// Record only, never in a file: "true" for the user's own bank.
inline const std::string IsCustom = "IsCustom";

}  // namespace QLSearchIndexKeys
