#pragma once
// The TWAIN data source manager of this system: one data source per SANE device.
// Everything enters through DSM_Entry; the data source announces a ready transfer or a close
// request through the callback the application registered.
#include "platform/twain/TwainTypes.h"

extern "C" platform::twain::TW_UINT16 DSM_Entry(platform::twain::TW_IDENTITY* origin,
                                                platform::twain::TW_IDENTITY* destination,
                                                platform::twain::TW_UINT32 dataGroup,
                                                platform::twain::TW_UINT16 dataType,
                                                platform::twain::TW_UINT16 message,
                                                platform::twain::TW_MEMREF data);
