#pragma once

#include <QStringList>

namespace platform {

// The installed font families as a teacher names them: Qt qualifies a family that several
// foundries install ("C059 [urw]", "C059 [UKWN]"); each name is listed once, unqualified.
QStringList fontFamilies();

}  // namespace platform
