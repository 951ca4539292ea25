#include "model/QLFont.h"

#include "model/QLAttributeRecords.h"
#include "model/QLXmlNodes.h"

namespace {

// Copies the value of `from` into `member`, made with its default when absent.
template <typename Attribute>
void copyInto(std::unique_ptr<Attribute>& member, const Attribute* from)
{
    if (!from)
        return;
    if (!member)
        member = std::make_unique<Attribute>();
    member->setText(from->text());
}

template <typename Attribute>
void replace(std::unique_ptr<Attribute>& member, Attribute* given)
{
    if (given != member.get())
        member.reset(given);
}

// Makes `member` hold the record's value when the record carries the member's XML name.
template <typename Attribute>
bool readLabelMember(std::unique_ptr<Attribute>& member, const QLAttributeRecord& record)
{
    static const std::string xmlName = Attribute().name();
    if (record.name != xmlName)
        return false;
    member = std::make_unique<Attribute>(record.value);
    return true;
}

}  // namespace

QLFont::QLFont() = default;

QLFont::QLFont(const xmlChar*, const xmlChar** attributes, int count)
{
    for (const QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        readLabelMember(mLabelFontSize, record) || readLabelMember(mLabelFontStyle, record) ||
            readLabelMember(mLabelFontName, record);
    }
}

QLFont::QLFont(const QLLabelFontSize* size, const QLLabelFontStyle* style,
               const QLLabelFontName* name)
{
    copyInto(mLabelFontSize, size);
    copyInto(mLabelFontStyle, style);
    copyInto(mLabelFontName, name);
}

QLFont::~QLFont() = default;

xmlNodePtr QLFont::createNode() const
{
    xmlNodePtr node = createElementNode(name());
    writeAttribute(node, mLabelFontSize.get());
    writeAttribute(node, mLabelFontStyle.get());
    writeAttribute(node, mLabelFontName.get());
    return node;
}

void QLFont::setFontFamily(const QLFontFamily* fontFamily)
{
    copyInto(mFontFamily, fontFamily);
}

void QLFont::setFontSize(const QLFontSize* fontSize)
{
    copyInto(mFontSize, fontSize);
}

void QLFont::setFontWeight(const QLFontWeight* fontWeight)
{
    copyInto(mFontWeight, fontWeight);
}

void QLFont::setFontStyle(const QLFontStyle* fontStyle)
{
    copyInto(mFontStyle, fontStyle);
}

void QLFont::setLabelFontSize(QLLabelFontSize* size)
{
    replace(mLabelFontSize, size);
}

void QLFont::setLabelFontStyle(QLLabelFontStyle* style)
{
    replace(mLabelFontStyle, style);
}

void QLFont::setLabelFontName(QLLabelFontName* name)
{
    replace(mLabelFontName, name);
}
