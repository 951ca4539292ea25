// The set-up of the event-driven parse: the SAX2 handler table, the parser options, and the
// re-parse of the flow documents that text boxes keep in CDATA sections.

#include "fileformat/QLDocument.h"
#include "fileformat/QLReaderLog.h"
#include "model/QLXmlOwners.h"

#include "model/QLElementNameSpace.h"
#include "model/QLElementState.h"

#include <libxml/parserInternals.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

// No entity substitution, no DTD loading, nothing fetched: only the network is named, the
// other two are what leaving their options out means.
constexpr int kReaderOptions = XML_PARSE_NONET;

// Every entry empty but the seven callbacks of the reader; a SAX2 table.
const xmlSAXHandler& readerHandlerTable()
{
    static const xmlSAXHandler table = [] {
        xmlSAXHandler made{};
        made.startElementNs = QLDocument::startElementNs;
        made.endElementNs = QLDocument::endElementNs;
        made.characters = QLDocument::characters;
        made.cdataBlock = QLDocument::cdataBlock;
        made.entityDecl = QLDocument::entityDecl;
        made.warning = QLDocument::warning;
        made.error = QLDocument::error;
        made.initialized = XML_SAX2_MAGIC;
        return made;
    }();
    return table;
}

// Pieces large enough that libxml2 holds each start tag whole, so that it takes its fast
// path through long attribute values ("Points") instead of growing a copy character by
// character; small enough that the file is never held whole.
constexpr std::size_t kPushedPieceBytes = 64 * 1024;

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileOwner = std::unique_ptr<std::FILE, FileClose>;

// The regular file at `path`, no longer than INT_MAX bytes; null otherwise.
FileOwner openContentFile(const char* path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > std::uintmax_t(INT_MAX)
        || error)
        return nullptr;
    return FileOwner(std::fopen(path, "rb"));
}

// A push parser given the file's first bytes, from which libxml2 tells the encoding.
xmlParserCtxt* pushParserContext(std::FILE& file)
{
    char start[4];
    const std::size_t read = std::fread(start, 1, sizeof start, &file);
    return xmlCreatePushParserCtxt(nullptr, nullptr, start, int(read), nullptr);
}

// Pushes the rest of the file into the parser, as xmlParseDocument's result: 0 when
// well-formed. Stops early once the document failed or a handler stopped the parser.
int pushRest(xmlParserCtxt* context, std::FILE& file, const QLReadProgress& progress)
{
    const long start = std::ftell(&file);
    std::vector<char> piece(kPushedPieceBytes);
    // The size read once, before the first piece; a file that grows meanwhile reads to its end.
    std::fseek(&file, 0, SEEK_END);
    const std::size_t size = std::size_t(std::max(std::ftell(&file), 0L));
    std::fseek(&file, start, SEEK_SET);
    std::size_t done = std::size_t(std::max(start, 0L));
    for (;;) {
        const std::size_t read = std::fread(piece.data(), 1, piece.size(), &file);
        if (std::ferror(&file))
            return -1;
        const bool last = read < piece.size();
        xmlParseChunk(context, piece.data(), int(read), last ? 1 : 0);
        done += read;
        if (progress)
            progress(std::min(done, size), size);
        if (last || !context->wellFormed || context->instate == XML_PARSER_EOF)
            return context->wellFormed ? 0 : -1;
    }
}

void reportParseFailure()
{
    logReaderMessage("Failed to parse document.");
}

}  // namespace

bool QLDocument::parseBytes(const char* bytes, int length)
{
    return parse(QLXmlParserContextOwner(xmlCreateMemoryParserCtxt(bytes, length)));
}

bool QLDocument::parse(QLXmlParserContextOwner context, std::FILE* pushed, const QLReadProgress& progress)
{
    if (!context)
        return false;
    *context->sax = readerHandlerTable();
    context->userData = this;
    xmlCtxtUseOptions(context.get(), kReaderOptions);

    xmlParserCtxt* enclosing = mParserContext;
    bool enclosingTooDeep = std::exchange(mTooDeep, false);
    mParserContext = context.get();
    int status = pushed ? pushRest(context.get(), *pushed, progress) : xmlParseDocument(context.get());
    // A declaration in the internal subset makes libxml2 build a tree to hold it, even
    // without tree callbacks; the parser context does not free it.
    if (context->myDoc) {
        xmlFreeDoc(context->myDoc);
        context->myDoc = nullptr;
    }
    mParserContext = enclosing;
    bool tooDeep = std::exchange(mTooDeep, enclosingTooDeep);
    return status == 0 && context->wellFormed && !tooDeep;
}

QLParseOutcome QLDocument::initializeForParsing(const char* path, const QLReadProgress& progress)
{
    FileOwner file = path ? openContentFile(path) : nullptr;
    QLXmlParserContextOwner context(file ? pushParserContext(*file) : nullptr);
    if (!context)
        return QLParseOutcome::missing;
    mRootRead = false;
    mNotALesson = false;
    mTooManyPages = false;
    bool wellFormed = parse(std::move(context), file.get(), progress);
    closeElementsAbove(nullptr);
    if (mNotALesson)
        return QLParseOutcome::notALesson;
    if (mTooManyPages)
        return QLParseOutcome::tooManyPages;
    if (!wellFormed) {
        reportParseFailure();
        return QLParseOutcome::notWellFormed;
    }
    return QLParseOutcome::read;
}

// CDATA is text like any other, but for the sections of a text box's content: they hold its
// flow document, read when the content ends. The writer splits a section at each "]]>", so
// the sections are joined first.
void QLDocument::cdataBlock(void* ctx, const xmlChar* value, int len)
{
    auto& document = *static_cast<QLDocument*>(ctx);
    if (!document.mValidElementState || document.mOpenElements.empty())
        return;
    if (document.mCurrentElement->name() != QLElementNameSpace::content) {
        characters(ctx, value, len);
        return;
    }
    OpenElement& content = document.mOpenElements.back();
    content.flowDocumentText.append(reinterpret_cast<const char*>(value), std::size_t(len));
    content.receivedFlowDocument = true;
}

void QLDocument::readFlowDocument(const std::string& text)
{
    QLElementState* enclosing = mCurrentElement;
    bool wellFormed = parseBytes(text.data(), int(text.size()));
    // A broken flow document must not leave its open elements, or the skip mode, to the
    // elements that follow it.
    closeElementsAbove(enclosing);
    mValidElementState = true;
    mInvalidElementName.clear();
    if (!wellFormed)
        reportParseFailure();
}

void QLDocument::entityDecl(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    xmlParserCtxt* parser = static_cast<QLDocument*>(ctx)->mParserContext;
    parser->wellFormed = 0;
    xmlStopParser(parser);
}

void QLDocument::warning(void*, const char*, ...)
{
}

void QLDocument::error(void*, const char*, ...)
{
}
