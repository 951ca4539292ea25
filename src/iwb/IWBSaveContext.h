#pragma once

#include "iwb/IWBTextBuffer.h"
#include "iwb/IWBTypes.h"

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// What the element writers write: the SVG element with its content, or the extension
// record of the page pass (only when needed and not grouped), or the extension record
// inside an "iwb:group" (always).
enum eIWBWriteMode : int {
    IWBWriteSvg = 0,
    IWBWritePageRecords = 1,
    IWBWriteGroupRecords = 2,
};

// An element whose end tag is still to come; its name is one of the writer's constants.
struct IWBOpenElement {
    std::string_view name;
    bool startTagOpen = true;  // attributes may still follow
};

// One save (or diagnostic log): the document text built in memory, indented by two spaces
// per level, each tag on its own line unless character content stands beside it.
struct IWBSaveContext {
    IWBHandle outputPath = 0;
    IWBTextBuffer text;
    std::vector<IWBOpenElement> open;  // innermost last
    bool indentEndTag = true;  // false right after character content
    bool failed = false;  // memory ran out
    // The counter behind generated identifiers; 0 before each pass.
    int elementID = 0;
};

// Starts the document; -23 when it cannot be made.
int IWBP_SaveContextCreate(IWBSaveContext& context, IWBHandle outputPath);
// Ends the open elements and gives the text; -23 (and an empty text) when writing failed.
int IWBP_SaveContextFinish(IWBSaveContext& context, std::string_view& xml);

// An empty name writes nothing; the name outlives the element (a constant).
void IWBP_StartElement(IWBSaveContext& context, std::string_view name);
void IWBP_EndElement(IWBSaveContext& context);
// Written only while the current start tag is open; the value up to its first NUL, escaped.
void IWBP_WriteAttribute(IWBSaveContext& context, std::string_view name, const char* value);
inline void IWBP_WriteAttribute(IWBSaveContext& context, std::string_view name, const std::string& value)
{
    IWBP_WriteAttribute(context, name, value.c_str());
}
// An attribute whose value `append` adds to the text buffer as it stands (numbers and their
// separators need no escaping); a value left empty takes the attribute back.
template <typename Append>
void IWBP_WritePlainAttribute(IWBSaveContext& context, std::string_view name, Append append);
// Character content up to its first NUL, escaped.
void IWBP_WriteText(IWBSaveContext& context, const std::string& text);
// Bytes written as they are, such as CDATA sections.
void IWBP_WriteRaw(IWBSaveContext& context, std::string_view bytes);

// While the current start tag is open: " name=\"" in the text's room, and room after it for
// `valueRoom` value bytes and the closing quote; null when the attribute cannot be written.
// Nothing else is written before IWBP_EndAttributeValue.
char* IWBP_BeginAttributeValue(IWBSaveContext& context, std::string_view name, std::size_t valueRoom);
// Ends the value begun there at `valueEnd`.
inline void IWBP_EndAttributeValue(IWBSaveContext& context, char* valueEnd)
{
    *valueEnd = '"';
    context.text.commit(valueEnd + 1);
}

// The attribute's start when the current start tag is open, and where its value begins; 0 when
// it cannot be written.
std::size_t IWBP_BeginPlainAttribute(IWBSaveContext& context, std::string_view name);
// Ends the value begun at `valueStart`, or takes the attribute back when the value is empty.
void IWBP_EndPlainAttribute(IWBSaveContext& context, std::size_t valueStart, std::size_t attributeStart);

template <typename Append>
void IWBP_WritePlainAttribute(IWBSaveContext& context, std::string_view name, Append append)
{
    std::size_t attributeStart = context.text.size();
    std::size_t valueStart = IWBP_BeginPlainAttribute(context, name);
    if (valueStart == 0)
        return;
    try {
        append(context.text);
    } catch (const std::bad_alloc&) {
        context.failed = true;
        return;
    }
    IWBP_EndPlainAttribute(context, valueStart, attributeStart);
}
