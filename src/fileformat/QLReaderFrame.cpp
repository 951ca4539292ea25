// The frame of the reader: the stack of open elements, the skip mode for unknown elements,
// the root check at the first start tag, and the dispatch of each tag to the handler of its
// element's name.

#include "fileformat/QLDocument.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLElementNameSpace.h"
#include "model/QLElementState.h"
#include "model/QLQuillora.h"

#include <cstdint>

namespace {

std::string text(const xmlChar* value)
{
    return value ? reinterpret_cast<const char*>(value) : std::string();
}

bool isRootName(const std::string& name)
{
    return name == QLElementNameSpace::quillora || name == QLElementNameSpace::quilloraContent;
}

// The encoding the declaration named, as libxml2 keeps it while parsing.
const xmlChar* declaredEncoding(const xmlParserCtxt* context)
{
    if (context->input && context->input->encoding)
        return context->input->encoding;
    return context->encoding;
}

// The piece, and the rest of the parser's input after it when the piece lies in it.
QLCharacterPiece characterPiece(const xmlParserCtxt* context, const xmlChar* ch, int len)
{
    auto* begin = reinterpret_cast<const char*>(ch);
    std::string_view piece(begin, std::size_t(len));
    const xmlParserInput* input = context ? context->input : nullptr;
    if (!input || !input->base || !input->end)
        return {piece, piece};
    // Compared as addresses: the piece may lie in another buffer than the input.
    auto address = [](const xmlChar* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    if (address(ch) < address(input->base) || address(ch) + std::uintptr_t(len) > address(input->end))
        return {piece, piece};
    return {piece, std::string_view(begin, std::size_t(address(input->end) - address(ch)))};
}

}  // namespace

const QLReaderHandlers& QLDocument::handlers() const
{
    return mHandlers ? *mHandlers : QLReaderHandlers::shared();
}

void QLDocument::openElement(const std::string& name)
{
    mParentElement = mCurrentElement;
    mCurrentElement = new QLElementState(mParentElement, name, true);
}

void QLDocument::closeElement()
{
    QLElementState* closed = mCurrentElement;
    if (!closed)
        return;
    mCurrentElement = closed->parent();
    if (mParentElement == closed)
        mParentElement = closed->parent();
    if (mRootElement == closed)
        mRootElement = nullptr;
    delete closed;
}

void QLDocument::closeElementsAbove(const QLElementState* node)
{
    while (mCurrentElement && mCurrentElement != node)
        closeElement();
}

void QLDocument::openRootElement(const xmlChar* localname, const xmlChar** namespaces,
                                 int namespaceCount, const xmlChar** attributes, int attributeCount)
{
    mRootRead = true;
    std::string name = text(localname);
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
}

void QLDocument::startElementNs(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*,
                                int nb_namespaces, const xmlChar** namespaces, int nb_attributes,
                                int, const xmlChar** attributes)
{
    auto& document = *static_cast<QLDocument*>(ctx);
    document.mCharacters.clear();
    if (!document.mValidElementState)
        return;
    if (!document.mRootRead) {
        document.openRootElement(localname, namespaces, nb_namespaces, attributes, nb_attributes);
        return;
    }
    std::string name = text(localname);
    // A second root is skipped like an unknown element: the open elements stay as they are.
    if (!isElementValid(name) || isRootName(name)) {
        document.mValidElementState = false;
        document.mInvalidElementName = name;
        return;
    }
    std::string ownerName = document.mParentElement ? document.mParentElement->name() : std::string();
    document.openElement(name);
    if (QLStartTagHandler handler = document.handlers().startTag(name))
        handler(document, {localname, name, namespaces, nb_namespaces, attributes, nb_attributes, ownerName});
}

void QLDocument::endElementNs(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*)
{
    auto& document = *static_cast<QLDocument*>(ctx);
    document.mCharacters.clear();
    std::string name = text(localname);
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
    if (QLEndTagHandler handler = document.handlers().endTag(name))
        handler(document);
    document.closeElement();
}

void QLDocument::characters(void* ctx, const xmlChar* ch, int len)
{
    auto& document = *static_cast<QLDocument*>(ctx);
    if (!document.mValidElementState || !document.mCurrentElement)
        return;
    if (QLCharactersHandler handler = document.handlers().characters(document.mCurrentElement->name()))
        handler(document, characterPiece(document.mParserContext, ch, len));
}
