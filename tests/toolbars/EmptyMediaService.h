#pragma once

#include "media/QLMediaService.h"

// A media service without banks, under which the toolbars' fake adapters stand.
inline QLMediaService& emptyMediaService()
{
    static QLMediaService service("/nonexistent/resources", "/nonexistent/custom");
    return service;
}
