#pragma once

#include "iwb/IWBTypes.h"

// One document per session, between initialisation and termination. Not
// reentrant; one session at a time on one thread.

// `workingFolder`: a string made by the caller; containers are unpacked there.
int IWB_LibraryInitialize(IWBHandle workingFolder);
// Frees every object (owned buffers first) and the object table.
int IWB_LibraryTerminate();
std::int32_t IWB_LibraryGetVersion();
IWBHandle IWB_DocumentGetFormatVersion();
