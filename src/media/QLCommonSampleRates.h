#pragma once

// The common sample rates in Hz, ascending: 8000 to 192000.
namespace qlcommonrates {

constexpr int kCommonRateCount = 15;

bool IsRateCommon(double rate);
// How many common rates the range from min to max covers.
int GetNumberCommonRatesInRange(double min, double max);
// The k-th of them; 0 past their count or past the table.
double GetCommonSampleRateInRangeByIndex(double min, double max, int k);

}  // namespace qlcommonrates
