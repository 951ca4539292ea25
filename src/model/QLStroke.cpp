/*
 * Holds a colour and a width, reads them from attributes and writes them back in the same order.
 */
#include "model/QLStroke.h"

#include "model/QLXmlNodes.h"

QLStroke::QLStroke() = default;

QLStroke::QLStroke(const QLStroke* other) : QLStroke()
{
    if (!other)
        return;
    // The delegated default constructor has run by now, so the values go into this stroke's own
    // parts.
    mColor.get()->setColor(other->colorElement()->color());
    mWidth.get()->setWidth(other->widthElement()->width());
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
    // Returns the argument, not the held colour: for null the old colour stays and the result is
    // null.
    mColor.replace(color);
    return color;
}

void QLStroke::setWidth(QLWidth* width)
{
    mWidth.replace(width);
}
