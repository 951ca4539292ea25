#pragma once

// The registry that the page archive fuzzer and its seed writer share: the canvas classes, as
// pasted objects and page files are read.

#include "canvas/QLElementOwnerLayer.h"

inline const platform::ArchiveRegistry& pageArchiveRegistry()
{
    return QLElementOwnerLayer::objectRegistry();
}
