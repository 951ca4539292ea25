#pragma once

#include <string>

// The process's resident memory on Linux, in bytes: the current size, and the peak since
// the last resetPeakResident() (0 when /proc does not tell).
namespace peakmemory {

long residentBytes();
long peakResidentBytes();
void resetPeakResident();
// The current proportional set size (shared pages split among their sharers) of this
// process and every process it started, and theirs; 0 when /proc does not tell.
long treeProportionalBytes();

}  // namespace peakmemory
