/*
 * Builds a label font from a start tag or from given values and writes it as a node. The label
 * members start null and are filled by the constructors or the replacing setters; createNode()
 * passes on whatever is there. The rich-text members are separate, so setting them changes nothing
 * in the XML.
 */
#include "model/QLFont.h"

#include "model/QLAttributeMembers.h"
#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

QLFont::QLFont() = default;

QLFont::QLFont(const xmlChar*, const xmlChar** attributes, int count)
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        // The members are handed over as smart pointers, so that the call can create the one whose
        // name matches.
        readOptionalAttributes(record, mLabelFontSize, mLabelFontStyle, mLabelFontName);
    }
}

QLFont::QLFont(const QLLabelFontSize* size, const QLLabelFontStyle* style,
               const QLLabelFontName* name)
{
    copyAttributeInto(mLabelFontSize, size);
    copyAttributeInto(mLabelFontStyle, style);
    copyAttributeInto(mLabelFontName, name);
}

QLFont::~QLFont() = default;

xmlNodePtr QLFont::createNode() const
{
    xmlNodePtr node = createElementNode(name());
    // An absent member goes in as null and yields no attribute. The order of the calls fixes the
    // order Size, Style, Name.
    writeAttribute(node, mLabelFontSize.get());
    writeAttribute(node, mLabelFontStyle.get());
    writeAttribute(node, mLabelFontName.get());
    return node;
}

void QLFont::setFontFamily(const QLFontFamily* fontFamily)
{
    copyAttributeInto(mFontFamily, fontFamily);
}

void QLFont::setFontSize(const QLFontSize* fontSize)
{
    copyAttributeInto(mFontSize, fontSize);
}

void QLFont::setFontWeight(const QLFontWeight* fontWeight)
{
    copyAttributeInto(mFontWeight, fontWeight);
}

void QLFont::setFontStyle(const QLFontStyle* fontStyle)
{
    copyAttributeInto(mFontStyle, fontStyle);
}

void QLFont::setLabelFontSize(QLLabelFontSize* size)
{
    // The font will delete this object, so it must come from new and have no other owner.
    replaceHeld(mLabelFontSize, size);
}

void QLFont::setLabelFontStyle(QLLabelFontStyle* style)
{
    replaceHeld(mLabelFontStyle, style);
}

void QLFont::setLabelFontName(QLLabelFontName* name)
{
    replaceHeld(mLabelFontName, name);
}
