/*
 * Reads memory figures, given in kilobytes, from text files under /proc and returns them as bytes.
 * The single-process figures each come from one line of the status file. The tree figure first
 * groups process ids by parent, then walks down from the calling process, adding up shares. An
 * unreadable file or absent field counts as zero.
 */
#include "PeakMemory.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace peakmemory {

namespace {

long statusKilobytes(const std::string& field, const std::string& file = "/proc/self/status")
{
    std::ifstream status(file);
    std::string line;
    while (std::getline(status, line)) {
        // The colon makes the match exact: "Pss" must not pick up a "Pss_Anon:" line.
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long kilobytes = 0;
            value >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

// The parent of the process, from the field after its name in /proc/<pid>/stat.
long parentOf(const std::string& process)
{
    std::ifstream stat("/proc/" + process + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name may itself contain parentheses, so the last one ends it: "7 (a) b) S 3" leaves
    // state S and parent 3.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(nameEnd + 1));
    std::string state;
    long parent = -1;
    rest >> state >> parent;
    return parent;
}

}  // namespace

long treeProportionalBytes()
{
    std::multimap<long, long> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // A process that ended since the listing is filed under parent -1, which the walk never
        // reaches.
        if (name.find_first_not_of("0123456789") == std::string::npos)
            children.emplace(parentOf(name), std::stol(name));
    }
    long total = 0;
    std::vector<long> pending = {long(getpid())};
    while (!pending.empty()) {
        const long process = pending.back();
        pending.pop_back();
        total += statusKilobytes("Pss", "/proc/" + std::to_string(process) + "/smaps_rollup") * 1024;
        const auto [first, last] = children.equal_range(process);
        for (auto child = first; child != last; ++child)
            pending.push_back(child->second);
    }
    return total;
}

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
