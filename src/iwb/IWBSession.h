#pragma once

#include "iwb/IWBTypes.h"

// One document per session, between initialisation and termination. Not
// reentrant; one session at a time on one thread.

// `workingFolder`: a string made by the caller; containers are unpacked there.
int IWB_LibraryInitialize(IWBHandle workingFolder);
// Ends the session: every object goes (owned buffers first) with the object table; the
// memory is freed on another thread, while the next session may already run.
int IWB_LibraryTerminate();
std::int32_t IWB_LibraryGetVersion();
IWBHandle IWB_DocumentGetFormatVersion();
