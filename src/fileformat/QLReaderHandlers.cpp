/*
 * Keeps four tables from element name to handler, for start tags, end tags and two kinds of text.
 * The family functions fill them once through the add methods, and the reader then looks names up
 * while parsing, getting null for a name without a handler.
 */
#include "fileformat/QLReaderHandlers.h"

#include "fileformat/QLReaderFamilies.h"
#include "platform/Precondition.h"

namespace {

using QLReaderFamily = void (*)(QLReaderHandlers&);

constexpr QLReaderFamily kReaderFamilies[] = {
    addStructureHandlers,
    addObjectPartHandlers,
    addMediaHandlers,
    addWordWalletHandlers,
    addRichTextHandlers,
    addMathsWidgetHandlers,
};

template <typename Handler>
void add(std::unordered_map<std::string, Handler>& table, const std::string& name, Handler handler)
{
    QL_PRECONDITION(handler != nullptr);
    // emplace leaves an existing entry alone, so a name registered twice in one table shows up
    // here as false instead of silently replacing the first handler.
    bool added = table.emplace(name, handler).second;
    QL_PRECONDITION(added);
}

template <typename Handler>
Handler find(const std::unordered_map<std::string, Handler>& table, const std::string& name)
{
    auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

void QLReaderHandlers::addStartTag(const std::string& name, QLStartTagHandler handler)
{
    add(mStartTags, name, handler);
}

void QLReaderHandlers::addEndTag(const std::string& name, QLEndTagHandler handler)
{
    add(mEndTags, name, handler);
}

void QLReaderHandlers::addText(const std::string& name, QLTextHandler handler)
{
    // A name may have only one kind of text handler. The frame asks for the between-tags handler
    // first and then gathers no text, so a second, whole-text handler would never be called.
    QL_PRECONDITION(mTextsBetweenTags.count(name) == 0);
    add(mTexts, name, handler);
}

void QLReaderHandlers::addTextBetweenTags(const std::string& name, QLTextHandler handler)
{
    QL_PRECONDITION(mTexts.count(name) == 0);
    add(mTextsBetweenTags, name, handler);
}

QLStartTagHandler QLReaderHandlers::startTag(const std::string& name) const
{
    return find(mStartTags, name);
}

QLEndTagHandler QLReaderHandlers::endTag(const std::string& name) const
{
    return find(mEndTags, name);
}

QLTextHandler QLReaderHandlers::text(const std::string& name) const
{
    return find(mTexts, name);
}

QLTextHandler QLReaderHandlers::textBetweenTags(const std::string& name) const
{
    return find(mTextsBetweenTags, name);
}

const QLReaderHandlers& QLReaderHandlers::shared()
{
    // Built on the first call, with initialization that is thread-safe by the language, and
    // constant afterwards.
    static const QLReaderHandlers handlers = [] {
        QLReaderHandlers made;
        for (QLReaderFamily family : kReaderFamilies)
            family(made);
        return made;
    }();
    return handlers;
}
