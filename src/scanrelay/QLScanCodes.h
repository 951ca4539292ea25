#pragma once
// The helper's own outcome codes beside the TWAIN result and condition codes.
#include "platform/twain/TwainTypes.h"

constexpr platform::twain::TW_UINT16 kScanSuccess = 0;
constexpr platform::twain::TW_UINT16 kScanPathNotAccessible = 1001;
constexpr platform::twain::TW_UINT16 kScanNoPath = 1002;
constexpr platform::twain::TW_UINT16 kScanImageNotBuilt = 1003;
constexpr platform::twain::TW_UINT16 kScanImageNotWritten = 1004;
constexpr platform::twain::TW_UINT16 kScanCancelled = 1005;
