#pragma once

#include "iwb/IWBReadContext.h"

struct IWBDocumentRecord;

// Unpacks the input into the working folder and reads its content.xml, or, when the
// input is not a zip, reads the input itself as content XML. 0 or the first error.
int IWBP_DocumentLoad(const IWBDocumentRecord& document, IWBHandle inputPath);
// Streams one content XML file into the session document: -5 when it cannot be opened,
// -28 when it is not well-formed or its root is not "iwb", else the first reader error
// or that of the final background check. Media in folders of the container that were not
// unpacked are taken from `containerPath` (when given) as the content names them.
int IWBP_StreamFile(const char* contentPath, const char* containerPath = nullptr);
// Handles the current start tag (any element) with its content, in the container (0 at top level).
int IWBP_ProcessNode(IWBReadContext& context, IWBHandle container);

// The "svg:svg" attributes: "viewbox" (required) and the pixel size.
int IWBP_SvgRead(IWBReadContext& context);
// An "svg:page" with its content.
int IWBP_PageRead(IWBReadContext& context);
int IWBP_SwitchRead(IWBReadContext& context, IWBHandle container);
// An "svg:a" outside texts.
int IWBP_LinkRead(IWBReadContext& context, IWBHandle container);
int IWBP_StyleGroupRead(IWBReadContext& context, IWBHandle container);
