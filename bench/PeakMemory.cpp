#include "PeakMemory.h"

#include <fstream>
#include <sstream>

namespace peakmemory {

namespace {

long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long kilobytes = 0;
            value >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

}  // namespace

long residentBytes()
{
    return statusKilobytes("VmRSS") * 1024;
}

long peakResidentBytes()
{
    return statusKilobytes("VmHWM") * 1024;
}

void resetPeakResident()
{
    // "5" resets the peak resident size to the current one.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace peakmemory
