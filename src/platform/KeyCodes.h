#pragma once

#include <qnamespace.h>

namespace platform {

// The virtual key code that notifications and key tables carry for a Qt key (36 Return,
// 48 Tab, 49 Space, 51 Delete, 53 Escape, 123-126 arrows, letters and digits by their
// position on the ANSI keyboard); -1 for a key without one.
int keyCodeFor(Qt::Key key);

}  // namespace platform
