#pragma once

// The small pictures that stand for media files in the media banks and beside saved
// selections.

#include <string>

namespace QLUtility {

// The longer side of a made thumbnail, at most.
inline constexpr int kThumbnailSide = 150;

// Writes the picture that stands for `source` to `destination`:
// - a photo or illustration: a JPEG thumbnail, upright; false when it cannot be made;
// - a video: a thumbnail of its frame at 0.2 s; when no frame can be taken, a copy of the
//   built-in video picture and false;
// - any other file: a copy of the built-in picture for its type, and true.
bool CreateThumbnailForPath(const std::string& source, const std::string& destination);

}  // namespace QLUtility
