/*
 * Holds one paragraph of text: its formatting attributes, its runs and its own characters. A
 * paragraph is filled either from a tag's attributes or from plain strings, then by adding runs
 * and character chunks. createNode writes some of the attributes, then the runs, then the
 * characters.
 */
#include "model/QLParagraph.h"

#include "model/QLAttributeMembers.h"
#include "model/QLElementNodes.h"
#include "model/QLRun.h"
#include "model/QLTextDecoration.h"
#include "model/QLXmlNodes.h"

namespace {
// The attribute's name without its prefix, as in "xml:lang"; the comparison is made with the
// record's local name.
const std::string kLanguageLocalName = "lang";

// Makes the member hold `text`, unless the text is empty.
template <typename Attribute>
void setUnlessEmpty(QLHeldPart<Attribute>& member, const std::string& text)
{
    // made() supplies the object to write to, so an empty string leaves the member just as the
    // default construction left it.
    if (!text.empty())
        member.made().setText(text);
}
}  // namespace

QLParagraph::QLParagraph() = default;

QLParagraph::QLParagraph(const xmlChar*, const xmlChar** attributes, int count) : QLParagraph()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        // The language is handled apart because it is matched by local name; the other records are
        // offered to the six remaining attributes.
        if (record.name == kLanguageLocalName)
            mXmlLang->setxmllang(record.value);
        else
            readOptionalAttributes(record, mTextAlignment, mFontFamily, mFontStyle, mFontSize,
                                   mForeground, mFontWeight);
    }
}

// An empty string means "not given". For the decoration that leaves a null pointer, and for the
// other attributes an untouched member.
QLParagraph::QLParagraph(const std::string& textAlignment, const std::string& fontFamily,
                         const std::string& fontStyle, const std::string& decorationLocation,
                         const std::string& fontSize, const std::string& foreground,
                         const std::string& fontWeight, const std::string& language,
                         const std::string& characters)
    : mTextDecoration(decorationLocation.empty()
                          ? nullptr
                          : std::make_unique<QLTextDecoration>(decorationLocation)),
      mCharacters(characters)
{
    setUnlessEmpty(mFontFamily, fontFamily);
    setUnlessEmpty(mFontStyle, fontStyle);
    setUnlessEmpty(mTextAlignment, textAlignment);
    setUnlessEmpty(mFontSize, fontSize);
    setUnlessEmpty(mForeground, foreground);
    setUnlessEmpty(mFontWeight, fontWeight);
    setUnlessEmpty(mXmlLang, language);
}

QLParagraph::~QLParagraph() = default;

xmlNodePtr QLParagraph::createNode()
{
    xmlNodePtr node = createElementNode(name());
    // Only these four attributes are written; the font style, foreground, font weight and text
    // decoration stay in the model.
    writeAttributes(node,
                    {mTextAlignment.get(), mFontFamily.get(), mFontSize.get(), mXmlLang.get()});
    // Runs come before the paragraph's own characters, whatever order they were added in. Empty
    // characters add no text node.
    addListNodes(node, mRuns);
    if (!mCharacters.empty())
        addTextNode(node, mCharacters);
    return node;
}

// This setter and the attribute setters below copy the value into the paragraph's own object, and
// the argument stays the caller's.
void QLParagraph::setFontFamily(const QLFontFamily* fontFamily)
{
    copyAttributeInto(mFontFamily, fontFamily);
}

void QLParagraph::setFontStyle(const QLFontStyle* fontStyle)
{
    copyAttributeInto(mFontStyle, fontStyle);
}

void QLParagraph::setTextAlignment(const QLTextAlignment* textAlignment)
{
    copyAttributeInto(mTextAlignment, textAlignment);
}

void QLParagraph::setFontSize(const QLFontSize* fontSize)
{
    copyAttributeInto(mFontSize, fontSize);
}

void QLParagraph::setForeground(const QLForeground* foreground)
{
    copyAttributeInto(mForeground, foreground);
}

void QLParagraph::setFontWeight(const QLFontWeight* fontWeight)
{
    copyAttributeInto(mFontWeight, fontWeight);
}

void QLParagraph::setxmllang(const QLxmllang* xmllang)
{
    copyAttributeInto(mXmlLang, xmllang);
}

void QLParagraph::setTextDecoration(const QLTextDecoration* decoration)
{
    copyTextDecorationInto(mTextDecoration, decoration);
}

// A null run is ignored, so the list holds no empty entries from here.
void QLParagraph::addElement(QLRun* run)
{
    if (run)
        mRuns.AddElement(run);
}

// Not a plain assignment: the text held so far, the new chunk and the parser's current marker
// state together decide what is kept.
void QLParagraph::setCharacters(const std::string& chunk)
{
    mCharacters = mergedCharacters(mCharacters, chunk, QLNewCharacters::replace,
                                   parsingXMLMarkerChrStateFirst());
}

void QLParagraph::addLineBreak(int start, int end)
{
    // Counts a break only when both positions equal the stored end position: with the end at 7,
    // the pair 7 and 7 counts, while 5 and 7 does not.
    if (start == mEndPosition && end == mEndPosition)
        ++mLineBreakCount;
}
