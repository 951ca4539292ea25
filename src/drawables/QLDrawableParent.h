#pragma once

#include "platform/Archivable.h"

#include <QTransform>

class QLDrawableElement;

// What contains a canvas object: its layer, or the group it is a member of. The parent
// must be an Archivable held by a std::shared_ptr.
class QLDrawableParent {
public:
    virtual ~QLDrawableParent() = default;

    // The group itself when the parent is a group; null for a layer.
    virtual const QLDrawableElement* parentGroup() const { return nullptr; }
    // Maps a member's points into the coordinates of the group's own parent.
    virtual QTransform contentTransform() const { return {}; }
    // Maps a member's points onto the layer: identity for a layer.
    virtual QTransform renderingTransform() const { return {}; }
    // The parent as the archivable object its members refer to.
    virtual platform::Archivable* parentArchivable() { return dynamic_cast<platform::Archivable*>(this); }
};
