/*
 * Builds an XML document in one growing memory buffer. A stack of open elements decides whether
 * attributes may still be added, how deep a tag is indented and which end tag comes next. A start
 * tag is left without its ">" until content or a child arrives, so an element that gets neither
 * can end as "/>". Running out of memory sets a lasting flag that turns later writes into no-ops,
 * and the caller learns of it when it finishes the document.
 */
#include "iwb/IWBSaveContext.h"

#include "iwb/IWBObjectTable.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kIndent = "  ";  // spaces only
// Room for the text, from the number of library objects (a saved object takes about 25
// bytes): a text of megabytes that moves as it grows costs more than writing it.
constexpr std::size_t kBytesPerObject = 32;
// The floor applies up to 2048 objects; 10000 objects reserve 320000 bytes.
constexpr std::size_t kLeastCapacity = 64 * 1024;

// Runs one write unless an earlier one ran out of memory; running out marks the save failed.
template <typename Write>
void guarded(IWBSaveContext& context, Write write)
{
    if (context.failed)
        return;
    try {
        write();
    } catch (const std::bad_alloc&) {
        context.failed = true;
    }
}

// One indent per element enclosing the innermost open one.
void writeIndent(IWBSaveContext& context)
{
    // Called while the element itself is on the stack, for its start tag and its end tag alike, so
    // both line up: with three elements open the indent is four spaces.
    if (context.open.size() > 1)
        context.text.append((context.open.size() - 1) * kIndent.size(), ' ');
}


// Ends the innermost start tag if it is still open, before content.
void closeStartTag(IWBSaveContext& context, std::string_view after)
{
    if (context.open.empty() || !context.open.back().startTagOpen)
        return;
    context.text.append('>');
    context.text.append(after);
    context.open.back().startTagOpen = false;
}

// The characters that are written as references, and their references in the same order.
struct EscapeSet {
    // Both members run in parallel: the position of a character here is the index of its
    // reference, so a change to one needs the same change to the other.
    const char* special;
    const char* const* references;
};

// Line breaks and tabs are written as references because an XML parser turns the bare characters
// in an attribute value into spaces.
constexpr const char* kAttributeReferences[] = {"&#10;", "&#13;", "&#9;", "&quot;", "&lt;", "&gt;", "&amp;"};
constexpr EscapeSet kAttributeEscapes = {"\n\r\t\"<>&", kAttributeReferences};
// A bare carriage return would be read back as a line feed; line feeds and tabs survive in text
// and stay as they are.
constexpr const char* kTextReferences[] = {"&lt;", "&gt;", "&amp;", "&quot;", "&#13;"};
constexpr EscapeSet kTextEscapes = {"<>&\"\r", kTextReferences};

// The text up to its first NUL, escaped.
void appendEscaped(IWBTextBuffer& text, const char* content, const EscapeSet& escapes)
{
    for (;;) {
        // Copies runs of plain characters in one go. For "a<b" it appends "a", then "&lt;" (index
        // 0 in the text set), then "b". The test for NUL has to come before strchr, which would
        // also find the terminator.
        std::size_t plain = std::strcspn(content, escapes.special);
        text.append(std::string_view(content, plain));
        content += plain;
        if (!*content)
            return;
        text.append(escapes.references[std::strchr(escapes.special, *content++) - escapes.special]);
    }
}

}  // namespace

int IWBP_SaveContextCreate(IWBSaveContext& context, IWBHandle outputPath)
{
    context.outputPath = outputPath;
    guarded(context, [&] {
        context.text.reserve(std::max(kLeastCapacity, std::size_t(IWBP_GetObjectCount()) * kBytesPerObject));
        context.text.append(kDeclaration);
    });
    return context.failed ? IWBErrorXmlTextWriter : 0;
}

int IWBP_SaveContextFinish(IWBSaveContext& context, std::string_view& xml)
{
    xml = {};
    // The flag is part of the condition because after a failure IWBP_EndElement no longer pops,
    // and the loop would not end.
    while (!context.open.empty() && !context.failed)
        IWBP_EndElement(context);
    if (context.failed)
        return IWBErrorXmlTextWriter;
    // The view borrows the context's buffer, so the context has to outlive it and stay unchanged.
    xml = context.text.view();
    return 0;
}

void IWBP_StartElement(IWBSaveContext& context, std::string_view name)
{
    if (name.empty())
        return;
    guarded(context, [&] {
        closeStartTag(context, "\n");
        // Pushed after the parent's start tag is closed, which looks at the top of the stack, and
        // before the indent, which counts the new element.
        context.open.push_back({name, true});
        writeIndent(context);
        char* out = context.text.room(name.size() + 1);
        *out = '<';
        context.text.commit(IWBTextBuffer::copy(out + 1, name.data(), name.size()));
    });
}

void IWBP_EndElement(IWBSaveContext& context)
{
    if (context.open.empty())
        return;
    guarded(context, [&] {
        IWBOpenElement& element = context.open.back();
        if (element.startTagOpen) {
            context.text.append("/>\n");
        } else {
            if (context.indentEndTag)
                writeIndent(context);
            // The four extra bytes are "<", "/", ">" and the line break: "svg:g" takes nine.
            char* out = context.text.room(element.name.size() + 4);
            out[0] = '<';
            out[1] = '/';
            out = IWBTextBuffer::copy(out + 2, element.name.data(), element.name.size());
            out[0] = '>';
            out[1] = '\n';
            context.text.commit(out + 2);
        }
        // The line break just written means that the parent's end tag starts a new line and is
        // indented again.
        context.indentEndTag = true;
        context.open.pop_back();
    });
}

char* IWBP_BeginAttributeValue(IWBSaveContext& context, std::string_view name, std::size_t valueRoom)
{
    if (name.empty() || context.open.empty() || !context.open.back().startTagOpen)
        return nullptr;
    char* value = nullptr;
    guarded(context, [&] {
        // The four extra bytes are the space, the equals sign and the two quotes. Nothing is
        // committed here, so the bytes count as text only once the caller ends the value.
        char* out = context.text.room(name.size() + valueRoom + 4);
        *out = ' ';
        out = IWBTextBuffer::copy(out + 1, name.data(), name.size());
        out[0] = '=';
        out[1] = '"';
        value = out + 2;
    });
    return value;
}

void IWBP_WriteAttribute(IWBSaveContext& context, std::string_view name, const char* value)
{
    // Most of the work is one copy: the part before the first special character goes straight into
    // the reserved room, and a value without any is finished there. In "a<b" one byte is copied
    // and committed, and the rest goes through the escaping.
    std::size_t plain = std::strcspn(value, kAttributeEscapes.special);
    char* out = IWBP_BeginAttributeValue(context, name, plain);
    if (!out)
        return;
    out = IWBTextBuffer::copy(out, value, plain);
    if (!value[plain]) {
        IWBP_EndAttributeValue(context, out);
        return;
    }
    context.text.commit(out);
    guarded(context, [&] {
        appendEscaped(context.text, value + plain, kAttributeEscapes);
        context.text.append('"');
    });
}

std::size_t IWBP_BeginPlainAttribute(IWBSaveContext& context, std::string_view name)
{
    char* value = IWBP_BeginAttributeValue(context, name, 0);
    if (!value)
        return 0;
    // Commits the opening quote so that the value can be appended to the buffer. The size returned
    // is above 0 because the attribute's own start is in it, which leaves 0 free to mean failure.
    context.text.commit(value);
    return context.text.size();
}

void IWBP_EndPlainAttribute(IWBSaveContext& context, std::size_t valueStart, std::size_t attributeStart)
{
    if (context.text.size() == valueStart)
        context.text.truncate(attributeStart);
    else
        guarded(context, [&] { context.text.append('"'); });
}

void IWBP_WriteText(IWBSaveContext& context, const std::string& text)
{
    guarded(context, [&] {
        // No line break follows the ">", and the end tag is not indented either, since added
        // blanks would become part of the character content. An empty text still closes the start
        // tag, giving a start and end tag pair instead of "/>".
        closeStartTag(context, {});
        context.indentEndTag = false;
        if (context.open.empty())
            context.text.append(std::string_view(text.c_str()));  // outside any element, as it stands
        else
            appendEscaped(context.text, text.c_str(), kTextEscapes);
    });
}

// Empty input leaves the start tag open, so the element may still end as "/>". The length comes
// from the view, so a NUL does not cut the bytes short as it does in IWBP_WriteText.
void IWBP_WriteRaw(IWBSaveContext& context, std::string_view bytes)
{
    if (bytes.empty())
        return;
    guarded(context, [&] {
        closeStartTag(context, {});
        context.indentEndTag = false;
        context.text.append(bytes);
    });
}
