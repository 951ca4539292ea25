#pragma once

#include <sys/resource.h>

#include <string>

namespace testsupport {

// A small document whose internal subset declares an entity of 100 kB (through four
// levels of ten references each) and whose root carries an attribute referring to it
// 10,000 times: expanding every reference costs about 1 GB.
inline std::string entityExpansionDocument(const std::string& rootName, const std::string& rootAttributes)
{
    std::string subset = "<!ENTITY e0 \"xxxxxxxxxx\">";
    for (int level = 1; level <= 4; ++level) {
        std::string below = "&e" + std::to_string(level - 1) + ";";
        std::string tenTimes;
        for (int copy = 0; copy < 10; ++copy)
            tenTimes += below;
        subset += "<!ENTITY e" + std::to_string(level) + " \"" + tenTimes + "\">";
    }
    std::string references;
    for (int reference = 0; reference < 10000; ++reference)
        references += "&e4;";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + rootName + " [" + subset + "]>\n<" + rootName + " "
           + rootAttributes + " title=\"" + references + "\"/>\n";
}

// The process's peak resident size so far, in kilobytes.
inline long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace testsupport
