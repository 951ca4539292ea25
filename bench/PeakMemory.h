#pragma once

#include <string>

// The process's resident memory on Linux, in bytes: the current size, and the peak since
// the last resetPeakResident() (0 when /proc does not tell).
namespace peakmemory {

long residentBytes();
long peakResidentBytes();
void resetPeakResident();

}  // namespace peakmemory
