/*
 * Answers questions about a fixed, ascending table of sample rates by linear scan. Range queries
 * first turn their bounds into table indexes, so they depend on the table staying sorted.
 */
#include "media/QLCommonSampleRates.h"

#include <algorithm>
#include <array>

namespace qlcommonrates {

namespace {

constexpr std::array<double, kCommonRateCount> kCommonRates{8000,  11025, 12000, 16000,  22050,  24000,  32000, 44100,
                                                            48000, 64000, 88200, 96000, 128000, 176400, 192000};

// The lowest index from start whose rate is at least the given one; the table's size when none.
int firstAtLeast(double rate, int start)
{
    int index = start;
    while (index < kCommonRateCount && kCommonRates[size_t(index)] < rate)
        ++index;
    return index;
}

}  // namespace

// The comparison is exact: 44100 is found, 44100.5 is not.
bool IsRateCommon(double rate)
{
    return std::find(kCommonRates.begin(), kCommonRates.end(), rate) != kCommonRates.end();
}

int GetNumberCommonRatesInRange(double min, double max)
{
    const int first = firstAtLeast(min, 0);
    // The scan for max resumes at first, so last is never below first, even when max is smaller
    // than min.
    const int last = firstAtLeast(max, first);
    return last - first + (IsRateCommon(min) || IsRateCommon(max) ? 1 : 0);
}

double GetCommonSampleRateInRangeByIndex(double min, double max, int k)
{
    const int index = firstAtLeast(min, 0) + k;
    if (k < 0 || k >= GetNumberCommonRatesInRange(min, max) || index >= kCommonRateCount)
        return 0;
    return kCommonRates[size_t(index)];
}

}  // namespace qlcommonrates
