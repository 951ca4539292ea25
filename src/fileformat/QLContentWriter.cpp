/*
 * Writes a libxml2 tree as indented XML text, built in memory and laid out as libxml2's own
 * formatted save would do it. formattedContentText writes the declaration and passes each top node
 * to appendSplit, which handles the upper levels and gives wide elements to several threads;
 * appendTree writes everything below. Each step returns false on a construct it does not
 * reproduce, the partial text is dropped, and writeContentTree then lets libxml2 save the tree.
 */
#include "fileformat/QLContentWriter.h"

#include "fileformat/QLWideElement.h"
#include "model/QLConcurrentIndices.h"

#include <libxml/parserInternals.h>
#include <libxml/xmlsave.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <strings.h>

namespace {

// libxml2 indents two spaces a level, at most 30 levels.
constexpr int kMaxIndentLevels = 30;

const char* chars(const xmlChar* value)
{
    return reinterpret_cast<const char*>(value);
}

bool isUtf8(const xmlChar* encoding)
{
    return encoding && (strcasecmp(chars(encoding), "UTF-8") == 0 || strcasecmp(chars(encoding), "UTF8") == 0);
}

// Line breaks and tabs are written as character references because a parser turns literal ones in
// an attribute value into spaces.
constexpr const char* attributeReplacement(unsigned char byte)
{
    switch (byte) {
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    case '\t': return "&#9;";
    case '"': return "&quot;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    default: return nullptr;
    }
}

// A literal carriage return would be read back as a line feed, so it is escaped here too; line
// feeds and tabs survive in content as they are.
constexpr const char* contentReplacement(unsigned char byte)
{
    switch (byte) {
    case '\r': return "&#13;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    default: return nullptr;
    }
}

// The bytes a replacement names, as a set for strcspn.
struct Escapes {
    using Replacement = const char* (*)(unsigned char);
    explicit constexpr Escapes(Replacement replacement)
        : replace(replacement)
    {
        // Byte 0 is left out because it ends the strings. The rest of the array stays zero, which
        // terminates the set for strcspn.
        int count = 0;
        for (int byte = 1; byte < 256; ++byte)
            if (replacement((unsigned char)byte) != nullptr)
                marked[count++] = char(byte);
    }
    Replacement replace;
    char marked[256] = {};
};

constexpr Escapes kAttributeEscapes(attributeReplacement);
constexpr Escapes kContentEscapes(contentReplacement);

// Copies `value`, writing each marked byte's replacement.
void appendEscaped(std::string& out, const char* value, const Escapes& escapes)
{
    // Copies up to the next marked byte in one go, then its replacement: "a<b" is written as "a",
    // the replacement of "<", and "b".
    while (true) {
        const std::size_t run = std::strcspn(value, escapes.marked);
        out.append(value, run);
        value += run;
        if (*value == '\0')
            return;
        out.append(escapes.replace((unsigned char)*value));
        ++value;
    }
}

// A CDATA section, split where its text holds "]]>".
void appendCData(std::string& out, const char* value)
{
    if (value == nullptr || *value == '\0') {
        out.append("<![CDATA[]]>");
        return;
    }
    const char* start = value;
    const char* end = value;
    for (; *end != '\0'; ++end) {
        // The cut falls between "]]" and ">", so that neither section holds the end mark: "a]]>b"
        // becomes one section of "a]]" and one of ">b".
        if (end[0] == ']' && end[1] == ']' && end[2] == '>') {
            end += 2;
            out.append("<![CDATA[").append(start, size_t(end - start)).append("]]>");
            start = end;
        }
    }
    if (start != end)
        out.append("<![CDATA[").append(start).append("]]>");
}

void appendIndent(std::string& out, int level)
{
    out.append(size_t(2 * (level > kMaxIndentLevels ? kMaxIndentLevels : level)), ' ');
}

// Gives up on an attribute with a namespace or with a value part that is not plain text, such as
// an entity reference. An attribute without parts gets an empty value.
bool appendAttributes(std::string& out, const xmlNode* element)
{
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (attribute->ns != nullptr)
            return false;
        out.append(" ").append(chars(attribute->name)).append("=\"");
        for (const xmlNode* part = attribute->children; part; part = part->next) {
            if (part->type != XML_TEXT_NODE)
                return false;
            if (part->content)
                appendEscaped(out, chars(part->content), kAttributeEscapes);
        }
        out.append("\"");
    }
    return true;
}

bool isKnownNode(const xmlNode* node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
        return node->ns == nullptr && node->nsDef == nullptr;
    case XML_TEXT_NODE:
        // libxml2 marks text to be written without escaping by this shared name pointer, so
        // comparing pointers is enough. Such text is refused, since appendTree escapes all text
        // nodes.
        return node->name != xmlStringTextNoenc;
    case XML_CDATA_SECTION_NODE:
        return true;
    default:
        return false;
    }
}

// libxml2's walk from `root` at the level: an element holding text is written without
// added line breaks or indentation, down to its end tag.
bool appendTree(std::string& out, const xmlNode* root, int level)
{
    bool format = true;
    // The outermost element found to hold text. The search below runs only while format is true,
    // so nested elements cannot replace it.
    const xmlNode* unformatted = nullptr;
    const xmlNode* cur = root;
    while (true) {
        if (!isKnownNode(cur))
            return false;
        if (cur->type == XML_ELEMENT_NODE) {
            // The caller has already indented the root, and also adds the line break after it.
            if (cur != root && format)
                appendIndent(out, level);
            out.append("<").append(chars(cur->name));
            if (!appendAttributes(out, cur))
                return false;
            if (cur->children == nullptr) {
                out.append("/>");
            } else {
                // One text, CDATA or entity child is enough to switch off formatting for the whole
                // element, because added white space would become part of its content.
                for (const xmlNode* child = cur->children; format && child; child = child->next)
                    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE
                        || child->type == XML_ENTITY_REF_NODE) {
                        format = false;
                        unformatted = cur;
                    }
                out.append(format ? ">\n" : ">");
                ++level;
                cur = cur->children;
                continue;
            }
        } else if (cur->type == XML_TEXT_NODE) {
            if (cur->content)
                appendEscaped(out, chars(cur->content), kContentEscapes);
        } else {
            appendCData(out, chars(cur->content));
        }
        // Goes to the next sibling, or closes parents until one has a sibling. The root is tested
        // first, so the walk never leaves its subtree, which lets siblings be written at the same
        // time.
        while (true) {
            if (cur == root)
                return true;
            if (format)
                out.append("\n");
            if (cur->next != nullptr) {
                cur = cur->next;
                break;
            }
            cur = cur->parent;
            // The level was that of the children; the end tag is indented like its start tag.
            if (level > 0)
                --level;
            if (format)
                appendIndent(out, level);
            out.append("</").append(chars(cur->name)).append(">");
            // Formatting returns only after the end tag is written, so the tag follows the text
            // directly and the next line break comes after it.
            if (cur == unformatted) {
                format = true;
                unformatted = nullptr;
            }
        }
    }
}

// The children of an element with many of them, all elements, are written on several
// threads; such elements are looked for at the top two levels only.
constexpr int kConcurrentLevels = 2;

// The element's children when it has some and all of them are elements; none otherwise.
std::vector<const xmlNode*> elementChildren(const xmlNode* node)
{
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = node->children; child; child = child->next) {
        // A single child of another type gives an empty list, which makes appendSplit leave the
        // element to appendTree and its handling of text.
        if (child->type != XML_ELEMENT_NODE)
            return {};
        children.push_back(child);
    }
    return children;
}

// Each child on a line of its own, as libxml2 writes the children of a formatted element.
bool appendConcurrently(std::string& out, const std::vector<const xmlNode*>& children, int level)
{
    std::vector<std::string> parts(children.size());
    // One char for each child, not vector<bool>, whose neighbouring elements share storage and
    // could not be written from different threads.
    std::vector<char> written(children.size(), 0);
    forEachIndexConcurrently(children.size(), [&](std::size_t index) {
        written[index] = appendTree(parts[index], children[index], level);
    });
    std::size_t size = out.size();
    // Reserves for the deepest possible indentation, 60 spaces, and a line break for each child,
    // so the joining below needs no further allocation.
    for (const std::string& part : parts)
        size += part.size() + std::size_t(2 * kMaxIndentLevels) + 1;
    out.reserve(size);
    // Joined by index, so the document order holds whichever thread ends first.
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (!written[index])
            return false;
        appendIndent(out, level);
        out.append(parts[index]).append("\n");
    }
    return true;
}

// appendTree's text, the children of wide elements near the top written side by side.
bool appendSplit(std::string& out, const xmlNode* node, int level)
{
    // A node of an unknown kind also goes to appendTree, which refuses it. Otherwise the text made
    // here must match what appendTree gives for a formatted element.
    if (level >= kConcurrentLevels || node->type != XML_ELEMENT_NODE || !isKnownNode(node))
        return appendTree(out, node, level);
    const std::vector<const xmlNode*> children = elementChildren(node);
    if (children.empty())
        return appendTree(out, node, level);
    out.append("<").append(chars(node->name));
    if (!appendAttributes(out, node))
        return false;
    out.append(">\n");
    if (children.size() >= kWideElementChildren) {
        if (!appendConcurrently(out, children, level + 1))
            return false;
    } else {
        for (const xmlNode* child : children) {
            appendIndent(out, level + 1);
            if (!appendSplit(out, child, level + 1))
                return false;
            out.append("\n");
        }
    }
    appendIndent(out, level);
    out.append("</").append(chars(node->name)).append(">");
    return true;
}

bool writeWhole(const std::string& content, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // The file is closed even after a short write, and a failing close counts as failure because
    // buffered bytes may only reach the disk then.
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool formattedContentText(const xmlDoc* tree, std::string& out)
{
    // Only UTF-8 trees are taken, as the tree's strings are copied without conversion. A tree with
    // a standalone value is refused because the declaration below does not write one.
    out.clear();
    // libxml2 quotes a version holding '"' with apostrophes.
    if (!tree || !isUtf8(tree->encoding) || tree->standalone >= 0
        || (tree->version && std::strchr(chars(tree->version), '"')))
        return false;
    out.append("<?xml version=\"").append(tree->version ? chars(tree->version) : "1.0");
    out.append("\" encoding=\"").append(chars(tree->encoding)).append("\"?>\n");
    // Comments and other nodes beside the root element pass through here as well, and an unknown
    // one makes the whole tree refused.
    for (const xmlNode* child = tree->children; child; child = child->next) {
        if (!appendSplit(out, child, 0)) {
            out.clear();
            return false;
        }
        out.append("\n");
    }
    return true;
}

bool writeContentTree(xmlDoc* tree, const std::string& path)
{
    if (!tree)
        return false;
    std::string content;
    // libxml2 steps in only for a refused tree, not when writeWhole fails. Its save returns the
    // bytes written or -1, hence the test for more than 0.
    if (!formattedContentText(tree, content))
        return xmlSaveFormatFile(path.c_str(), tree, 1) > 0;
    return writeWhole(content, path);
}
