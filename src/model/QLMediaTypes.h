#pragma once

// Media resource types, their names and their file extensions.

#include "model/QLList.h"

#include <string>

enum eWidgetMediaType : int {
    kMediaTypeDocuments = 0,
    kMediaTypePhotos = 1,
    kMediaTypeIllustrations = 2,
    kMediaTypeAudio = 3,
    kMediaTypeVideo = 4,
    kMediaTypeInteractive = 5,
    kMediaTypeQuilloraContent = 6,
    kMediaTypeWidgets = 7,
    kMediaTypeNativeWidgets = 8,
    kMediaTypeNone = 9,
};

namespace QLUtility {

// The shared, unchanging list of the type's extensions (lower case); the empty list for
// widgets, native widgets, none and any other value.
const QLList<std::string>* GetFileExtensions(eWidgetMediaType type);

// The first type 0 .. 8 whose list holds the path's lower-cased extension; 9 otherwise.
// Photos come before illustrations, so "gif" is a photo.
eWidgetMediaType GetResourceType(const std::string& path);

// "Documents" .. "NativeWidgets" for 0 .. 8; "None" for any other value.
std::string GetResourceTypeString(eWidgetMediaType type);

// The first type 0 .. 8 whose name equals the text exactly; 9 otherwise.
eWidgetMediaType GetResourceTypeValue(const std::string& name);

}  // namespace QLUtility
