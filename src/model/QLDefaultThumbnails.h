#pragma once

// The built-in pictures that stand for media files.

#include <string>

namespace QLUtility {

// Built-in pictures other than the document pictures.
inline const std::string kVideoPicture = "Video_icon.jpg";
inline const std::string kUnknownTypePicture = "type_unknown.png";
inline const std::string kAudioPicture = "thumb-thumbnail.png";
inline const std::string kInteractiveThumbnailPicture = "Interactive_media_thumb.jpg";
inline const std::string kInteractivePicture = "Interactive_media_thumb.png";

// The document picture for a file extension (exact, case-sensitive); "document.png" for
// an extension without a picture of its own.
std::string GetThumbnailNameForDocFiles(const std::string& extension);

// The full path of a built-in picture.
std::string BuiltInPicturePath(const std::string& name);

// The picture that stands for the file: the file itself for a photo, else the path of a
// built-in picture for its type ("type_unknown.png" when its type has none).
std::string GetDefaultThumbnailForPath(const std::string& path);

}  // namespace QLUtility
