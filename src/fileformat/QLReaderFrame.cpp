// The frame of the reader: the stack of open elements with the object each one attached, the
// skip mode for unknown elements, the root check at the first start tag, the gathering of
// character data, and the dispatch of each tag to the handlers of its element's name.

#include "fileformat/QLDocument.h"
#include "fileformat/QLReaderAttach.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLElementNameSpace.h"
#include "model/QLElementState.h"
#include "model/QLQuillora.h"

namespace {

std::string textOrEmpty(const xmlChar* value)
{
    return value ? reinterpret_cast<const char*>(value) : std::string();
}

bool isRootName(const std::string& name)
{
    return name == QLElementNameSpace::quillora || name == QLElementNameSpace::quilloraContent;
}

// A line feed followed by nothing but white space: how the indented writer lays out child
// elements.
bool isIndentation(const std::string& stretch)
{
    return !stretch.empty() && stretch.front() == '\n'
        && isWhiteSpace(stretch);
}

// White space just before a run's decorations lays them out; it is not the run's text.
bool laysOutTag(const std::string& element, const std::string& stretch, const std::string& nextStartTag)
{
    return element == QLElementNameSpace::run && nextStartTag == QLElementNameSpace::runtextdecorations
        && isWhiteSpace(stretch);
}

// The encoding the declaration named, as libxml2 keeps it while parsing.
const xmlChar* declaredEncoding(const xmlParserCtxt* context)
{
    if (context->input && context->input->encoding)
        return context->input->encoding;
    return context->encoding;
}

}  // namespace

const QLReaderHandlers& QLDocument::handlers() const
{
    return mHandlers ? *mHandlers : QLReaderHandlers::shared();
}

QLBaseElement* QLDocument::openObject(int outward) const
{
    if (outward < 0 || std::size_t(outward) >= mOpenElements.size())
        return nullptr;
    return mOpenElements[mOpenElements.size() - 1 - std::size_t(outward)].object;
}

std::string QLDocument::openElementName(int outward) const
{
    if (outward < 0 || std::size_t(outward) >= mOpenElements.size())
        return {};
    return mOpenElements[mOpenElements.size() - 1 - std::size_t(outward)].node->name();
}

void QLDocument::setOpenObject(QLBaseElement* object, int outward)
{
    if (outward >= 0 && std::size_t(outward) < mOpenElements.size())
        mOpenElements[mOpenElements.size() - 1 - std::size_t(outward)].object = object;
}

void QLDocument::openElement(const std::string& name)
{
    mParentElement = mCurrentElement;
    mCurrentElement = new QLElementState(mParentElement, name, true);
    mOpenElements.emplace_back(mCurrentElement);
}

void QLDocument::closeElement()
{
    if (mOpenElements.empty())
        return;
    // Taken out first: reading a flow document opens further elements.
    OpenElement& open = mOpenElements.back();
    std::string name = open.node->name();
    bool receivedText = open.receivedText;
    std::string textOrEmpty = open.hasChildElements && open.textIsIndentation ? std::string() : std::move(open.text);
    bool receivedFlowDocument = open.receivedFlowDocument;
    std::string flowDocumentText = std::move(open.flowDocumentText);
    if (receivedFlowDocument)
        readFlowDocument(flowDocumentText);
    if (receivedText) {
        if (QLTextHandler handler = handlers().text(name))
            handler(*this, textOrEmpty);
    }
    if (QLEndTagHandler handler = handlers().endTag(name))
        handler(*this);

    QLElementState* closed = mOpenElements.back().node;
    mOpenElements.pop_back();
    mCurrentElement = closed->parent();
    if (mParentElement == closed)
        mParentElement = closed->parent();
    if (mRootElement == closed)
        mRootElement = nullptr;
    delete closed;
}

void QLDocument::closeElementsAbove(const QLElementState* node)
{
    endTextStretch();
    while (mCurrentElement && mCurrentElement != node)
        closeElement();
}

void QLDocument::endTextStretch(const std::string& nextStartTag)
{
    if (!mCharacters.empty() && !mOpenElements.empty()
        && !laysOutTag(mOpenElements.back().node->name(), mCharacters, nextStartTag)) {
        OpenElement& open = mOpenElements.back();
        if (QLTextHandler handler = handlers().textBetweenTags(open.node->name())) {
            handler(*this, mCharacters);
        } else {
            open.text += mCharacters;
            open.receivedText = true;
            open.textIsIndentation = open.textIsIndentation && isIndentation(mCharacters);
        }
    }
    mCharacters.clear();
}

void QLDocument::stopTooManyPages()
{
    mTooManyPages = true;
    if (mParserContext)
        xmlStopParser(mParserContext);
}

void QLDocument::stopTooDeep()
{
    mTooDeep = true;
    if (mParserContext)
        xmlStopParser(mParserContext);
}

void QLDocument::openRootElement(const xmlChar* localname, const xmlChar** namespaces,
                                 int namespaceCount, const xmlChar** attributes, int attributeCount)
{
    mRootRead = true;
    std::string name = textOrEmpty(localname);
    if (!mParserContext
        || !validateDocument(name, mParserContext->version, declaredEncoding(mParserContext))) {
        mNotALesson = true;
        if (mParserContext)
            xmlStopParser(mParserContext);
        return;
    }
    mQuillora->createElementWithNameAndNamespaces(localname, namespaces, namespaceCount, attributes,
                                                  attributeCount);
    mRootElement = new QLElementState(nullptr, name, true);
    mParentElement = mRootElement;
    mCurrentElement = mRootElement;
    mOpenElements.emplace_back(mRootElement, mQuillora.get());
}

void QLDocument::startElementNs(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*,
                                int nb_namespaces, const xmlChar** namespaces, int nb_attributes,
                                int, const xmlChar** attributes)
{
    auto& document = *static_cast<QLDocument*>(ctx);
    std::string name = textOrEmpty(localname);
    document.endTextStretch(name);
    if (!document.mValidElementState)
        return;
    if (!document.mRootRead) {
        document.openRootElement(localname, namespaces, nb_namespaces, attributes, nb_attributes);
        return;
    }
    if (!document.mOpenElements.empty())
        document.mOpenElements.back().hasChildElements = true;
    // A second root is skipped like an unknown element: the open elements stay as they are.
    if (!isElementValid(name) || isRootName(name)) {
        document.mValidElementState = false;
        document.mInvalidElementName = name;
        return;
    }
    if (document.mOpenElements.size() >= kMaxOpenElements) {
        document.stopTooDeep();
        return;
    }
    document.openElement(name);
    if (QLStartTagHandler handler = document.handlers().startTag(name))
        handler(document, {localname, name, namespaces, nb_namespaces, attributes, nb_attributes});
}

void QLDocument::endElementNs(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*)
{
    auto& document = *static_cast<QLDocument*>(ctx);
    document.endTextStretch();
    std::string name = textOrEmpty(localname);
    if (!document.mValidElementState) {
        if (name == document.mInvalidElementName) {
            document.mValidElementState = true;
            document.mInvalidElementName.clear();
        }
        return;
    }
    // Only the element that pushed the current node pops it: the end tag of an unknown
    // element nested in one of the same name comes here after the skip mode ended.
    if (!document.mCurrentElement || document.mCurrentElement->name() != name)
        return;
    document.closeElement();
}

void QLDocument::characters(void* ctx, const xmlChar* ch, int len)
{
    auto& document = *static_cast<QLDocument*>(ctx);
    if (document.mValidElementState && !document.mOpenElements.empty() && len > 0)
        document.mCharacters.append(reinterpret_cast<const char*>(ch), std::size_t(len));
}
