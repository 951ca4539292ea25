#pragma once

#include "iwb/IWBAffine.h"
#include "iwb/IWBTypes.h"

#include <libxml/xmlreader.h>

#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>

class IWBNodeStream;

// The state of one content read. Every element reader starts on the element's start tag
// and, on success, leaves the text reader on the element's last node (its end tag, or the
// start tag itself when the element is empty).

// Bits of the page structure seen so far.
enum eIWBPageValidateFlag : int {
    IWBInsidePageset = 1,
    IWBPageStarted = 2,
};

// The most pages and drawing elements a document may hold: a larger one is refused with -19
// as soon as the reader meets the first page or element beyond.
inline constexpr int kIWBMostPages = 10000;
inline constexpr int kIWBMostElements = 1000000;

// How the character data of the text being read is laid out: in CDATA sections kept as
// they are, or as plain text whose blanks between characters count once.
struct IWBTextLayout {
    enum Form { Undecided, Sections, Plain } form = Undecided;
    bool pendingBlank = false;  // a blank held back until more characters follow
};

struct IWBReadContext {
    IWBNodeStream* nodes = nullptr;
    std::string containerPath;  // the zip the content came from, or empty for bare content XML
    int pageValidateFlag = 0;
    // Set once an element other than the structure elements and the records passed the check.
    bool elementReadFlag = false;
    int pageCount = 0;
    int elementCount = 0;  // drawing elements, containers among them
    // Kept apart from the library's tables, which do not grow their bucket count: a text
    // may hold very many ranges.
    std::unordered_map<std::string, IWBHandle> textTspanIDs;  // "id" of an "svg:tspan" to its range's text style
    std::unordered_map<std::string, IWBHandle> textLinkIDs;  // "id" of an "svg:a" inside a text to its text link
    // The transforms of the enclosing style groups that their own lists cannot hold, for
    // the elements inside to fold into their geometry.
    IWBAffine inheritedTransform;
    IWBTextLayout textLayout;
    std::set<std::string> skipped;  // kinds of content passed over, each logged once
};

// Notes content that was passed over; the first of each kind is written to standard error.
void IWBP_LogSkipped(IWBReadContext& context, const std::string& what);

// An attribute value, borrowed from the read: valid until the read moves past the element.
class IWBXmlText {
public:
    IWBXmlText() = default;
    IWBXmlText(std::nullptr_t) {}
    explicit IWBXmlText(const char* text) : mText(text) {}

    const char* get() const { return mText; }
    explicit operator bool() const { return mText != nullptr; }

private:
    const char* mText = nullptr;
};

// The value of an attribute of the current element (or of the element that the current
// end tag ends), or null when it is absent. A name with the "xlink" prefix is looked up by
// the XLink namespace (and "xlink:href" also as SVG 2's plain "href"); names without a
// prefix carry no namespace. Default values that a DTD gives count.
IWBXmlText IWBP_GetAttribute(IWBReadContext& context, const char* name);
// The text of an attribute value (null stays null).
inline const char* IWBP_Text(const IWBXmlText& value)
{
    return value.get();
}
// The current node's name spelt with the prefixes that the writer uses: "svg:" for the
// SVG namespace, "iwb:" for the IWB namespaces (the root's own name stays "iwb"), and the
// name as written for a node outside any namespace. A node of another namespace gets a
// name that no element of the format has. "" when the node has no name.
const char* IWBP_NodeName(IWBReadContext& context);
bool IWBP_IsElementNamed(IWBReadContext& context, const char* name);
// "svg:title", "svg:desc" or "svg:metadata".
bool IWBP_IsDescriptiveElement(IWBReadContext& context);

// The table index of a keyword attribute value: 0 when absent, -1 when unknown. Booleans
// (the true/false table) match in any letter case.
int IWBP_KeywordIndex(const IWBXmlText& value, int table);

// Moves to the next node; -28 when none can be read.
int IWBP_ReadNode(IWBReadContext& context);
// Moves to the next node of the element whose start tag lies at `depth`: 1 on a node
// inside it, 0 on its end tag, -28 when reading fails.
int IWBP_NextInside(IWBReadContext& context, int depth);
int IWBP_NodeType(IWBReadContext& context);
int IWBP_Depth(IWBReadContext& context);
// As xmlTextReaderAttributeCount: an element's attributes and namespace declarations.
int IWBP_AttributeCount(IWBReadContext& context);
// The text of a text, white space or CDATA node, else null.
const char* IWBP_NodeText(IWBReadContext& context);
// Whether the current element lies outside a document or in one whose internal subset
// declares entities.
bool IWBP_DeclaresEntities(IWBReadContext& context);
// Moves past the content of the current element to its last node; -28 when reading fails.
int IWBP_SkipElement(IWBReadContext& context);
bool IWBP_IsEmptyElement(IWBReadContext& context);
