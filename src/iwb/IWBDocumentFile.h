#pragma once

#include "iwb/IWBTypes.h"

// Whole IWB files: saving the session document, loading one into it, and a diagnostic log.

// Writes the session document at the path (a string): the content XML alone, or a zip
// container when the document has a thumbnail or resource files. Missing identifiers are
// generated and stay in the document. 0 or a negative code; a failed save leaves no file.
int IWB_DocumentSave(IWBHandle outputPath);

// Reads an IWB file (a container, or bare content XML) into the empty session document;
// containers are unpacked into the working folder. 0 or a negative code; on failure the
// session is terminated.
int IWB_DocumentLoad(IWBHandle inputPath);

// Writes an XML file at `logPath` describing one object, with a "message" when one is given
// (a string or 0); -21 for a handle that is not an object or a message or path that is not
// a string, -23 when the writer cannot be made, -5 when the file cannot be written.
int IWB_LogRef(IWBHandle object, IWBHandle message, IWBHandle logPath);
