#pragma once

// The reader's handlers by element name. The frame (QLReaderFrame.cpp) keeps the stack of
// open elements, the skip mode and the character data; for each tag it calls the handlers
// registered for the element's name. Each family of elements registers its handlers in a file
// of its own through one function listed in QLReaderFamilies.h.

#include <libxml/xmlstring.h>

#include <string>
#include <unordered_map>

class QLDocument;

// A start tag as the parser hands it over. When the handler runs, the frame has already
// made the old current node the parent node and pushed the element's node.
struct QLStartTag {
    const xmlChar* localName;
    const std::string& name;
    const xmlChar** namespaces;      // namespaceCount pairs (prefix, URI)
    int namespaceCount;
    const xmlChar** attributes;      // attributeCount records of five pointers
    int attributeCount;
};

using QLStartTagHandler = void (*)(QLDocument& document, const QLStartTag& tag);
// Runs before the element's node is popped.
using QLEndTagHandler = void (*)(QLDocument& document);
// Receives decoded character data of the element while its node is the current node.
using QLTextHandler = void (*)(QLDocument& document, const std::string& text);

class QLReaderHandlers {
public:
    // One handler of each kind per name; registering a name twice is a programming error.
    void addStartTag(const std::string& name, QLStartTagHandler handler);
    void addEndTag(const std::string& name, QLEndTagHandler handler);
    // The element's text, once, at its end tag and before its end-tag handler: all its own
    // character data joined in order (not that of its child elements). Beside child elements,
    // text that is nothing but line feeds and indentation counts as none. Not called for an
    // element without character data.
    void addText(const std::string& name, QLTextHandler handler);
    // For elements whose text lies among their children: each stretch of character data
    // between two tags, whole, when the tag after it arrives. An element has one kind of text
    // handler.
    void addTextBetweenTags(const std::string& name, QLTextHandler handler);

    // Null when no handler is registered for the name.
    QLStartTagHandler startTag(const std::string& name) const;
    QLEndTagHandler endTag(const std::string& name) const;
    QLTextHandler text(const std::string& name) const;
    QLTextHandler textBetweenTags(const std::string& name) const;

    // The handlers of every family, registered on first use.
    static const QLReaderHandlers& shared();

private:
    std::unordered_map<std::string, QLStartTagHandler> mStartTags;
    std::unordered_map<std::string, QLEndTagHandler> mEndTags;
    std::unordered_map<std::string, QLTextHandler> mTexts;
    std::unordered_map<std::string, QLTextHandler> mTextsBetweenTags;
};
