#pragma once

#include <QtPlugin>

namespace platform {

class ImageFilterRegistry;

// A plug-in of image filters (an image unit), loaded at run time from the program's unit
// folder. load registers the unit's filters with host and answers whether the unit works;
// a unit that answers false adds nothing.
class ImageUnit {
public:
    virtual ~ImageUnit() = default;
    virtual bool load(ImageFilterRegistry& host) = 0;
};

}  // namespace platform

#define QuilloraImageUnit_iid "org.quillora.ImageUnit/1"
Q_DECLARE_INTERFACE(platform::ImageUnit, QuilloraImageUnit_iid)
