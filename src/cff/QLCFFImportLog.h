#pragma once

#include "iwb/IWBTypes.h"

// The import's notes on what it leaves out of a lesson, written to standard error.
class QLCFFImportLog {
public:
    // One line naming the library element by its Id and saying why no lesson element is made of it.
    static void leftOut(IWBHandle element);
};
