#pragma once

// The reader's handlers by element name. The frame (QLReaderFrame.cpp) keeps the stack of
// open elements and the skip mode; for each tag it calls the handler registered for the
// element's name. Each family of elements registers its handlers in a file of its own
// through one function listed in QLReaderFamilies.h.

#include <libxml/xmlstring.h>

#include <string>
#include <string_view>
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
    // The parent node's name as the preceding start tag left it, before this tag: the owner
    // of an action inside "Behaviors". Empty when that node is gone.
    const std::string& ownerName;
};

// A piece of character data. `sourceText` is the piece followed by the rest of the parser's
// current input (its end tag and what follows, undecoded) when the piece lies in that
// input, else the piece alone.
struct QLCharacterPiece {
    std::string_view piece;
    std::string_view sourceText;
};

using QLStartTagHandler = void (*)(QLDocument& document, const QLStartTag& tag);
// Runs before the element's node is popped.
using QLEndTagHandler = void (*)(QLDocument& document);
// Runs for character data while the element's node is the current node.
using QLCharactersHandler = void (*)(QLDocument& document, const QLCharacterPiece& piece);

class QLReaderHandlers {
public:
    // One handler of each kind per name; registering a name twice is a programming error.
    void addStartTag(const std::string& name, QLStartTagHandler handler);
    void addEndTag(const std::string& name, QLEndTagHandler handler);
    void addCharacters(const std::string& name, QLCharactersHandler handler);

    // Null when no handler is registered for the name.
    QLStartTagHandler startTag(const std::string& name) const;
    QLEndTagHandler endTag(const std::string& name) const;
    QLCharactersHandler characters(const std::string& name) const;

    // The handlers of every family, registered on first use.
    static const QLReaderHandlers& shared();

private:
    std::unordered_map<std::string, QLStartTagHandler> mStartTags;
    std::unordered_map<std::string, QLEndTagHandler> mEndTags;
    std::unordered_map<std::string, QLCharactersHandler> mCharacters;
};
