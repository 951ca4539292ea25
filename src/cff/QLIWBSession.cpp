/*
 * Starts the library in the given folder and terminates it whatever the start status.
 */
#include "cff/QLIWBSession.h"

#include "iwb/IWBSession.h"
#include "iwb/IWBString.h"

QLIWBSession::QLIWBSession(const std::string& workingFolder)
    : mStatus(IWB_LibraryInitialize(IWB_StringFromUTF8(workingFolder.c_str())))
{
}

QLIWBSession::~QLIWBSession()
{
    IWB_LibraryTerminate();
}
