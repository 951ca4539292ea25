/*
 * Writes and reads what outlined page objects share. The final class supplies its attributes
 * through ownAttributes(), and that one list drives both createNode and readOwnAttributes.
 */
#include "model/QLStrokedElement.h"

#include "model/QLElementNodes.h"
#include "model/QLXmlNodes.h"

QLStrokedElement::QLStrokedElement() = default;

QLStrokedElement::~QLStrokedElement() = default;

xmlNodePtr QLStrokedElement::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    for (const QLAttribute* attribute : ownAttributes())
        writeAttribute(node, attribute);
    addBehaviorsAndEffectNodes(node);
    addElementNodes(node, {mStroke.get()});
    return node;
}

bool QLStrokedElement::setStroke(QLStroke* stroke)
{
    return mStroke.replace(stroke);
}

void QLStrokedElement::readOwnAttributes(const xmlChar** attributes, int count)
{
    // A virtual call: it needs the final class's part of the object to be under construction
    // already.
    std::vector<QLAttribute*> own = ownAttributes();
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        // A record taken as a common attribute is not offered to the own ones.
        if (!readCommonAttribute(record))
            readAttributeInto(record, own);
    }
}
