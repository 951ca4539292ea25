#pragma once

#include "iwb/IWBSaveContext.h"

struct IWBDocumentRecord;

// -21 when the path is not a string, -23 when the writer cannot be made; else IWBP_DocumentWrite.
int IWBP_DocumentSave(const IWBDocumentRecord& document, IWBHandle outputPath);
// The content XML in two passes over the pages (the drawing, then the extension records),
// then the file. 0 or the first error; a page error writes nothing to disk.
int IWBP_DocumentWrite(const IWBDocumentRecord& document, IWBSaveContext& context);
