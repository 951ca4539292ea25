/*
 * Reads a run's formats from its start tag, gathers its text piece by piece and writes both back
 * as one element. Formats are optional objects that come into being when read or set, while the
 * language object exists from the start. The text goes through a merge rule that takes a mode, so
 * that a paragraph can replace where a run appends.
 */
#include "model/QLRun.h"

#include "model/QLAttributeMembers.h"
#include "model/QLTextDecoration.h"
#include "model/QLElementNodes.h"
#include "model/QLXmlNodes.h"

#include <array>

namespace {
const std::string kLanguageAttributeName = "lang";
const std::array<std::string, 3> kLoneMarkupCharacters = {"<", ">", "&"};

bool isLoneMarkupCharacter(const std::string& chunk)
{
    for (const std::string& character : kLoneMarkupCharacters) {
        if (chunk == character)
            return true;
    }
    return false;
}
}  // namespace

std::string mergedCharacters(const std::string& current, const std::string& chunk,
                             QLNewCharacters whenNew, bool firstText)
{
    if (current.empty())
        return chunk;
    // Example: "ab" and "cd" give "abcd" when appending and "cd" when replacing. An empty chunk
    // counts as contained and leaves the text as it is.
    if (current.find(chunk) == std::string::npos)
        return whenNew == QLNewCharacters::append ? current + chunk : chunk;
    // The whole chunk must be the one character: "<" is added to "a<b" while firstText is set, but
    // "<b" is not.
    if (firstText && isLoneMarkupCharacter(chunk))
        return current + chunk;
    return current;
}

QLRun::QLRun() = default;

QLRun::QLRun(const xmlChar*, const xmlChar** attributes, int count) : QLRun()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        // The language is set directly because its object is already there; the other formats are
        // handed over as holders, so that a stated one can be created.
        if (record.name == kLanguageAttributeName)
            mXmlLang->setxmllang(record.value);
        else
            readOptionalAttributes(record, mFontStyle, mFontWeight, mFontFamily, mFontSize,
                                   mForeground, mBaselineAlignment);
    }
}

QLRun::~QLRun() = default;

xmlNodePtr QLRun::createNode()
{
    xmlNodePtr node = createElementNode(name());
    // Formats that the run does not state stand in this list as null.
    writeAttributes(node, {mFontStyle.get(), mFontWeight.get(), mFontFamily.get(), mFontSize.get(),
                           mForeground.get(), mBaselineAlignment.get(), mXmlLang.get()});
    // The decoration is a child element, not an attribute, and goes in before the text; empty text
    // adds no text node.
    addElementNodes(node, {mRunTextDecoration.get()});
    if (!mCharacters.empty())
        addTextNode(node, mCharacters);
    return node;
}

void QLRun::setFontStyle(const QLFontStyle* fontStyle)
{
    copyAttributeInto(mFontStyle, fontStyle);
}

void QLRun::setFontWeight(const QLFontWeight* fontWeight)
{
    copyAttributeInto(mFontWeight, fontWeight);
}

void QLRun::setFontFamily(const QLFontFamily* fontFamily)
{
    copyAttributeInto(mFontFamily, fontFamily);
}

void QLRun::setFontSize(const QLFontSize* fontSize)
{
    copyAttributeInto(mFontSize, fontSize);
}

void QLRun::setForeground(const QLForeground* foreground)
{
    copyAttributeInto(mForeground, foreground);
}

void QLRun::setBaselineAlignment(const QLBaselineAlignment* baselineAlignment)
{
    copyAttributeInto(mBaselineAlignment, baselineAlignment);
}

void QLRun::setRunTextDecoration(const QLRunTextDecoration* decoration)
{
    if (!decoration || decoration == mRunTextDecoration.get())
        return;
    if (!mRunTextDecoration)
        mRunTextDecoration = std::make_unique<QLRunTextDecoration>();
    mRunTextDecoration->setTextDecoration(decoration->textDecoration());
}

// Accumulates instead of assigning: a second call does not clear the text from the first. The flag
// that lets a repeated lone markup character through comes from the element's parsing state.
void QLRun::setCharacters(const std::string& chunk)
{
    mCharacters = mergedCharacters(mCharacters, chunk, QLNewCharacters::append,
                                   parsingXMLMarkerChrStateFirst());
}
