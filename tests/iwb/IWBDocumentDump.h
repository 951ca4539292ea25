#pragma once

#include "iwb/IWBTypes.h"

#include <string>

// A text of everything the public getters tell about the session document, for comparing
// two documents. Objects appear by their values, elements also by their identifiers,
// files by their base names; handles themselves never appear.
std::string dumpDocument();
