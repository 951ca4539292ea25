#pragma once

#include "fileformat/QLReadProgress.h"
#include "model/QLXmlOwners.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class QLBaseElement;
class QLBehaviors;
class QLChildren;
class QLElement;
class QLElementState;
class QLEncoding;
class QLFlowDocument;
class QLFraction;
class QLGraph;
class QLLabel;
class QLListItem;
class QLNumberGrid;
class QLNumberLine;
class QLParagraph;
class QLQuillora;
class QLReaderHandlers;
class QLRun;
class QLRunTextDecoration;
class QLText;
class QLTextList;
class QLVersion;

// How reading a content.xml ended.
enum class QLParseOutcome {
    read,           // well-formed, with a lesson root
    missing,        // no such file, or it could not be read
    notWellFormed,  // the parser reported an error
    notALesson,     // the first start tag is not "Quillora" or "QuilloraContent"
    tooManyPages,   // more pages than QLConstants::MostPagesOpened
};

// One content.xml in memory: the values of its XML declaration, the root element that owns
// the whole model tree, and the state of the reader while the parser's events fill the tree.
//
// The three parse states are the stack of open elements: the frame of the reader pushes one
// node per start tag of a known element and pops it at its end tag. Beside each node the
// frame keeps the model object that the element's start tag attached, and the handlers attach
// what they read to the objects of the enclosing open elements, never to objects remembered
// from earlier tags. The current-object fields own nothing, except the current run decoration;
// the reader itself uses only the run decoration and the native widget.
class QLDocument {
public:
    // Version "1.0", encoding "utf-8" and a new "Quillora" root.
    QLDocument();
    // The same with a root named `rootName` ("QuilloraContent" for a saved selection).
    explicit QLDocument(std::string rootName);
    // Deletes the root with the whole tree, the declaration values and the run decoration;
    // no parse-state node.
    ~QLDocument();
    QLDocument(const QLDocument&) = delete;
    QLDocument& operator=(const QLDocument&) = delete;

    static QLQuillora* createNewQuilloraDocument();

    // Owned fields; the setters free what was held before.
    QLVersion* getVersionElement() const { return mVersion.get(); }
    void setVersionElement(QLVersion* version);
    QLEncoding* getEncodingElement() const { return mEncoding.get(); }
    void setEncodingElement(QLEncoding* encoding);
    QLQuillora* getQuillora() const { return mQuillora.get(); }
    void setQuillora(QLQuillora* quillora);

    QLElementState* rootElement() const { return mRootElement; }
    void setRootElement(QLElementState* state) { mRootElement = state; }
    QLElementState* parentElement() const { return mParentElement; }
    void setParentElement(QLElementState* state) { mParentElement = state; }
    QLElementState* currentElement() const { return mCurrentElement; }
    void setCurrentElement(QLElementState* state) { mCurrentElement = state; }

    QLGraph* currentGraph() const { return mCurrentGraph; }
    void setCurrentGraph(QLGraph* graph) { mCurrentGraph = graph; }
    QLChildren* currentChildren() const { return mCurrentChildren; }
    void setCurrentChildren(QLChildren* children) { mCurrentChildren = children; }
    QLLabel* currentLabel() const { return mCurrentLabel; }
    void setCurrentlabel(QLLabel* label) { mCurrentLabel = label; }
    QLNumberLine* currentNumberLine() const { return mCurrentNumberLine; }
    void setCurrentNumberLine(QLNumberLine* numberLine) { mCurrentNumberLine = numberLine; }
    QLNumberGrid* currentNumberGrid() const { return mCurrentNumberGrid; }
    void setCurrentNumberGrid(QLNumberGrid* numberGrid) { mCurrentNumberGrid = numberGrid; }
    QLFraction* currentFraction() const { return mCurrentFraction; }
    void setCurrentFraction(QLFraction* fraction) { mCurrentFraction = fraction; }
    // The document owns the decoration: the setter frees the one it held (unless given it
    // again).
    QLRunTextDecoration* currentRunTextDecoration() const { return mCurrentRunTextDecoration.get(); }
    void setCurrentRunTextDecoration(QLRunTextDecoration* decoration);
    QLRun* currentRunElement() const { return mCurrentRun; }
    void setCurrentRunElement(QLRun* run) { mCurrentRun = run; }
    QLText* currentText() const { return mCurrentText; }
    void setCurrentText(QLText* text) { mCurrentText = text; }
    QLFlowDocument* currentFlowDocument() const { return mCurrentFlowDocument; }
    void setCurrentFlowDocument(QLFlowDocument* flowDocument) { mCurrentFlowDocument = flowDocument; }
    QLTextList* currentTextList() const { return mCurrentTextList; }
    void setCurrentTextList(QLTextList* list) { mCurrentTextList = list; }
    QLListItem* currentListItem() const { return mCurrentListItem; }
    void setCurrentListItem(QLListItem* item) { mCurrentListItem = item; }
    QLParagraph* currentParagraph() const { return mCurrentParagraph; }
    void setCurrentParagraph(QLParagraph* paragraph) { mCurrentParagraph = paragraph; }
    QLElement* currentNativeWidget() const { return mCurrentNativeWidget; }
    void setCurrentNativeWidget(QLElement* widget) { mCurrentNativeWidget = widget; }

    // The work folder the package was unpacked into.
    std::string documentPath() const { return mDocumentPath; }
    void setDocumentPath(std::string path) { mDocumentPath = std::move(path); }
    // Skip mode: while the state is false, everything up to the end tag named
    // invalidElementName() is ignored.
    std::string invalidElementName() const { return mInvalidElementName; }
    void setInvalidElementName(std::string name) { mInvalidElementName = std::move(name); }
    bool validElementState() const { return mValidElementState; }
    void setValidElementState(bool valid) { mValidElementState = valid; }
    // The character data since the last tag; every tag hands it to the open element and
    // empties it.
    std::string getCharacters() const { return mCharacters; }
    void setCharacters(std::string characters) { mCharacters = std::move(characters); }

    // The check of the root, made from the first start tag: true for "Quillora" and
    // "QuilloraContent", which copies the declaration's version and encoding (a null encoding
    // leaves it as it is) and gives the document a root when it has none.
    bool validateDocument(const std::string& rootName, const xmlChar* version, const xmlChar* encoding);

    // Reads the file into this document with the event-driven parser (SAX2, default options,
    // no entity substitution, no DTD, no network). A text box's flow document, kept in CDATA
    // sections of its content, is parsed again by the same handlers when the content ends.
    // "Failed to parse document." goes to standard output when the file is not well-formed,
    // or nests deeper than kMaxOpenElements. Elements left open are ended; the parse stack is
    // empty again afterwards. `progress` is told after each piece of the file read.
    QLParseOutcome initializeForParsing(const char* path, const QLReadProgress& progress = {});
    // The parser context of the parse running now (the innermost one while a flow document
    // is read); null outside a parse.
    xmlParserCtxt* parserContext() const { return mParserContext; }
    // The open elements during a parse, counted outwards from the innermost one (0: the
    // element whose tag is being handled, 1: the element enclosing it, ...): the model object
    // that the element's start tag attached (null when it attached none), and the name.
    // Null and empty beyond the outermost one.
    QLBaseElement* openObject(int outward = 0) const;
    std::string openElementName(int outward) const;
    // Records the object that an open element's start tag attached; the document does not
    // own it.
    void setOpenObject(QLBaseElement* object, int outward = 0);
    // Stops the parse running now: the file holds more pages than may be opened.
    void stopTooManyPages();
    // The most elements that may be open at once, the flow documents' included; a deeper
    // element stops the parse as damaged.
    static constexpr std::size_t kMaxOpenElements = 256;
    // The handlers the frame calls for each element name: QLReaderHandlers::shared() unless
    // others are set (tests); they must outlive the parse.
    void setReaderHandlers(const QLReaderHandlers* handlers) { mHandlers = handlers; }

    // Whether the reader knows an element of that name: every element name of the lesson XML
    // but "Version" and "Lock"; exact and case-sensitive.
    static bool isElementValid(const std::string& name);

    // Whether an element of that name holds an action: the shapes, lines, drawings, media,
    // text boxes, cards, maths widgets, labels and groups.
    static bool holdsBehaviors(const std::string& name);
    // Hands a freshly read action holder to the current page's current element when
    // `ownerName` names an element that holds behaviours and the element takes it; on false
    // the caller still owns `behaviors`. The reader itself gives an action to the element
    // that encloses its "Behaviors".
    static bool setBehaviorToElement(void* userData, QLBehaviors* behaviors, std::string ownerName);

    // The SAX2 callbacks; ctx is the document.
    static void startElementNs(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                               const xmlChar* URI, int nb_namespaces, const xmlChar** namespaces,
                               int nb_attributes, int nb_defaulted, const xmlChar** attributes);
    static void endElementNs(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                             const xmlChar* URI);
    static void characters(void* ctx, const xmlChar* ch, int len);
    static void cdataBlock(void* ctx, const xmlChar* value, int len);
    // A lesson needs no entities: a document that declares one is refused, so that no
    // reference is ever expanded.
    static void entityDecl(void* ctx, const xmlChar* name, int type, const xmlChar* publicId,
                           const xmlChar* systemId, xmlChar* content);
    static void warning(void* ctx, const char* message, ...);
    static void error(void* ctx, const char* message, ...);

    // The XML trees for writing: the whole lesson, or a saved selection. The caller frees
    // them; null without a root.
    xmlDoc* createXMLDocument();
    xmlDoc* createXMLDocumentForQLE();

private:
    // An open element: its node and what the frame gathers for it.
    struct OpenElement {
        explicit OpenElement(QLElementState* openNode, QLBaseElement* attached = nullptr)
            : node(openNode), object(attached)
        {
        }
        QLElementState* node;
        QLBaseElement* object;
        std::string text;             // its character data so far, decoded
        bool receivedText = false;
        bool hasChildElements = false;
        bool textIsIndentation = true; // every stretch of its text is a line feed and spaces
        // A text box's content: its CDATA sections joined, the flow document's text.
        std::string flowDocumentText;
        bool receivedFlowDocument = false;
    };

    // Parses `length` bytes with the reader's handlers; true when they were well-formed.
    bool parseBytes(const char* bytes, int length);
    // The same over what the context reads, or, for a push context, over the rest of
    // `pushed`, fed to it in pieces.
    bool parse(QLXmlParserContextOwner context, std::FILE* pushed = nullptr, const QLReadProgress& progress = {});
    // The frame's stack: the parent becomes the current node and a node named `name` is
    // pushed on top of it.
    void openElement(const std::string& name);
    // Ends the current element: hands it its text and runs its end-tag handler, then pops
    // its node; the parent no longer designates it afterwards.
    void closeElement();
    // Ends elements until `node` is current again (all of them for null).
    void closeElementsAbove(const QLElementState* node);
    // Hands the text gathered since the last tag to the innermost open element and empties
    // the character buffer; `nextStartTag` names the start tag that ends the stretch, if one
    // does (white space before a run's decorations is dropped).
    void endTextStretch(const std::string& nextStartTag = {});
    // Reads a text box's flow document with the reader's handlers at the current place, as
    // if its elements stood in the file there; what it leaves open is ended.
    void readFlowDocument(const std::string& text);
    // Stops the parse running now: the input nests deeper than kMaxOpenElements.
    void stopTooDeep();
    // The first start tag: the root check, then the root node.
    void openRootElement(const xmlChar* localname, const xmlChar** namespaces, int namespaceCount,
                         const xmlChar** attributes, int attributeCount);
    xmlDoc* createXMLDocumentWithRoot(xmlNodePtr root);
    const QLReaderHandlers& handlers() const;

    std::unique_ptr<QLVersion> mVersion;
    std::unique_ptr<QLEncoding> mEncoding;
    std::unique_ptr<QLQuillora> mQuillora;
    QLElementState* mRootElement = nullptr;
    QLElementState* mParentElement = nullptr;
    QLElementState* mCurrentElement = nullptr;
    QLGraph* mCurrentGraph = nullptr;
    QLChildren* mCurrentChildren = nullptr;
    QLLabel* mCurrentLabel = nullptr;
    QLNumberLine* mCurrentNumberLine = nullptr;
    QLNumberGrid* mCurrentNumberGrid = nullptr;
    QLFraction* mCurrentFraction = nullptr;
    std::unique_ptr<QLRunTextDecoration> mCurrentRunTextDecoration;
    QLRun* mCurrentRun = nullptr;
    QLText* mCurrentText = nullptr;
    QLFlowDocument* mCurrentFlowDocument = nullptr;
    QLTextList* mCurrentTextList = nullptr;
    QLListItem* mCurrentListItem = nullptr;
    QLParagraph* mCurrentParagraph = nullptr;
    QLElement* mCurrentNativeWidget = nullptr;
    std::string mDocumentPath;
    std::string mInvalidElementName;
    std::string mCharacters;
    bool mValidElementState = true;

    // The reader's own state during initializeForParsing.
    const QLReaderHandlers* mHandlers = nullptr;
    xmlParserCtxt* mParserContext = nullptr;
    std::vector<OpenElement> mOpenElements;
    bool mRootRead = false;
    bool mNotALesson = false;
    bool mTooDeep = false;
    bool mTooManyPages = false;
};
