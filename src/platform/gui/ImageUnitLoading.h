#pragma once

#include <QString>

namespace platform {

class ImageFilterRegistry;

// Loads the installed image units once per process into the shared filter registry; later
// calls return at once.
void loadAllPlugIns();

// The folder image units load from: $QUILLORA_IMAGE_UNITS_DIR (absolute paths only), else
// <prefix>/lib/quillora/imageunits beside the program in programFolder (<prefix>/bin) when
// it exists, else the build tree's unit folder. Never the working directory.
QString imageUnitsFolder(const QString& programFolder);

// Loads every module of the folder that declares our unit interface, each whole or not at
// all, into registry; other files are skipped with a log line. Answers how many loaded.
int loadImageUnits(const QString& folder, ImageFilterRegistry& registry);

}  // namespace platform
