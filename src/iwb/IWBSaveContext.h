#pragma once

#include "iwb/IWBTypes.h"
#include "iwb/IWBXmlOwners.h"

#include <string>
#include <string_view>

// What the element writers write: the SVG element with its content, or the extension
// record of the page pass (only when needed and not grouped), or the extension record
// inside an "iwb:group" (always).
enum eIWBWriteMode : int {
    IWBWriteSvg = 0,
    IWBWritePageRecords = 1,
    IWBWriteGroupRecords = 2,
};

// One save (or diagnostic log): a text writer over a memory buffer.
struct IWBSaveContext {
    IWBHandle outputPath = 0;
    IWBXmlBufferOwner buffer;
    IWBXmlTextWriterOwner writer;  // after the buffer, so that it is freed first
    // The counter behind generated identifiers; 0 before each pass.
    int elementID = 0;
};

// Creates the indenting writer; -23 when it cannot be made.
int IWBP_SaveContextCreate(IWBSaveContext& context, IWBHandle outputPath);
// Ends the document and gives its text; -23 (and an empty text) when writing failed.
int IWBP_SaveContextFinish(IWBSaveContext& context, std::string_view& xml);

void IWBP_StartElement(IWBSaveContext& context, const char* name);
void IWBP_EndElement(IWBSaveContext& context);
void IWBP_WriteAttribute(IWBSaveContext& context, const char* name, const std::string& value);
// Character content, escaped.
void IWBP_WriteText(IWBSaveContext& context, const std::string& text);
// Bytes written as they are, such as CDATA sections.
void IWBP_WriteRaw(IWBSaveContext& context, std::string_view bytes);
