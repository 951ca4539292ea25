#pragma once

// The media banks installed in the machine-wide resources folder.

#include "model/QLList.h"

#include <memory>
#include <string>

class QLMediaBank;

namespace QLUtility {

// One new system bank for each entry of `folder` (the resources folder with a trailing
// separator) whose name begins with "Media" and that holds a media index, in name order.
// The title is the index root's "Name"; the entry "Media" without one is the localised
// "SystemMediaBank". An index that does not parse, has no root, or lacks the "Name" that
// it needs is logged and skipped. The caller owns the list and the banks in it.
std::unique_ptr<QLList<QLMediaBank*>> mediaPathsInSystemBank(const std::string& folder);

}  // namespace QLUtility
