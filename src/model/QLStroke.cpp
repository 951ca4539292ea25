#include "model/QLStroke.h"

#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

QLStroke::QLStroke() : mColor(std::make_unique<QLColor>()), mWidth(std::make_unique<QLWidth>())
{
}

QLStroke::QLStroke(const QLStroke* other) : QLStroke()
{
    if (!other)
        return;
    if (other->mColor)
        mColor->setColor(other->mColor->color());
    if (other->mWidth)
        mWidth->setWidth(other->mWidth->width());
}

QLStroke::QLStroke(const xmlChar*, const xmlChar** attributes, int count) : QLStroke()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count))
        readAttributeInto(record, {mColor.get(), mWidth.get()});
}

QLStroke::~QLStroke() = default;

xmlNodePtr QLStroke::createNode()
{
    xmlNodePtr node = createElementNode(name());
    writeAttribute(node, mColor.get());
    writeAttribute(node, mWidth.get());
    return node;
}

QLColor* QLStroke::setColor(QLColor* color)
{
    replaceHeld(mColor, color);
    return color;
}

void QLStroke::setWidth(QLWidth* width)
{
    replaceHeld(mWidth, width);
}
